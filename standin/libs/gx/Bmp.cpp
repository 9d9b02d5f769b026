// Windows bitmaps: the file header, then an information header of 12 bytes (the old form) or of 40
// bytes and more; 1, 4 and 8 bits a pixel with a colour table, 16, 24 and 32 bits without; no
// compression, or bit-field masks for 16 and 32 bits. Written with 24 bits a pixel, or 32 with the
// alpha channel in the fourth byte. Everything is checked against the size of the data before it is
// read.

#include "standin/libs/gx/Codecs.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace standin::gx {
namespace {

constexpr uint32_t kFileHeaderSize = 14;
constexpr uint32_t kInfoHeaderSize = 40;
constexpr uint32_t kNoCompression = 0;
constexpr uint32_t kBitFields = 3;

uint32_t Read16(const unsigned char* p) { return static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8; }

// Low byte first; the shift binds tighter than the OR, so only the upper half is moved.
uint32_t Read32(const unsigned char* p) { return Read16(p) | Read16(p + 2) << 16; }

void Append16(Bytes& data, uint32_t value)
{
    data.push_back(static_cast<unsigned char>(value));
    data.push_back(static_cast<unsigned char>(value >> 8));
}

void Append32(Bytes& data, uint32_t value)
{
    Append16(data, value & 0xFFFF);
    Append16(data, value >> 16);
}

// The value of the bits of the mask, scaled to 0 to 255; 0 for an empty mask.
unsigned char Channel(uint32_t word, uint32_t mask)
{
    if (mask == 0)
        return 0;
    // For mask 0x7C00 the shift is 10 and max is 31; a field of 16 gives (16 * 255 + 15) / 31 =
    // 132. Adding half of max rounds to the nearest value.
    int shift = std::countr_zero(mask);
    uint32_t max = mask >> shift;
    uint32_t value = (word & mask) >> shift;
    return static_cast<unsigned char>((value * 255 + max / 2) / max);
}

// Both header forms brought to one shape. The defaults serve the 12-byte form, which has no
// compression, entry count or resolution. The sides are 64-bit so that even the lowest 32-bit
// height can be negated.
struct Header {
    uint32_t dataOffset = 0;
    uint32_t headerSize = 0;
    int64_t width = 0;
    int64_t height = 0;  // negative: rows from the top
    uint32_t bitCount = 0;
    uint32_t compression = kNoCompression;
    uint32_t paletteCount = 0;
    uint32_t paletteEntrySize = 4;
    uint32_t masks[4] = {};  // red, green, blue, alpha
    uint32_t xPixelsPerMetre = 0;
    uint32_t yPixelsPerMetre = 0;
};

bool ReadHeader(const unsigned char* data, size_t size, Header& header)
{
    // 26 bytes cover all that the 12-byte form reads; longer headers are checked against the size
    // below.
    if (size < kFileHeaderSize + 12)
        return false;
    header.dataOffset = Read32(data + 10);
    header.headerSize = Read32(data + 14);
    const unsigned char* info = data + kFileHeaderSize;
    if (header.headerSize == 12) {
        header.width = Read16(info + 4);
        header.height = Read16(info + 6);
        header.bitCount = Read16(info + 10);
        // Colour table entries of the old form have no fourth byte.
        header.paletteEntrySize = 3;
    } else if (header.headerSize >= kInfoHeaderSize && header.headerSize <= size - kFileHeaderSize) {
        // The cast to a signed type keeps the sign, which for the height carries the row order.
        header.width = static_cast<int32_t>(Read32(info + 4));
        header.height = static_cast<int32_t>(Read32(info + 8));
        header.bitCount = Read16(info + 14);
        header.compression = Read32(info + 16);
        header.xPixelsPerMetre = Read32(info + 24);
        header.yPixelsPerMetre = Read32(info + 28);
        header.paletteCount = Read32(info + 32);
        if (header.compression == kBitFields) {
            // The masks follow a 40-byte header, or stand in the longer headers at the same place.
            size_t masksEnd = kFileHeaderSize + kInfoHeaderSize + 12;
            // The masks end at byte 14 + 40 + 12 = 66, which a bare 40-byte header does not
            // guarantee.
            if (size < masksEnd)
                return false;
            for (int i = 0; i < 3; ++i)
                header.masks[i] = Read32(info + kInfoHeaderSize + 4 * i);
            // The alpha mask fills bytes 52 to 55 of the header, so only a header of 56 bytes or
            // more holds it.
            if (header.headerSize >= 56)
                header.masks[3] = Read32(info + 52);
        }
    } else {
        return false;
    }
    return true;
}

}  // namespace

