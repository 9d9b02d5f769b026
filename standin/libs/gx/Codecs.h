// The stand-in GX's encoders and decoders of the image file types, over one plain picture record.
// Private to the host libraries.
#pragma once

#include "host/io/FileTypeManager.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace standin::gx {

// A decoded picture: red, green, blue, alpha bytes, rows from the top.
struct Bitmap {
    uint32_t width = 0;
    uint32_t height = 0;
    std::vector<unsigned char> pixels;
    bool hasAlpha = false;
    uint32_t horizontalDPI = 72;
    uint32_t verticalDPI = 72;
};

using Bytes = std::vector<unsigned char>;

// Pictures larger than this are refused when decoding: no dialog shows them, and a damaged header must
// not make the host allocate gigabytes. 16-bit co-ordinates bound each side.
constexpr uint32_t kMaxSide = 32767;
constexpr uint64_t kMaxPixels = uint64_t{1} << 26;

enum class Codec : uint8_t { None, Png, Bmp, Jpeg };

// The codec of the data, from its first bytes.
Codec DetectCodec(const unsigned char* data, size_t size);
// The codec a registered type stands for (kUnknownType: PNG, the host's default); None for a type that
// is no image type.
Codec CodecOfType(FTM::TypeID type);
// The type the host registered for the codec.
FTM::TypeID TypeOfCodec(Codec codec);

// False for data that are no picture of the kind (the bitmap is left undefined).
bool DecodePng(const unsigned char* data, size_t size, Bitmap& bitmap);
bool DecodeBmp(const unsigned char* data, size_t size, Bitmap& bitmap);
// JPEG has no alpha channel: a decoded picture is opaque, and encoding writes the colours alone.
bool DecodeJpeg(const unsigned char* data, size_t size, Bitmap& bitmap);
// With alpha the alpha channel is written, else only the colours.
bool EncodePng(const Bitmap& bitmap, bool withAlpha, Bytes& data);
bool EncodeBmp(const Bitmap& bitmap, bool withAlpha, Bytes& data);
bool EncodeJpeg(const Bitmap& bitmap, bool withAlpha, Bytes& data);

// Dots per inch from pixels per metre and back, rounded.
uint32_t DpiFromPixelsPerMetre(uint32_t pixelsPerMetre);
uint32_t PixelsPerMetreFromDpi(uint32_t dpi);

}  // namespace standin::gx
