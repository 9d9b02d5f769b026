// The pictures of a module's image and icon resources, decoded through GX.

#include "standin/libs/Images.h"
#include "host/gs/Memory.h"
#include "host/win/Resources.h"

#include <cstring>

namespace standin {
namespace {

// The resource's data: a 32-bit length (little-endian) and the bytes of an image file.
GX::Image ReadResource(HMODULE module, int16_t id, const char* type)
{
    if (id == 0)
        return GX::Image();
    HRSRC resource = FindResourceA(module, MakeIntResourceA(static_cast<uint16_t>(id)), type);
    uint32_t size = SizeofResource(module, resource);
    const auto* bytes = static_cast<const unsigned char*>(LockResource(LoadResource(module, resource)));
    if (bytes == nullptr || size < 4)
        return GX::Image();
    uint32_t length = static_cast<uint32_t>(bytes[0]) | static_cast<uint32_t>(bytes[1]) << 8 |
                      static_cast<uint32_t>(bytes[2]) << 16 | static_cast<uint32_t>(bytes[3]) << 24;
    if (length == 0 || length > size - 4 || length > INT32_MAX)
        return GX::Image();
    GSHandle data = BMAllocateHandle(static_cast<GSSize>(length), 0, 0);
    if (data == nullptr)
        return GX::Image();
    std::memcpy(*data, bytes + 4, length);
    GX::Image picture(data, FTM::kUnknownType);
    BMKillHandle(&data);
    return picture;
}

}  // namespace

GX::Image ReadResourceImage(const DG::Image& image)
{
    return ReadResource(image.GetResourceModule(), image.GetResourceId(), "GBMP");
}

GX::Image ReadResourceIcon(const DG::Icon& icon)
{
    return ReadResource(icon.GetResourceModule(), icon.GetResourceId(), "GICN");
}

}  // namespace standin