bool DecodeBmp(const unsigned char* data, size_t size, Bitmap& bitmap)
{
    if (data == nullptr || size < 2 || data[0] != 'B' || data[1] != 'M')
        return false;
    Header header;
    if (!ReadHeader(data, size, header))
        return false;
    bool topDown = header.height < 0;
    uint64_t width = static_cast<uint64_t>(header.width < 0 ? -header.width : header.width);
    uint64_t height = static_cast<uint64_t>(topDown ? -header.height : header.height);
    // The sides are bounded before they are multiplied. A picture of 8192 by 8192 has exactly
    // kMaxPixels and still passes; only the height may be negative.
    if (header.width <= 0 || height == 0 || width > kMaxSide || height > kMaxSide || width * height > kMaxPixels)
        return false;
    uint32_t bits = header.bitCount;
    bool paletted = bits == 1 || bits == 4 || bits == 8;
    if (!paletted && bits != 16 && bits != 24 && bits != 32)
        return false;
    if (header.compression == kBitFields) {
        if (bits != 16 && bits != 32)
            return false;
    } else if (header.compression != kNoCompression) {
        return false;
    } else if (bits == 16) {
        // Without masks in the file, 16 bits hold five each of red, green and blue; the alpha mask
        // stays 0, which makes the pixels opaque.
        header.masks[0] = 0x7C00;
        header.masks[1] = 0x03E0;
        header.masks[2] = 0x001F;
    } else if (bits == 32) {
        // The fourth byte is taken as alpha for now; the check after the pixel loop decides
        // whether it really was.
        header.masks[0] = 0x00FF0000;
        header.masks[1] = 0x0000FF00;
        header.masks[2] = 0x000000FF;
        header.masks[3] = 0xFF000000;
    }

    // The colour table follows the information header (and the masks of a 40-byte one).
    std::vector<unsigned char> palette;  // red, green, blue for each entry
    if (paletted) {
        // A count of 0 means a full table: 2, 16 or 256 entries for 1, 4 or 8 bits.
        uint64_t count = header.paletteCount != 0 ? header.paletteCount : uint64_t{1} << bits;
        if (count > 256)
            return false;
        uint64_t start = uint64_t{kFileHeaderSize} + header.headerSize;
        // The sum is formed in 64 bits, so a huge header value cannot wrap round and pass.
        if (start + count * header.paletteEntrySize > size)
            return false;
        for (uint64_t i = 0; i < count; ++i) {
            const unsigned char* entry = data + start + i * header.paletteEntrySize;
            // The file stores blue, green, red; the order is turned here so that the pixel loop
            // can copy three bytes at once.
            palette.insert(palette.end(), {entry[2], entry[1], entry[0]});
        }
    }

    // Rows are padded to whole 4-byte words: 5 pixels of 24 bits are 120 bits, which take 4 words
    // or 16 bytes.
    uint64_t stride = (width * bits + 31) / 32 * 4;
    // The offset is compared first, as the subtraction would wrap for one beyond the data. Past
    // this check every stored row lies within the data, so the loop below reads without further
    // tests.
    if (header.dataOffset > size || stride * height > size - header.dataOffset)
        return false;

    bitmap.width = static_cast<uint32_t>(width);
    bitmap.height = static_cast<uint32_t>(height);
    // Zero filling matters: a pixel whose index lies beyond the colour table keeps these zeros as
    // its colour.
    bitmap.pixels.assign(width * height * 4, 0);
    bool anyAlpha = false;
    for (uint64_t row = 0; row < height; ++row) {
        // Rows stored from the bottom are read backwards: with a height of 3, target row 0 comes
        // from stored row 2.
        const unsigned char* source = data + header.dataOffset + stride * (topDown ? row : height - 1 - row);
        unsigned char* target = bitmap.pixels.data() + row * width * 4;
        for (uint64_t x = 0; x < width; ++x, target += 4) {
            if (paletted) {
                uint64_t bit = x * bits;
                // The leftmost pixel sits in the highest bits. With 4 bits, x = 0 shifts by 4 and
                // x = 1 by 0, both in byte 0; x = 2 starts byte 1.
                uint32_t index = (source[bit / 8] >> (8 - bits - bit % 8)) & ((1u << bits) - 1);
                if (3 * index + 2 < palette.size())
                    std::memcpy(target, palette.data() + 3 * index, 3);
                target[3] = 255;
            } else if (bits == 24) {
                const unsigned char* p = source + x * 3;
                target[0] = p[2];
                target[1] = p[1];
                target[2] = p[0];
                target[3] = 255;
            } else {
                uint32_t word = bits == 16 ? Read16(source + x * 2) : Read32(source + x * 4);
                for (int c = 0; c < 3; ++c)
                    target[c] = Channel(word, header.masks[c]);
                target[3] = header.masks[3] != 0 ? Channel(word, header.masks[3]) : 255;
                // One pixel with a nonzero alpha anywhere is enough to keep the whole channel as
                // it was read.
                anyAlpha = anyAlpha || (header.masks[3] != 0 && (word & header.masks[3]) != 0);
            }
        }
    }
    // Many programs leave the fourth byte of 32-bit pixels at 0: such a picture is opaque.
    if (header.masks[3] != 0 && !anyAlpha)
        for (size_t i = 3; i < bitmap.pixels.size(); i += 4)
            bitmap.pixels[i] = 255;
    // A picture made opaque above counts as having no alpha.
    bitmap.hasAlpha = anyAlpha;
    bitmap.horizontalDPI = header.xPixelsPerMetre != 0 ? DpiFromPixelsPerMetre(header.xPixelsPerMetre) : 72;
    bitmap.verticalDPI = header.yPixelsPerMetre != 0 ? DpiFromPixelsPerMetre(header.yPixelsPerMetre) : 72;
    return true;
}

