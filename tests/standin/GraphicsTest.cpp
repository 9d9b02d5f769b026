/*
 * Checks the simulated host's pictures: pixel maps, the images made from them, and encoding to and
 * decoding from PNG, BMP and JPEG. Tests draw a known pattern into a pixel map, make an image of
 * it, send that through encoded data, a file or a module's resource, and compare the pixels that
 * come back. Damaged or foreign data must end in an empty image and not in a crash. Handles and
 * pixel maps are freed by whoever receives them, so the helpers below either own them or give them
 * on to the test.
 */
#include "tests/support/HostFixture.h"
#include "tests/support/ScopedInstall.h"
#include "standin/libs/FileWrites.h"
#include "standin/libs/Images.h"
#include "standin/libs/Resources.h"
#include "host/gs/Memory.h"
#include "host/gx/Errors.h"
#include "host/gx/Image.h"
#include "host/gx/PixMap.h"
#include "host/io/FileTypeManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

// The tests of this file share a unity batch with others: their helpers keep to a namespace of their own.
namespace graphicstest {
namespace {

using Bytes = std::vector<unsigned char>;

// A handle of the caller's holding the bytes, freed with the object.
class Handle {
public:
    // An empty vector still gets a handle, of size 0. The copy is left out then, since data() of
    // an empty vector may be null.
    explicit Handle(const Bytes& bytes) : handle_(BMAllocateHandle(static_cast<GSSize>(bytes.size()), 0, 0))
    {
        if (!bytes.empty())
            std::memcpy(*handle_, bytes.data(), bytes.size());
    }
    // Takes over a handle that a call has filled in; the caller must not free it as well. It may
    // be null, which GetBytes answers with no bytes.
    explicit Handle(GSHandle handle) : handle_(handle) {}
    ~Handle() { BMKillHandle(&handle_); }
    // A copy would free the same handle a second time.
    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;

