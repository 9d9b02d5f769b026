// PNG through libpng's simplified interface; the resolution (the pHYs chunk) is read and written here,
// since that interface leaves it out.

#include "standin/libs/gx/Codecs.h"

#include <array>
#include <cmath>
#include <cstring>
#include <png.h>

namespace standin::gx {
namespace {

// Turns PNG data into an RGBA bitmap and back, leaving the pixels to libpng and handling the
// resolution chunk by hand. Decoding checks the signature and the size limits before it allocates
// pixels, and walks the chunks for a resolution only once the pixels are read. Encoding lets
// libpng produce the whole image first and then splices the resolution chunk in behind the header.
// Both directions convert between dots per inch and pixels per metre with the two functions at the
// end.
constexpr unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};

uint32_t ReadBig(const unsigned char* p)
{
    // Each byte is widened to unsigned first, because a byte of 0x80 or more shifted by 24 would
    // not fit a signed int. The bytes 00 00 0B 13 give 2835.
    return static_cast<uint32_t>(p[0]) << 24 | static_cast<uint32_t>(p[1]) << 16 | static_cast<uint32_t>(p[2]) << 8 |
           static_cast<uint32_t>(p[3]);
}

uint32_t Crc32(const unsigned char* bytes, size_t size)
{
    // Built once, on the first call. Each entry is what eight single-bit steps make of one byte
    // value: 128 shifts down to 1 in seven steps, and the eighth gives 0xEDB88320.
    static const std::array<uint32_t, 256> table = [] {
        std::array<uint32_t, 256> t{};
        for (uint32_t n = 0; n < 256; ++n) {
            uint32_t c = n;
            for (int k = 0; k < 8; ++k)
                c = (c & 1) != 0 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[n] = c;
        }
        return t;
    }();
    uint32_t crc = 0xFFFFFFFFu;
    for (size_t i = 0; i < size; ++i)
        crc = table[(crc ^ bytes[i]) & 0xFF] ^ (crc >> 8);
    return crc ^ 0xFFFFFFFFu;
}

// The resolution the pHYs chunk gives in pixels per metre, when there is one before the image data.
void ReadResolution(const unsigned char* data, size_t size, Bitmap& bitmap)
{
    size_t offset = sizeof(kSignature);
    while (offset + 12 <= size) {
        uint32_t length = ReadBig(data + offset);
        const unsigned char* type = data + offset + 4;
        // The loop condition guarantees 12 bytes for length, type and check sum, so the
        // subtraction cannot wrap. A chunk that claims more data than is left ends the walk.
        if (length > size - offset - 12)
            return;
        if (std::memcmp(type, "IDAT", 4) == 0)
            return;
        if (std::memcmp(type, "pHYs", 4) == 0 && length == 9) {
            const unsigned char* fields = type + 4;
            if (fields[8] == 1) {  // the unit is the metre
                bitmap.horizontalDPI = DpiFromPixelsPerMetre(ReadBig(fields));
                bitmap.verticalDPI = DpiFromPixelsPerMetre(ReadBig(fields + 4));
            }
            // The first such chunk ends the search even when its unit is not the metre; the
            // bitmap's resolution then stays as it was.
            return;
        }
        offset += 12 + length;
    }
}

void PutBig(unsigned char* p, uint32_t value)
{
    for (int i = 0; i < 4; ++i)
        p[i] = static_cast<unsigned char>(value >> (24 - 8 * i));
}

// The data with a pHYs chunk of the bitmap's resolution after the header chunk.
void InsertResolution(const Bitmap& bitmap, Bytes& data)
{
    // 8 + 12 + 13 = 33 bytes. Placed here, the chunk comes before the image data, where
    // ReadResolution stops looking.
    constexpr size_t kAfterHeader = sizeof(kSignature) + 12 + 13;
    if (data.size() < kAfterHeader)
        return;
    // Length, type, two resolutions and the unit (the metre), then the check sum of type and fields.
    std::array<unsigned char, 4 + 4 + 9 + 4> chunk{};
    PutBig(chunk.data(), 9);
    std::memcpy(chunk.data() + 4, "pHYs", 4);
    PutBig(chunk.data() + 8, PixelsPerMetreFromDpi(bitmap.horizontalDPI));
    PutBig(chunk.data() + 12, PixelsPerMetreFromDpi(bitmap.verticalDPI));
    chunk[16] = 1;
    // The check sum covers the 4 type bytes and 9 field bytes but not the length, so it has to be
    // computed after the unit is set.
    PutBig(chunk.data() + 17, Crc32(chunk.data() + 4, 13));
    data.insert(data.begin() + kAfterHeader, chunk.begin(), chunk.end());
}

}  // namespace