// Writes the fields in file order, so the sequence of appends is the layout itself. The bitmap
// must hold width * height * 4 bytes, which is not checked here; data is left alone when the
// answer is false.
bool EncodeBmp(const Bitmap& bitmap, bool withAlpha, Bytes& data)
{
    if (bitmap.width == 0 || bitmap.height == 0)
        return false;
    uint32_t bits = withAlpha ? 32 : 24;
    uint64_t stride = (uint64_t{bitmap.width} * bits + 31) / 32 * 4;
    uint64_t imageSize = stride * bitmap.height;
    uint64_t offset = kFileHeaderSize + kInfoHeaderSize;
    // The header keeps the file size in 32 bits.
    if (offset + imageSize > UINT32_MAX)
        return false;
    data.clear();
    data.reserve(offset + imageSize);
    data.push_back('B');
    data.push_back('M');
    Append32(data, static_cast<uint32_t>(offset + imageSize));
    Append32(data, 0);
    Append32(data, static_cast<uint32_t>(offset));
    Append32(data, kInfoHeaderSize);
    Append32(data, bitmap.width);
    Append32(data, bitmap.height);  // rows from the bottom
    Append16(data, 1);
    Append16(data, bits);
    Append32(data, kNoCompression);
    Append32(data, static_cast<uint32_t>(imageSize));
    Append32(data, PixelsPerMetreFromDpi(bitmap.horizontalDPI));
    Append32(data, PixelsPerMetreFromDpi(bitmap.verticalDPI));
    Append32(data, 0);
    Append32(data, 0);
    // The decrement in the test lets the unsigned counter run through 0 and stop: 3 rows are
    // written as 2, 1, 0.
    for (uint32_t row = bitmap.height; row-- > 0;) {
        const unsigned char* source = bitmap.pixels.data() + size_t{row} * bitmap.width * 4;
        size_t start = data.size();
        for (uint32_t x = 0; x < bitmap.width; ++x, source += 4) {
            data.insert(data.end(), {source[2], source[1], source[0]});
            if (withAlpha)
                data.push_back(source[3]);
        }
        // Pads the row with zeros to the stride: 5 pixels of 24 bits write 15 bytes and gain 1.
        data.resize(start + stride, 0);
    }
    return true;
}

}  // namespace standin::gx
