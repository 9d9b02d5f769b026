/*
 * Checks how an image passes between its forms: a resource id, encoded bytes, a decoded picture
 * and a pixel map. Most test pictures begin in Pattern as generated pixels, which Encoded turns
 * into file bytes that other images then decode. BytesOf makes memory blocks comparable by
 * content. The fixture notes how many pixel maps are live before a test body and compares again
 * after it, so a test fails when an image leaks a map or frees one too many.
 */
#include "framework/runtime/Image.h"

#include "tests/support/RuntimeTesting.h"
#include "framework/foundation/DataFile.h"
#include "framework/foundation/MemoryBlock.h"
#include "standin/libs/Images.h"
#include "host/acapi/Module.h"
#include "host/gx/Image.h"
#include "host/gx/PixMap.h"
#include "host/io/FileTypeManager.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {

using morvaine::Image;
using morvaine::MemoryBlock;
using morvaine::PanelRect;
using morvaine::String;
using Bytes = std::vector<unsigned char>;

FTM::TypeID TypeOf(const char* mime) { return FTM::FileTypeManager::SearchForMime(mime); }

// A pixel map of the size, every pixel a shade of its own.
GSPixMapHandle Pattern(int32_t width, int32_t height)
{
    // The 72 by 72 resolution is what the resolution tests expect to read before they change
    // anything.
    GSPixMapHandle map = GXCreateGSPixMap(width, height, 72, 72, kGSPixelTypeRGBA);
    auto* pixels = static_cast<unsigned char*>(GXGetGSPixMapBaseAddr(map));
    // Byte 0 holds the low part of the pixel's number and byte 1 the next part, so pixel 300 gets
    // 44 and 1. Numbers stay distinct up to 65536 pixels, well above the 20000 of the largest
    // picture here. The index runs straight through the map, which takes rows to follow one
    // another without padding.
    for (int32_t i = 0; i < width * height; ++i) {
        pixels[4 * i] = static_cast<unsigned char>(i);
        pixels[4 * i + 1] = static_cast<unsigned char>(i / 256);
        pixels[4 * i + 3] = 255;
    }
    return map;
}

// The picture of the size encoded in the type.
MemoryBlock Encoded(int32_t width, int32_t height, const char* mime)
{
    // The image takes over the pixel map and frees it at the end of this function; nothing else
    // here releases it, and TearDown would count it as live.
    Image image(Pattern(width, height));
    // Returned by value, so the bytes outlive the local image.
    return image.GetEncodedData(TypeOf(mime));
}

Bytes BytesOf(const MemoryBlock& block)
{
    // The size is tested first so that the handle of a block without bytes is not dereferenced.
    if (block.GetSize() == 0)
        return {};
    // A handle points to the pointer to the data, hence the one dereference before the cast.
    auto* first = reinterpret_cast<const unsigned char*>(*block.GetHandle());
    return Bytes(first, first + block.GetSize());
}

class Images : public testsupport::RuntimeFixture {
protected:
    void SetUp() override
    {
        RuntimeFixture::SetUp();
        // Read after the base fixture is set up, so maps that it may have made belong to the
        // baseline.
        livePixMaps_ = standin::LivePixMaps();
    }
    void TearDown() override
    {
        // The test body has returned by now and its local images are destroyed, so a map still
        // counted here has no owner left. The comparison comes before the base fixture is torn
        // down, matching the order in SetUp.
        EXPECT_EQ(standin::LivePixMaps(), livePixMaps_) << "every pixel map freed";
        RuntimeFixture::TearDown();
    }

    int64_t livePixMaps_ = 0;
};

TEST_F(Images, AnImageOfAResourceIdAloneHasNothingToEncodeOrWrite)
{
    Image image(32501);
    // The id alone makes an image non-empty, while HasPicture asks for decoded pixels. Code that
    // needs pixels must therefore test HasPicture and not IsEmpty.
    EXPECT_FALSE(image.IsEmpty());
    EXPECT_FALSE(image.HasPicture());
    EXPECT_EQ(image.GetEncodedData().GetSize(), 0);
    EXPECT_EQ(image.GetPixMap(), nullptr);
    morvaine::DataFile file(String("C:\\icon.png"), morvaine::DataFile::kDefaultMode, false);
    EXPECT_FALSE(image.WriteToFile(file));
    EXPECT_EQ(image.GetBounds(), PanelRect());
    EXPECT_FALSE(image.Stretch(PanelRect(0, 0, 10, 10), true));
    EXPECT_EQ(image.ToDGPicture(), nullptr);

    // The id is looked up in the add-on's own resource module; an image without an id converts to
    // an empty host image or icon.
    EXPECT_EQ(image.ToDGImage(), DG::Image(ACAPI_GetOwnResModule(), 32501));
    EXPECT_EQ(image.ToDGIcon(), DG::Icon(ACAPI_GetOwnResModule(), 32501));
    EXPECT_TRUE(Image().ToDGImage().IsEmpty());
    EXPECT_TRUE(Image().ToDGIcon().IsEmpty());
    EXPECT_TRUE(Image().IsEmpty());
    // The way back keeps the id, here even with a null module.
    EXPECT_EQ(Image(DG::Image(nullptr, 12)).GetResourceId(), 12);
    EXPECT_EQ(Image(DG::Icon(nullptr, 13)).GetResourceId(), 13);
}