bool DecodePng(const unsigned char* data, size_t size, Bitmap& bitmap)
{
    if (data == nullptr || size < sizeof(kSignature) || std::memcmp(data, kSignature, sizeof(kSignature)) != 0)
        return false;
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (png_image_begin_read_from_memory(&image, data, size) == 0)
        return false;
    // Checked before the pixel buffer is sized from these numbers. The product is taken in 64 bits
    // so that it cannot wrap below the limit.
    if (image.width == 0 || image.height == 0 || image.width > kMaxSide || image.height > kMaxSide ||
        uint64_t{image.width} * image.height > kMaxPixels) {
        png_image_free(&image);
        return false;
    }
    // Must be read before the format is overwritten with the requested RGBA, which has the alpha
    // flag set for every image.
    bitmap.hasAlpha = (image.format & PNG_FORMAT_FLAG_ALPHA) != 0;
    image.format = PNG_FORMAT_RGBA;
    bitmap.width = image.width;
    bitmap.height = image.height;
    bitmap.pixels.assign(PNG_IMAGE_SIZE(image), 0);
    if (png_image_finish_read(&image, nullptr, bitmap.pixels.data(), 0, nullptr) == 0) {
        png_image_free(&image);
        return false;
    }
    ReadResolution(data, size, bitmap);
    return true;
}

bool EncodePng(const Bitmap& bitmap, bool withAlpha, Bytes& data)
{
    if (bitmap.width == 0 || bitmap.height == 0)
        return false;
    Bytes colours;
    const unsigned char* pixels = bitmap.pixels.data();
    if (!withAlpha) {
        colours.reserve(size_t{bitmap.width} * bitmap.height * 3);
        // Copies three bytes of every four; the colours are kept as they are, not blended by their
        // alpha.
        for (size_t i = 0; i + 3 < bitmap.pixels.size(); i += 4)
            colours.insert(colours.end(), bitmap.pixels.begin() + static_cast<ptrdiff_t>(i),
                           bitmap.pixels.begin() + static_cast<ptrdiff_t>(i + 3));
        pixels = colours.data();
    }
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = bitmap.width;
    image.height = bitmap.height;
    image.format = withAlpha ? PNG_FORMAT_RGBA : PNG_FORMAT_RGB;
    png_alloc_size_t size = 0;
    // With no buffer, libpng only reports the size needed; the second call does the writing and
    // sets the size actually used.
    if (png_image_write_to_memory(&image, nullptr, &size, 0, pixels, 0, nullptr) == 0 || size == 0)
        return false;
    data.assign(size, 0);
    if (png_image_write_to_memory(&image, data.data(), &size, 0, pixels, 0, nullptr) == 0)
        return false;
    data.resize(size);
    InsertResolution(bitmap, data);
    return true;
}

uint32_t DpiFromPixelsPerMetre(uint32_t pixelsPerMetre)
{
    // Rounding both ways brings common values back unchanged: 72 dpi is stored as 2835, and 2835 *
    // 0.0254 = 72.009 gives 72 again.
    return static_cast<uint32_t>(std::lround(pixelsPerMetre * 0.0254));
}

uint32_t PixelsPerMetreFromDpi(uint32_t dpi) { return static_cast<uint32_t>(std::lround(dpi / 0.0254)); }

}  // namespace standin::gx