    GSHandle Get() const { return handle_; }
    Bytes GetBytes() const
    {
        if (handle_ == nullptr || *handle_ == nullptr)
            return {};
        auto* first = reinterpret_cast<const unsigned char*>(*handle_);
        return Bytes(first, first + BMGetHandleSize(handle_));
    }

private:
    GSHandle handle_;
};

// A pixel map of the size whose pixels differ from each other, some of them partly transparent.
GSPixMapHandle Pattern(int32_t width, int32_t height, bool translucent = true)
{
    // The caller owns the map and must delete it. The offsets below count on rows without padding,
    // four bytes to a pixel.
    GSPixMapHandle map = GXCreateGSPixMap(width, height, 72, 72, kGSPixelTypeRGBA);
    auto* pixels = static_cast<unsigned char*>(GXGetGSPixMapBaseAddr(map));
    for (int32_t y = 0; y < height; ++y) {
        for (int32_t x = 0; x < width; ++x) {
            unsigned char* p = pixels + (y * width + x) * 4;
            // Red grows with x and green with y, so swapped axes or flipped rows would show. With
            // the sizes used here, at most 6 by 4, they reach 200 and 180 and stay within a byte.
            p[0] = static_cast<unsigned char>(x * 40);
            p[1] = static_cast<unsigned char>(y * 60);
            p[2] = static_cast<unsigned char>(x * y * 7 + 3);
            // Alpha is 128 where x + y is odd, like the dark squares of a chessboard, and 255
            // elsewhere.
            p[3] = translucent && (x + y) % 2 == 1 ? 128 : 255;
        }
    }
    return map;
}

Bytes PixelsOf(GSPixMapHandle map)
{
    auto* first = static_cast<const unsigned char*>(GXGetGSPixMapBaseAddr(map));
    return Bytes(first, first + GXGetGSPixMapRowBytes(map) * GXGetGSPixMapHeight(map));
}

// The image hands out a new map, which is deleted here once its bytes are copied.
Bytes PixelsOf(const GX::Image& image)
{
    GSPixMapHandle map = image.ToGSPixMapHandle();
    Bytes pixels = PixelsOf(map);
    GXDeleteGSPixMap(map);
    return pixels;
}

Bytes Encoded(const GX::Image& image, const char* mime, int32_t depth)
{
    GSHandle data = nullptr;
    EXPECT_EQ(image.ToEncodedData(FTM::FileTypeManager::SearchForMime(mime), GX::ImageSaveOptions(depth), &data), 0);
    // The temporary Handle takes over the encoded data, and frees it after the bytes have been
    // copied out.
    return Handle(data).GetBytes();
}

// Writes the low byte first, the byte order of bitmap files and of the length before a picture in
// a resource.
void Put16(Bytes& bytes, size_t at, uint32_t value)
{
    bytes[at] = static_cast<unsigned char>(value);
    bytes[at + 1] = static_cast<unsigned char>(value >> 8);
}

void Put32(Bytes& bytes, size_t at, uint32_t value)
{
    Put16(bytes, at, value & 0xFFFF);
    Put16(bytes, at + 2, value >> 16);
}

// A 2 x 2 bitmap of 8 bits a pixel, rows from the top, with a colour table of three entries.
Bytes PalettedBitmap()
{
    // File header, info header, three table entries of four bytes and two rows of four bytes: 14 +
    // 40 + 12 + 8 = 74 bytes.
    Bytes bytes(14 + 40 + 3 * 4 + 2 * 4, 0);
    bytes[0] = 'B';
    bytes[1] = 'M';
    Put32(bytes, 2, static_cast<uint32_t>(bytes.size()));
    // The pixels begin after both headers and the table, at byte 66, which is also where the rows
    // are copied to.
    Put32(bytes, 10, 14 + 40 + 12);
    Put32(bytes, 14, 40);
    Put32(bytes, 18, 2);
    // A negative height is how a bitmap says that its first row is the top one; as an unsigned
    // value it is 0xFFFFFFFE.
    Put32(bytes, 22, static_cast<uint32_t>(-2));  // rows from the top
    Put16(bytes, 26, 1);
    Put16(bytes, 28, 8);
    Put32(bytes, 46, 3);  // colours used
    const unsigned char table[] = {0, 0, 255, 0, 0, 255, 0, 0, 255, 0, 0, 0};  // blue, green, red: red, green, blue
    std::memcpy(bytes.data() + 54, table, sizeof(table));
    // Each byte is an index into the table: red and green in the top row, blue and red below.
    const unsigned char rows[] = {0, 1, 0, 0, 2, 0, 0, 0};  // each row padded to four bytes
    std::memcpy(bytes.data() + 66, rows, sizeof(rows));
    return bytes;
}

TEST(Graphics, PicturesSurviveEncodingInEveryTypeAndDepth)
{
    GSPixMapHandle map = Pattern(5, 3);
    GX::Image source(map);
    // The two resolutions differ so that an exchange of horizontal and vertical would be noticed.
    source.SetDPI(150, 300);
    const Bytes original = PixelsOf(map);
    GXDeleteGSPixMap(map);

    struct Case {
        const char* mime;
        int32_t depth;
    };
    for (const Case& c : {Case{"image/png", 32}, Case{"image/png", 24}, Case{"image/bmp", 32}, Case{"image/bmp", 24}}) {
        SCOPED_TRACE(std::string(c.mime) + " at " + std::to_string(c.depth));
        Handle data(Encoded(source, c.mime, c.depth));
        FTM::TypeID type = GX::ImageBase::GetType(data.Get());
        EXPECT_EQ(type, FTM::FileTypeManager::SearchForMime(c.mime));
        GX::Image decoded(data.Get(), type);
        ASSERT_FALSE(decoded.IsEmpty());
        EXPECT_EQ(decoded.GetWidth(), 5u);
        EXPECT_EQ(decoded.GetHeight(), 3u);
        EXPECT_EQ(decoded.GetTypeID(), type);
        EXPECT_EQ(decoded.GetColorDepth(), c.depth);
        uint32_t horizontal = 0;
        uint32_t vertical = 0;
        decoded.GetDPI(&horizontal, &vertical);
        EXPECT_EQ(horizontal, 150u);
        EXPECT_EQ(vertical, 300u);
        // At 32 bits the alpha comes back as it was. At 24 bits the translucent pixels become
        // opaque but keep their colours, so only each fourth byte of the expectation changes.
        Bytes expected = original;
        if (c.depth != 32)
            for (size_t i = 3; i < expected.size(); i += 4)
                expected[i] = 255;  // the alpha channel is dropped
        EXPECT_EQ(PixelsOf(decoded), expected);
    }
}

// JPEG keeps no alpha channel and changes colours a little: a picture comes back opaque, of its size and
// resolution, each colour within a few steps; data cut short or damaged decode to the empty image.
TEST(Graphics, JpegPicturesComeBackOpaqueAndCloseInColour)
{
    // Drawn opaque, since JPEG has no place for alpha; the comparison is then about the colours
    // alone.
    GSPixMapHandle map = Pattern(6, 4, false);
    GX::Image source(map);
    source.SetDPI(96, 120);
    const Bytes original = PixelsOf(map);
    GXDeleteGSPixMap(map);
    // Asks for 32 bits, but the decoded picture has 24 because the format carries only colours.
    const Bytes encoded = Encoded(source, "image/jpeg", 32);
    Handle data(encoded);
    const FTM::TypeID jpeg = FTM::FileTypeManager::SearchForMime("image/jpeg");
    ASSERT_EQ(GX::ImageBase::GetType(data.Get()), jpeg);
    GX::Image decoded(data.Get(), jpeg);
    ASSERT_FALSE(decoded.IsEmpty());
    EXPECT_EQ(decoded.GetWidth(), 6u);
    EXPECT_EQ(decoded.GetHeight(), 4u);
    EXPECT_EQ(decoded.GetColorDepth(), 24);
    uint32_t horizontal = 0;
    uint32_t vertical = 0;
    decoded.GetDPI(&horizontal, &vertical);
    EXPECT_EQ(horizontal, 96u);
    EXPECT_EQ(vertical, 120u);
    const Bytes pixels = PixelsOf(decoded);
    ASSERT_EQ(pixels.size(), original.size());
    int worst = 0;
    // Each fourth byte is alpha and has to be exact. For the colour bytes only the largest
    // difference is kept and checked once after the loop.
    for (size_t i = 0; i < pixels.size(); ++i) {
        if (i % 4 == 3)
            EXPECT_EQ(pixels[i], 255) << "opaque";
        else
            worst = std::max(worst, std::abs(int{pixels[i]} - int{original[i]}));
    }
    EXPECT_LE(worst, 48) << "colours stay close to the original's";

    // One cut ends within the first few bytes, the other within the picture; a decoder that
    // returned the part it had managed to read would fail here.
    for (size_t kept : {size_t{3}, encoded.size() / 2}) {
        SCOPED_TRACE("cut to " + std::to_string(kept) + " bytes");
        Handle cut(Bytes(encoded.begin(), encoded.begin() + static_cast<std::ptrdiff_t>(kept)));
        EXPECT_TRUE(GX::Image(cut.Get(), jpeg).IsEmpty());
    }
    Bytes damaged = encoded;
    // Leaves the first 20 bytes and sets each seventh from there to 0xFF, the value that
    // introduces a marker in JPEG data, so the decoder meets markers in odd places.
    for (size_t i = 20; i < damaged.size(); i += 7)
        damaged[i] = 0xFF;
    Handle broken(damaged);
    GX::Image fromDamaged(broken.Get(), jpeg);  // decodes or not, but never ends the process
    (void) fromDamaged;
}

TEST(Graphics, DataOfNoPictureDecodeToTheEmptyImage)
{
    GSPixMapHandle map = Pattern(4, 4);
    GX::Image picture(map);
    GXDeleteGSPixMap(map);
    const Bytes png = Encoded(picture, "image/png", 32);
    const Bytes bmp = Encoded(picture, "image/bmp", 24);
    // Takes the bytes by value, so each case damages a copy of its own and the good picture stays
    // as it was. The offsets are those of the bitmap header: 10 for the start of the pixels, 14
    // for the header's length, 18 and 22 for width and height, 30 for the compression.
    auto changed = [](Bytes bytes, size_t at, uint32_t value) {
        Put32(bytes, at, value);
        return bytes;
    };
    const FTM::TypeID pngType = FTM::FileTypeManager::SearchForMime("image/png");
    const FTM::TypeID bmpType = FTM::FileTypeManager::SearchForMime("image/bmp");

    struct Case {
        const char* name;
        Bytes bytes;
        FTM::TypeID detected;
    };
    // Detection and decoding are judged apart. The type is told from the start of the data, so a
    // lone PNG signature is still a PNG, while decoding it must fail.
    const Case cases[] = {
        {"no bytes", {}, FTM::kUnknownType},
        {"text", Bytes{'h', 'e', 'l', 'l', 'o'}, FTM::kUnknownType},
        {"a PNG cut short", Bytes(png.begin(), png.begin() + static_cast<ptrdiff_t>(png.size() / 2)), pngType},
        {"a PNG signature alone", Bytes(png.begin(), png.begin() + 8), pngType},
        {"a bitmap cut short", Bytes(bmp.begin(), bmp.end() - 10), bmpType},
        {"a bitmap 100000 pixels wide", changed(bmp, 18, 100000), bmpType},
        {"a bitmap 0 pixels high", changed(bmp, 22, 0), bmpType},
        {"a bitmap whose pixels lie beyond its end", changed(bmp, 10, 0x7FFFFFF0), bmpType},
        {"a bitmap of run-length compression", changed(bmp, 30, 1), bmpType},
        {"a bitmap with a header longer than its data", changed(bmp, 14, 5000), bmpType},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Handle data(c.bytes);
        EXPECT_EQ(GX::ImageBase::GetType(data.Get()), c.detected);
        GX::Image decoded(data.Get(), c.detected);
        EXPECT_TRUE(decoded.IsEmpty());
        EXPECT_EQ(decoded.ToGSPixMapHandle(), nullptr);
        // Starts as null and must stay so: after a refusal the caller has no handle to free.
        GSHandle encoded = nullptr;
        EXPECT_EQ(decoded.ToEncodedData(pngType, GX::ImageSaveOptions(), &encoded), GX::kErrEmptyImage);
        EXPECT_EQ(encoded, nullptr);
    }
    EXPECT_EQ(GX::ImageBase::GetType(nullptr), FTM::kUnknownType);
}

TEST(Graphics, PalettedBitmapsDecodeTheirColourTable)
{
    Handle data(PalettedBitmap());
    // The type is passed as unknown, so the decoder has to find it from the data.
    GX::Image decoded(data.Get(), FTM::kUnknownType);
    ASSERT_EQ(decoded.GetWidth(), 2u);
    ASSERT_EQ(decoded.GetHeight(), 2u);
    EXPECT_EQ(decoded.GetColorDepth(), 24);
    // Follows the indices 0, 1 and 2, 0 through the table: red, green, blue, red, each with alpha
    // 255 because the table gives no transparency.
    const Bytes expected = {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 0, 0, 255};
    EXPECT_EQ(PixelsOf(decoded), expected);
}

TEST(Graphics, TheImageTypesAreKnownByMimeTypeAndOtherTypesAreNotImages)
{
    FTM::TypeID png = FTM::FileTypeManager::SearchForMime("image/png");
    FTM::TypeID bmp = FTM::FileTypeManager::SearchForMime("image/bmp");
    ASSERT_NE(png, FTM::kUnknownType);
    ASSERT_NE(bmp, FTM::kUnknownType);
    EXPECT_EQ(FTM::FileTypeManager::GetType(png)->GetExtension(), GS::UniString("png"));
    const FTM::TypeID jpeg = FTM::FileTypeManager::SearchForMime("image/jpeg");
    ASSERT_NE(jpeg, FTM::kUnknownType);
    EXPECT_EQ(FTM::FileTypeManager::GetType(jpeg)->GetExtension(), GS::UniString("jpg"));
    EXPECT_EQ(FTM::FileTypeManager::SearchForMime("image/gif"), FTM::kUnknownType);

    GSPixMapHandle map = Pattern(2, 2);
    GX::Image picture(map);
    GXDeleteGSPixMap(map);
    // The type is registered and so has a valid ID, but no encoder. The error is therefore about
    // the type and not about a missing registration.
    FTM::TypeID text = FTM::FileTypeManager("test").AddType(
        FTM::FileType("Text", "txt", 0, 0, 0, nullptr, "text/plain", true));
    GSHandle data = nullptr;
    EXPECT_EQ(picture.ToEncodedData(text, GX::ImageSaveOptions(), &data), GX::kErrUnknownType);
    EXPECT_EQ(data, nullptr);
    // No type at all is the host's default, PNG.
    ASSERT_EQ(picture.ToEncodedData(FTM::kUnknownType, GX::ImageSaveOptions(), &data), 0);
    Handle encoded(data);
    EXPECT_EQ(GX::ImageBase::GetType(encoded.Get()), png);
}

TEST(Graphics, StretchingAveragesWhenShrinkingAndRepeatsWhenEnlarging)
{
    GSPixMapHandle source = GXCreateGSPixMap(2, 2, 72, 72, kGSPixelTypeRGBA);
    // Four pixels in two rows, chosen so that each channel has a different average.
    const Bytes pixels = {0, 0, 0, 255, 100, 0, 0, 255, 0, 200, 0, 255, 100, 200, 40, 255};
    std::memcpy(GXGetGSPixMapBaseAddr(source), pixels.data(), pixels.size());

    GSPixMapHandle one = GXCreateGSPixMap(1, 1, 72, 72, kGSPixelTypeRGBA);
    ASSERT_EQ(GXStretchGSPixMap(source, GXRect{0, 0, 2, 2}, one, GXRect{0, 0, 1, 1}), 0);
    // The average of all four pixels: red (0 + 100 + 0 + 100) / 4 = 50, green (0 + 0 + 200 + 200)
    // / 4 = 100, blue 40 / 4 = 10.
    EXPECT_EQ(PixelsOf(one), (Bytes{50, 100, 10, 255}));

    GSPixMapHandle large = GXCreateGSPixMap(4, 4, 72, 72, kGSPixelTypeRGBA);
    ASSERT_EQ(GXStretchGSPixMap(source, GXRect{0, 0, 2, 2}, large, GXRect{0, 0, 4, 4}), 0);
    Bytes enlarged = PixelsOf(large);
    // At double size a source pixel fills two by two target pixels, so the second pixel of the top
    // row repeats the first instead of blending with its neighbour.
    EXPECT_EQ(Bytes(enlarged.begin() + 4, enlarged.begin() + 8), Bytes(pixels.begin(), pixels.begin() + 4));
    EXPECT_EQ(Bytes(enlarged.end() - 4, enlarged.end()), Bytes(pixels.end() - 4, pixels.end()));

    // A target reaching beyond the map: what lies inside is drawn, the rest left alone.
    GSPixMapHandle partial = GXCreateGSPixMap(2, 2, 72, 72, kGSPixelTypeRGBA);
    ASSERT_EQ(GXStretchGSPixMap(source, GXRect{0, 0, 2, 2}, partial, GXRect{1, 1, 3, 3}), 0);
    Bytes drawn = PixelsOf(partial);
    // The target is as large as the source but shifted by one each way. Only the source's first
    // pixel falls inside the map, on its last pixel, bytes 12 to 15; the other three stay zero.
    EXPECT_EQ(Bytes(drawn.begin(), drawn.begin() + 12), Bytes(12, 0));
    EXPECT_EQ(Bytes(drawn.begin() + 12, drawn.end()), Bytes(pixels.begin(), pixels.begin() + 4));

    EXPECT_NE(GXStretchGSPixMap(source, GXRect{0, 0, 3, 2}, one, GXRect{0, 0, 1, 1}), 0) << "beyond the source";
    EXPECT_NE(GXStretchGSPixMap(source, GXRect{0, 0, 2, 2}, one, GXRect{1, 0, 1, 1}), 0) << "an empty target";
    EXPECT_NE(GXStretchGSPixMap(nullptr, GXRect{0, 0, 2, 2}, one, GXRect{0, 0, 1, 1}), 0);
    // The failed calls above leave the maps with their owner, so all four are deleted here.
    for (GSPixMapHandle map : {source, one, large, partial})
        GXDeleteGSPixMap(map);
}

TEST(Graphics, PixelMapsAreMadeOnlyOfAUsableSizeAndTypeAndAreCounted)
{
    // The count covers the whole process, so it is compared with its value at the start and not
    // with zero.
    const int64_t live = standin::LivePixMaps();
    EXPECT_EQ(GXCreateGSPixMap(0, 5, 72, 72, kGSPixelTypeRGBA), nullptr);
    EXPECT_EQ(GXCreateGSPixMap(5, 5, 72, 72, 7), nullptr);
    // The failure set here is used up by one call: the next creation fails and the one after it
    // succeeds.
    standin::FailGXCall(standin::GXCall::CreatePixMap);
    EXPECT_EQ(GXCreateGSPixMap(5, 5, 72, 72, kGSPixelTypeRGBA), nullptr);
    GSPixMapHandle map = GXCreateGSPixMap(3, 2, 96, 120, kGSPixelTypeRGBA);
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(standin::LivePixMaps(), live + 1);
    // Three pixels of four bytes, without padding at the end of a row.
    EXPECT_EQ(GXGetGSPixMapRowBytes(map), 12);
    int32_t horizontal = 0;
    int32_t vertical = 0;
    GXGetGSPixMapDPI(map, &horizontal, &vertical);
    EXPECT_EQ(horizontal, 96);
    EXPECT_EQ(vertical, 120);
    EXPECT_EQ(PixelsOf(map), Bytes(24, 0)) << "a new map is transparent black";
    GXDeleteGSPixMap(map);
    // Deleting null is allowed and must not lower the count.
    GXDeleteGSPixMap(nullptr);
    EXPECT_EQ(standin::LivePixMaps(), live);
}

// Needs a suite of its own, because GoogleTest does not let TEST and TEST_F share a suite name and
// the tests named Graphics use no fixture.
class GraphicsFiles : public testsupport::HostFixture {};

// The files the stand-in tells written, each with its size.
class PictureWrites : public standin::FileWriteObserver {
public:
    void FileWritten(const standin::FileWrite& write) override
    {
        told.push_back(write.path + ": " + std::to_string(write.size));
    }