TEST_F(Images, APictureStretchedWithKeptProportionsFillsTheLargestPartOfTheTargetThatFits)
{
    MemoryBlock data = Encoded(200, 100, "image/png");
    struct Case {
        const char* name;
        PanelRect target;
        bool keep;
        PanelRect bounds;
    };
    // With kept proportions the smaller of the two scales wins. For 200 by 100 in a 50 by 50 box
    // the scales are 0.25 and 0.5, so the result is 50 by 25; in the 40 by 400 box they are 0.2
    // and 4, giving 40 by 20. A reversed box counts by its extent, and the result starts at the
    // origin.
    const Case cases[] = {
        {"wide picture, square box", PanelRect(0, 0, 50, 50), true, PanelRect(0, 0, 50, 25)},
        {"box given right to left", PanelRect(50, 0, 0, 50), true, PanelRect(0, 0, 50, 25)},
        {"tall box", PanelRect(0, 0, 40, 400), true, PanelRect(0, 0, 40, 20)},
        {"proportions not kept", PanelRect(0, 0, 50, 50), false, PanelRect(0, 0, 50, 50)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Stretch changes the image itself, so each case decodes the picture afresh.
        Image image(data);
        ASSERT_EQ(image.GetBounds(), PanelRect(0, 0, 200, 100));
        EXPECT_TRUE(image.Stretch(c.target, c.keep));
        EXPECT_EQ(image.GetBounds(), c.bounds);
        EXPECT_EQ(image.GetEncodedData().GetSize() > 0, true) << "the scaled picture encodes anew";
        // Bytes kept from before the stretch would still describe the 200 by 100 picture.
        EXPECT_NE(BytesOf(image.GetEncodedData()), BytesOf(data));
    }
}

TEST_F(Images, BytesThatDecodeToNothingStayAsTheEncodedData)
{
    MemoryBlock png = Encoded(4, 4, "image/png");
    Bytes damaged = BytesOf(png);
    // Twenty bytes keep the PNG signature and the start of the header chunk, so the data still
    // look like a PNG but cannot be decoded.
    damaged.resize(20);
    struct Case {
        const char* name;
        Bytes bytes;
    };
    for (const Case& c : {Case{"text", Bytes{'t', 'e', 'x', 't'}}, Case{"a damaged PNG", damaged}}) {
        SCOPED_TRACE(c.name);
        Image image(MemoryBlock(c.bytes.data(), static_cast<GSSize>(c.bytes.size())));
        // Bytes alone do not count as content: the image reports itself empty although it gives
        // the same bytes back below.
        EXPECT_TRUE(image.IsEmpty());
        EXPECT_FALSE(image.HasPicture());
        EXPECT_EQ(image.GetBounds(), PanelRect());
        EXPECT_EQ(BytesOf(image.GetEncodedData()), c.bytes);
        EXPECT_EQ(image.GetPixMap(), nullptr);
        EXPECT_FALSE(image.Stretch(PanelRect(0, 0, 10, 10), true));
        EXPECT_EQ(image.GetHorizontalDPI(), 0);
    }
    // Braces are needed here; with parentheses the line would declare a function.
    Image none{MemoryBlock()};
    EXPECT_TRUE(none.IsEmpty());
    EXPECT_EQ(none.GetEncodedData().GetSize(), 0);
}

TEST_F(Images, EncodedDataAreMadeOnceAndKeptWhateverTypeIsAskedForLater)
{
    Image image(Pattern(3, 3));
    EXPECT_EQ(image.GetBounds(), PanelRect(0, 0, 3, 3));
    // The first request settles the type. The PNG and untyped requests that follow get these same
    // BMP bytes, so a caller who needs a certain type must be the first to ask.
    const Bytes bmp = BytesOf(image.GetEncodedData(TypeOf("image/bmp")));
    ASSERT_FALSE(bmp.empty());
    EXPECT_EQ(bmp[0], 'B');
    EXPECT_EQ(BytesOf(image.GetEncodedData(TypeOf("image/png"))), bmp);
    EXPECT_EQ(BytesOf(image.GetEncodedData()), bmp);

    // A picture made from a pixel map has no type of its own; a negative type is the host's default.
    Image other(Pattern(2, 2));
    const Bytes png = BytesOf(other.GetEncodedData(-5));
    // Stops the test before the index below could run past a short result.
    ASSERT_GT(png.size(), 8u);
    // A PNG begins with a non-letter byte, so its name starts at index 1, whereas a BMP has its
    // 'B' at index 0.
    EXPECT_EQ(png[1], 'P');

    // Decoded data are answered as they came.
    MemoryBlock given = Encoded(5, 5, "image/bmp");
    Image decoded(given);
    EXPECT_EQ(BytesOf(decoded.GetEncodedData(TypeOf("image/png"))), BytesOf(given));
}

TEST_F(Images, BlocksAreTakenOverOrCopied)
{
    MemoryBlock block = Encoded(2, 3, "image/png");
    const Bytes bytes = BytesOf(block);
    // The copy has to be made before the block is handed over, because taking it leaves the block
    // empty.
    Image copied(block, false);
    EXPECT_EQ(BytesOf(block), bytes);
    Image taken(block, true);
    EXPECT_EQ(block.GetSize(), 0) << "the block gave up its handle";
    EXPECT_EQ(BytesOf(taken.GetEncodedData()), bytes);
    EXPECT_EQ(taken.GetBounds(), PanelRect(0, 0, 2, 3));
    EXPECT_EQ(copied.GetBounds(), PanelRect(0, 0, 2, 3));
}

TEST_F(Images, ACopyHasItsOwnPictureAndDataButNoPixelMap)
{
    Image original(Encoded(6, 4, "image/png"));
    GSPixMapHandle map = original.GetPixMap();
    ASSERT_NE(map, nullptr);
    // The image owns the map it hands out, so the caller must not free it.
    EXPECT_EQ(original.GetPixMap(), map) << "made once and kept";

    Image copy(original);
    EXPECT_EQ(BytesOf(copy.GetEncodedData()), BytesOf(original.GetEncodedData()));
    EXPECT_EQ(copy.GetBounds(), original.GetBounds());
    // The copy makes a map of its own on request. With a shared handle, one image would free the
    // map while the other still held it.
    EXPECT_NE(copy.GetPixMap(), map);
    std::unique_ptr<Image> clone(copy.Clone());
    EXPECT_EQ(clone->GetBounds(), original.GetBounds());

    // Starts with a resource id, to show that assignment replaces the id as well as the picture.
    Image assigned(7);
    assigned = original;
    EXPECT_EQ(assigned.GetResourceId(), 0);
    EXPECT_TRUE(assigned.HasPicture());
    // Self-assignment must not release the picture before it has been copied.
    assigned = assigned;
    EXPECT_EQ(assigned.GetBounds(), PanelRect(0, 0, 6, 4));

    // Its own pixel map or data handed back to it stay.
    original.SetPixMap(original.GetPixMap());
    EXPECT_EQ(original.GetBounds(), PanelRect(0, 0, 6, 4));
    assigned.SetEncodedData(assigned.GetEncodedData().GetHandle());
    EXPECT_EQ(assigned.GetBounds(), PanelRect(0, 0, 6, 4));

    original.Clear();
    EXPECT_TRUE(original.IsEmpty());
    EXPECT_EQ(copy.GetBounds(), PanelRect(0, 0, 6, 4));
}

TEST_F(Images, AFailedStretchLeavesTheImageAsItWas)
{
    Image image(Encoded(20, 10, "image/png"));
    const Bytes before = BytesOf(image.GetEncodedData());
    // The two calls fail at different depths: the first before a new map exists, the second once
    // it has been created and has to be freed again.
    for (standin::GXCall call : {standin::GXCall::CreatePixMap, standin::GXCall::StretchPixMap}) {
        // Makes the image's own map beforehand, so the count below includes it and the failure set
        // up next is left for Stretch.
        image.GetPixMap();
        const int64_t live = standin::LivePixMaps();
        standin::FailGXCall(call);
        EXPECT_FALSE(image.Stretch(PanelRect(0, 0, 10, 10), true));
        EXPECT_EQ(standin::LivePixMaps(), live) << "the new pixel map went";
        EXPECT_EQ(image.GetBounds(), PanelRect(0, 0, 20, 10));
        EXPECT_EQ(BytesOf(image.GetEncodedData()), before);
    }
    // Left and right are both 5, so the target has no width.
    EXPECT_FALSE(image.Stretch(PanelRect(5, 5, 5, 20), false)) << "an empty target";
}

TEST_F(Images, PicturesAreWrittenInTheirOwnTypeOrInTheTypeOfAMimeType)
{
    Image image(Encoded(7, 5, "image/bmp"));
    morvaine::DataFile own(String("C:\\own.bmp"), morvaine::DataFile::kDefaultMode, false);
    ASSERT_TRUE(image.WriteToFile(own));
    morvaine::DataFile mime(String("C:\\other.png"), morvaine::DataFile::kDefaultMode, false);
    ASSERT_TRUE(image.WriteToFile(mime, String("image/png"), 24));
    // An unknown MIME type is refused before the file suffers: the PNG written above is still read
    // back from it below.
    EXPECT_FALSE(image.WriteToFile(mime, String("image/x-unknown"), 24));

    morvaine::DataFile readOwn(String("C:\\own.bmp"), morvaine::DataFile::kReadMode, false);
    Image fromBmp(readOwn);
    EXPECT_EQ(fromBmp.GetBounds(), PanelRect(0, 0, 7, 5));
    EXPECT_EQ(BytesOf(fromBmp.GetEncodedData())[0], 'B');
    morvaine::DataFile readOther(String("C:\\other.png"), morvaine::DataFile::kReadMode, false);
    Image fromPng(readOther);
    EXPECT_EQ(fromPng.GetBounds(), PanelRect(0, 0, 7, 5));
    EXPECT_EQ(BytesOf(fromPng.GetEncodedData())[1], 'P');

    // The folder was not created by the test, so the write has to report failure.
    EXPECT_FALSE(image.WriteToFile(morvaine::DataFile(String("C:\\no\\such.bmp"), morvaine::DataFile::kDefaultMode,
                                                      false)));
    morvaine::DataFile empty(String("C:\\empty.bmp"), morvaine::DataFile::kDefaultMode, true);
    EXPECT_TRUE(Image(empty).IsEmpty());
}

TEST_F(Images, TheResolutionIsSetForOneDirectionOrBoth)
{
    Image image(Pattern(2, 2));
    EXPECT_EQ(image.GetHorizontalDPI(), 72);
    // The second argument says whether the other direction follows. Here false leaves the vertical
    // value at 72; true further down replaces the 150 with 300 as well.
    image.SetHorizontalDPI(150, false);
    EXPECT_EQ(image.GetHorizontalDPI(), 150);
    EXPECT_EQ(image.GetVerticalDPI(), 72);
    image.SetVerticalDPI(300, true);
    EXPECT_EQ(image.GetHorizontalDPI(), 300);
    EXPECT_EQ(image.GetVerticalDPI(), 300);
    image.SetVerticalDPI(96, false);
    EXPECT_EQ(image.GetHorizontalDPI(), 300);
    EXPECT_EQ(image.GetVerticalDPI(), 96);

    Image none(5);
    // Without a picture there is nothing to carry a resolution, so the call has no effect and the
    // value stays 0.
    none.SetHorizontalDPI(150, true);
    EXPECT_EQ(none.GetHorizontalDPI(), 0);
}

// The encoded bytes and the pixel map made before a new resolution would keep the old one.
TEST_F(Images, TheFormsMadeBeforeANewResolutionAreMadeAgain)
{
    MemoryBlock png = Encoded(2, 2, "image/png");
    Image image(png);
    ASSERT_EQ(image.GetHorizontalDPI(), 72);
    // Forces the pixel map into being; together with the bytes given at construction, both derived
    // forms now exist at 72.
    ASSERT_NE(image.GetPixMap(), nullptr);
    image.SetHorizontalDPI(300, true);

    MemoryBlock encoded(image.GetEncodedData());
    // Decoding the bytes again proves that the resolution is in the data and not merely in the
    // image object.
    Image decoded(encoded);
    EXPECT_EQ(decoded.GetHorizontalDPI(), 300);
    EXPECT_EQ(decoded.GetVerticalDPI(), 300);
    int32_t horizontal = 0;
    int32_t vertical = 0;
    GXGetGSPixMapDPI(image.GetPixMap(), &horizontal, &vertical);
    EXPECT_EQ(horizontal, 300);
    EXPECT_EQ(vertical, 300);

    // The bytes were made anew just above, so this change has to discard them a second time.
    image.SetVerticalDPI(150, false);
    EXPECT_EQ(Image(MemoryBlock(image.GetEncodedData())).GetVerticalDPI(), 150);
}

TEST_F(Images, AHostPictureIsDecodedFromTheEncodedData)
{
    // The image starts from pixels with no encoded bytes, so the conversion has to encode them
    // first.
    Image image(Pattern(4, 2));
    std::unique_ptr<DG::Picture> picture = image.ToDGPicture();
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->GetWidth(), 4u);
    EXPECT_EQ(picture->GetHeight(), 2u);
    EXPECT_GT(image.GetEncodedData().GetSize(), 0) << "the data it was decoded from are kept";
}

}  // namespace
