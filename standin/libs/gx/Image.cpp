// GX's images over the stand-in's codecs.

#include "host/gx/Image.h"

#include "standin/libs/FileWrites.h"
#include "standin/libs/Images.h"
#include "standin/libs/gx/Codecs.h"
#include "standin/libs/io/HostPath.h"
#include "host/gs/Memory.h"
#include "host/gx/Errors.h"

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <system_error>

namespace GX {
namespace {

using standin::gx::Bitmap;
using standin::gx::Codec;

bool Decode(GSConstHandle data, Codec codec, Bitmap& bitmap)
{
    // Both the handle and the block it points to may be null; neither is read then.
    if (data == nullptr || *data == nullptr)
        return false;
    const auto* bytes = reinterpret_cast<const unsigned char*>(*data);
    auto size = static_cast<size_t>(BMGetHandleSize(data));
    switch (codec) {
    case Codec::Png:
        return standin::gx::DecodePng(bytes, size, bitmap);
    case Codec::Bmp:
        return standin::gx::DecodeBmp(bytes, size, bitmap);
    case Codec::Jpeg:
        return standin::gx::DecodeJpeg(bytes, size, bitmap);
    case Codec::None:
        break;
    }
    return false;
}

}  // namespace

FTM::TypeID ImageBase::GetType(GSConstHandle data)
{
    if (data == nullptr || *data == nullptr)
        return FTM::kUnknownType;
    Codec codec = standin::gx::DetectCodec(reinterpret_cast<const unsigned char*>(*data),
                                           static_cast<size_t>(BMGetHandleSize(data)));
    return codec == Codec::None ? FTM::kUnknownType : standin::gx::TypeOfCodec(codec);
}

Image::Image() = default;

// A type given by the caller picks the decoder without a look at the data; only kUnknownType has
// it detected. When decoding fails, the constructor returns early and the members keep their
// initial values.
Image::Image(GSConstHandle data, FTM::TypeID type)
{
    if (type == FTM::kUnknownType)
        type = GetType(data);
    Bitmap bitmap;
    // CodecOfType answers PNG for kUnknownType, so data of no detected kind must be turned into
    // None here.
    Codec codec = type == FTM::kUnknownType ? Codec::None : standin::gx::CodecOfType(type);
    // Decoding goes into a local bitmap because a failed decoder leaves it undefined.
    if (!Decode(data, codec, bitmap))
        return;
    width_ = bitmap.width;
    height_ = bitmap.height;
    pixels_ = std::move(bitmap.pixels);
    type_ = type;
    colorDepth_ = bitmap.hasAlpha ? 32 : 24;
    horizontalDPI_ = bitmap.horizontalDPI;
    verticalDPI_ = bitmap.verticalDPI;
}

Image::Image(GSPixMapHandle pixMap)
{
    int32_t width = GXGetGSPixMapWidth(pixMap);
    int32_t height = GXGetGSPixMapHeight(pixMap);
    // Tested while signed, since the casts below would make a negative side huge.
    if (width < 1 || height < 1)
        return;
    const auto* base = static_cast<const unsigned char*>(GXGetGSPixMapBaseAddr(pixMap));
    width_ = static_cast<uint32_t>(width);
    height_ = static_cast<uint32_t>(height);
    // Copies four bytes a pixel, with the rows taken as adjoining. The size_t operand comes first
    // so that the product is not formed in 32 bits.
    pixels_.assign(base, base + size_t{width_} * height_ * 4);
    int32_t horizontal = 0;
    int32_t vertical = 0;
    GXGetGSPixMapDPI(pixMap, &horizontal, &vertical);
    horizontalDPI_ = horizontal > 0 ? static_cast<uint32_t>(horizontal) : 72;
    verticalDPI_ = vertical > 0 ? static_cast<uint32_t>(vertical) : 72;
}

Image::Image(const Image& other) = default;

Image& Image::operator=(const Image& other) = default;

Image::~Image() = default;

void Image::GetDPI(uint32_t* horizontal, uint32_t* vertical) const
{
    // Either pointer may be null if the caller wants only the other value; an empty image reports
    // 0.
    if (horizontal != nullptr)
        *horizontal = IsEmpty() ? 0 : horizontalDPI_;
    if (vertical != nullptr)
        *vertical = IsEmpty() ? 0 : verticalDPI_;
}

void Image::SetDPI(uint32_t horizontal, uint32_t vertical)
{
    horizontalDPI_ = horizontal;
    verticalDPI_ = vertical;
}

// The result is null until everything has succeeded. On success the caller owns the handle and
// must release it, as WriteToFile does with BMKillHandle.
GSErrCode Image::ToEncodedData(FTM::TypeID type, const ImageSaveOptions& options, GSHandle* data) const
{
    if (data == nullptr)
        return kErrBadParameter;
    *data = nullptr;
    if (IsEmpty())
        return kErrEmptyImage;
    Codec codec = standin::gx::CodecOfType(type);
    if (codec == Codec::None)
        return kErrUnknownType;
    // Asked after the argument checks, so a call refused for an empty image or unknown type does
    // not use up a planned failure.
    if (standin::TakeGXFault(standin::GXCall::Encode))
        return kErrEncode;
    Bitmap bitmap{width_, height_, pixels_, colorDepth_ == 32, horizontalDPI_, verticalDPI_};
    // The options alone decide whether alpha is asked for; the image's own depth is passed on in
    // the bitmap.
    bool withAlpha = options.GetColorDepth() == 32;
    standin::gx::Bytes bytes;
    bool encoded = codec == Codec::Png   ? standin::gx::EncodePng(bitmap, withAlpha, bytes)
                   : codec == Codec::Jpeg ? standin::gx::EncodeJpeg(bitmap, withAlpha, bytes)
                                          : standin::gx::EncodeBmp(bitmap, withAlpha, bytes);
    // The size must fit the signed 32-bit range before it is cast for the handle.
    if (!encoded || bytes.size() > static_cast<size_t>(INT32_MAX))
        return kErrEncode;
    GSHandle handle = BMAllocateHandle(static_cast<GSSize>(bytes.size()), 0, 0);
    if (handle == nullptr)
        return kErrNoMemory;
    std::memcpy(*handle, bytes.data(), bytes.size());
    *data = handle;
    return 0;
}

GSPixMapHandle Image::ToGSPixMapHandle() const
{
    if (IsEmpty())
        return nullptr;
    GSPixMapHandle map = GXCreateGSPixMap(static_cast<int32_t>(width_), static_cast<int32_t>(height_),
                                          static_cast<int32_t>(horizontalDPI_), static_cast<int32_t>(verticalDPI_),
                                          kGSPixelTypeRGBA);
    // Copies the whole buffer at once, which relies on the new pixmap having the same width,
    // height and four-byte pixels without row padding.
    if (map != nullptr)
        std::memcpy(GXGetGSPixMapBaseAddr(map), pixels_.data(), pixels_.size());
    return map;
}

DG::Picture* Image::ToDGPicture() const
{
    if (IsEmpty())
        return nullptr;
    // The caller owns the new picture.
    return new DG::Picture(width_, height_, pixels_);
}

// Encodes before it opens the file, so an image that cannot be encoded leaves an existing file as
// it was. From then on each way out must release the handle.
GSErrCode Image::WriteToFile(const IO::Location& location, FTM::TypeID type, const ImageSaveOptions& options) const
{
    GSHandle data = nullptr;
    GSErrCode result = ToEncodedData(type, options, &data);
    if (result != 0)
        return result;
    // The planned failure is taken first, so a call with an empty location uses one up too.
    if (standin::TakeGXFault(standin::GXCall::WriteFile) || location.IsEmpty()) {
        BMKillHandle(&data);
        return kErrWrite;
    }
    const std::filesystem::path path = standin::ToHostPath(location);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out) {
        BMKillHandle(&data);
        return kErrWrite;
    }
    out.write(*data, BMGetHandleSize(data));
    // Closing flushes the buffered bytes, and a failure there shows only in the stream state; so
    // the state is read afterwards, and the file size too.
    out.close();
    bool written = out.good();
    BMKillHandle(&data);
    std::error_code unknownSize;
    const std::uintmax_t size = std::filesystem::file_size(path, unknownSize);
    standin::FileWrite write;
    write.path = standin::ToWindowsPath(location);
    // The write is reported even when it failed, with the size the file has on disk, or 0 if that
    // cannot be read.
    write.size = unknownSize ? 0 : static_cast<uint64_t>(size);
    standin::TellFileWrite(write);
    return written ? 0 : kErrWrite;
}

}  // namespace GX
