#include "host/gs/ByteOrder.h"

#include <algorithm>
#include <bit>
#include <cstddef>

namespace {

// The bytes of a value are reversed when the platform that wrote it orders them otherwise than the
// machine the stand-in runs on.
template <typename T>
void ConvertByteOrderFrom(GSPlatformSign from, T* value)
{
    if (value == nullptr)
        return;
    const bool writtenLittle = from == kGSLittleEndianSign;
    const bool hereLittle = std::endian::native == std::endian::little;
    if (writtenLittle == hereLittle)
        return;
    auto* bytes = reinterpret_cast<unsigned char*>(value);
    std::reverse(bytes, bytes + sizeof(T));
}

}  // namespace

void IVShort(GSPlatformSign from, int16_t* value) { ConvertByteOrderFrom(from, value); }
void IVUShort(GSPlatformSign from, uint16_t* value) { ConvertByteOrderFrom(from, value); }
void IVLong(GSPlatformSign from, int32_t* value) { ConvertByteOrderFrom(from, value); }
void IVULong(GSPlatformSign from, uint32_t* value) { ConvertByteOrderFrom(from, value); }
void IVDouble(GSPlatformSign from, double* value) { ConvertByteOrderFrom(from, value); }