    std::vector<std::string> told;

private:
    // Comes after told so that it is destroyed first, while the list still exists.
    testsupport::ScopedInstall<&standin::InstallFileWriteObserver> installed_{this};
};

// A picture written is told as the module's file, with its size; one that could not be written is not.
TEST_F(GraphicsFiles, PicturesAreWrittenToFilesTheyCanBeReadFrom)
{
    // Opaque, because the file is written at 24 bits: with translucent pixels the picture read
    // back could not equal the original.
    GSPixMapHandle map = Pattern(3, 3, false);
    GX::Image picture(map);
    GXDeleteGSPixMap(map);
    const FTM::TypeID bmp = FTM::FileTypeManager::SearchForMime("image/bmp");
    PictureWrites writes;

    ASSERT_EQ(picture.WriteToFile(IO::Location("C:\\picture.bmp"), bmp, GX::ImageSaveOptions(24)), 0);
    EXPECT_EQ(writes.told, std::vector<std::string>{"C:\\picture.bmp: " +
                                                    std::to_string(std::filesystem::file_size(root_ / "drive_c" /
                                                                                              "picture.bmp"))});
    // Reads the file without the library under test, so the bytes decoded below are those that lie
    // on the disk.
    std::ifstream in(root_ / "drive_c" / "picture.bmp", std::ios::binary);
    Handle written(Bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()});
    EXPECT_EQ(GX::ImageBase::GetType(written.Get()), bmp);
    EXPECT_EQ(PixelsOf(GX::Image(written.Get(), bmp)), PixelsOf(picture));

    EXPECT_EQ(picture.WriteToFile(IO::Location("C:\\missing\\picture.bmp"), bmp, GX::ImageSaveOptions()),
              GX::kErrWrite);
    EXPECT_EQ(picture.WriteToFile(IO::Location(), bmp, GX::ImageSaveOptions()), GX::kErrWrite);
    // The location is usable, so the refusal comes from the failure set here; no file may be left
    // behind by it.
    standin::FailGXCall(standin::GXCall::WriteFile);
    EXPECT_EQ(picture.WriteToFile(IO::Location("C:\\again.bmp"), bmp, GX::ImageSaveOptions()), GX::kErrWrite);
    EXPECT_FALSE(std::filesystem::exists(root_ / "drive_c" / "again.bmp"));
    EXPECT_EQ(writes.told.size(), 1u) << "a write that failed is told";
    // An empty image is refused as such, with an error different from that of a failed write.
    EXPECT_EQ(GX::Image().WriteToFile(IO::Location("C:\\empty.png"), 0, GX::ImageSaveOptions()), GX::kErrEmptyImage);
}

TEST(Graphics, TheImagesAndIconsOfAModulesResourcesDecode)
{
    GSPixMapHandle map = Pattern(3, 2);
    GX::Image picture(map);
    GXDeleteGSPixMap(map);
    // Builds a resource as the reader expects it: four bytes of length, low byte first, then the
    // picture. The length is passed separately so that a case can claim a wrong one.
    auto withLength = [](const Bytes& bytes, uint32_t length) {
        Bytes data(4 + bytes.size(), 0);
        Put32(data, 0, length);
        std::copy(bytes.begin(), bytes.end(), data.begin() + 4);
        return data;
    };
    const Bytes png = Encoded(picture, "image/png", 32);
    const Bytes bmp = Encoded(picture, "image/bmp", 32);
    // The third entry claims one byte more than follows it; the reader has to give an empty image
    // instead of reading past the end.
    std::vector<Bytes> data = {withLength(png, static_cast<uint32_t>(png.size())),
                               withLength(bmp, static_cast<uint32_t>(bmp.size())),
                               withLength(png, static_cast<uint32_t>(png.size() + 1))};
    // The entries point into data, which must therefore stay unchanged while the table is
    // registered.
    const standin::Resource resources[] = {
        {0x47424D50, 5, data[0].data(), static_cast<uint32_t>(data[0].size())},  // "GBMP"
        {0x4749434E, 6, data[1].data(), static_cast<uint32_t>(data[1].size())},  // "GICN"
        {0x47424D50, 7, data[2].data(), static_cast<uint32_t>(data[2].size())},
    };
    const standin::ResourceTable table = {resources, 3};
    // The address of a local serves as the module's handle; it only has to differ from those of
    // other modules.
    int anchor = 0;
    auto module = reinterpret_cast<HMODULE>(&anchor);
    standin::RegisterResources(module, &table);

    GX::Image image = standin::ReadResourceImage(DG::Image(module, 5));
    EXPECT_EQ(image.GetWidth(), 3u);
    EXPECT_EQ(PixelsOf(image), PixelsOf(picture));
    EXPECT_EQ(standin::ReadResourceIcon(DG::Icon(module, 6)).GetHeight(), 2u);
    // The type counts together with the number: 5 exists, but only as an image.
    EXPECT_TRUE(standin::ReadResourceIcon(DG::Icon(module, 5)).IsEmpty()) << "an image is no icon";
    EXPECT_TRUE(standin::ReadResourceImage(DG::Image(module, 7)).IsEmpty()) << "a length beyond the data";
    EXPECT_TRUE(standin::ReadResourceImage(DG::Image(module, 8)).IsEmpty());
    EXPECT_TRUE(standin::ReadResourceImage(DG::Image()).IsEmpty());
    // The table and its data are locals of this test, so the module gets a null table before they
    // go.
    standin::RegisterResources(module, nullptr);
}

}  // namespace
}  // namespace graphicstest
