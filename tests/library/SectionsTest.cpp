// The sections of a parametric part: loaded in code order, the ones the host cannot give left out, texts
// as the host gives them, the parameter definitions made afresh from the parameters, replacing and
// removing sections, scripts as text, the preview and picture images, the VALUES lists and the details.
#include "tests/library/LibraryTesting.h"
#include "framework/library/ComponentResourceMemo.h"
#include "framework/library/ComponentVuve.h"
#include "framework/library/Library.h"
#include "framework/library/ObjectSource.h"
#include "framework/library/ParametricSource.h"
#include "framework/runtime/Image.h"
#include "framework/foundation/HostMemory.h"
#include "framework/foundation/MemoryBlock.h"
#include "standin/libs/MemoryControl.h"
#include "standin/sim/Library.h"
#include "standin/sim/PartParameters.h"
#include "host/acapi/Errors.h"
#include "host/acapi/Library.h"
#include "host/gs/Memory.h"
#include "host/gx/Image.h"
#include "host/gx/PixMap.h"
#include "host/io/FileTypeManager.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace sectionstest {

using morvaine::ComponentResourceMemo;
using morvaine::ComponentVuve;
using morvaine::ParametricSource;
using sim::Family;


// Copies the block by its size, not up to the first zero byte, so zeros inside and at the end take
// part in the comparisons. A null handle gives the same empty string as an empty block.
std::string BytesOf(GSConstHandle handle)
{
    return handle != nullptr ? std::string(*handle, static_cast<size_t>(BMGetHandleSize(handle))) : std::string();
}

// A picture of 5 by 3 pixels encoded in the MIME type.
std::vector<uint8_t> EncodedPicture(const char* mime)
{
    GSPixMapHandle map = GXCreateGSPixMap(5, 3, 72, 72, kGSPixelTypeRGBA);
    auto* pixels = static_cast<unsigned char*>(GXGetGSPixMapBaseAddr(map));
    // The map is filled as one run of 60 bytes, 5 * 4 for each of 3 rows. Every fourth byte is an
    // opaque alpha; the others climb from 30 to 204 (i = 58), so none overflows a byte.
    for (int i = 0; i < 5 * 3 * 4; ++i)
        pixels[i] = static_cast<unsigned char>(i % 4 == 3 ? 255 : 30 + 3 * i);
    GX::Image image(map);
    GXDeleteGSPixMap(map);
    GSHandle data = nullptr;
    image.ToEncodedData(FTM::FileTypeManager::SearchForMime(mime), GX::ImageSaveOptions(24), &data);
    // The bytes are copied out before the handle is killed, so the caller owns plain data and no
    // host block stays behind.
    std::vector<uint8_t> bytes(*data, *data + BMGetHandleSize(data));
    BMKillHandle(&data);
    return bytes;
}

// Gives the tests a host library whose first part, index 1, is a chair with script, comment and
// picture sections and two parameters. Tests that need another state change that part before a
// source first uses it, because a source loads its sections at the first use.
class PartSections : public librarytest::LibraryFixture {
protected:
    void SetUp() override
    {
        LibraryFixture::SetUp();
        sim::LibraryPart chair = librarytest::MakePart(4, "Chair");
        // Only flag0 is raised; the details test relies on flag2 still reading as false.
        chair.details.flag0 = 1;
        chair.parameters = {sim::RealParameter("A", 0.6, 2), sim::TextParameter("mat", "Wood")};
        chair.SetText(acapi::kSectParameterScript, "VALUES \"mat\" \"Wood\", \"Steel\", \"Glass\"");
        chair.SetText(acapi::kSectComment, "A chair");
        chair.SetText(acapi::kSectMasterScript, "! master");
        chair.SetBytes(acapi::kSectPicture, EncodedPicture("image/png"));
        chair.SetText(acapi::FourCC("FMSC"), "! forward");
        host_.Library().AddPart(chair);
    }

    // Makes a new source on the chair at each call, with nothing loaded yet, so a test can ask
    // again after changing how the host answers. A source of another kind would come back as null
    // from the cast.
    std::unique_ptr<ParametricSource> Chair()
    {
        std::unique_ptr<morvaine::ComponentSource> source = TheLibrary().GetSource(ComponentVuve(1, 4, nullptr));
        return std::unique_ptr<ParametricSource>(dynamic_cast<ParametricSource*>(source.release()));
    }

    // Walks the sections by index and keeps only the codes. GetSectionCount comes first and starts
    // the loading if the source has not read its sections; the data each GetSection returns are
    // dropped at once.
    static std::vector<uint32_t> Codes(ComponentResourceMemo& memo)
    {
        std::vector<uint32_t> codes;
        for (uint32_t i = 0; i < memo.GetSectionCount(); ++i) {
            uint32_t code = 0;
            memo.GetSection(i, code);
            codes.push_back(code);
        }
        return codes;
    }
};

TEST_F(PartSections, SectionsFollowTheNumericOrderOfTheirCodes)
{
    std::unique_ptr<ParametricSource> chair = Chair();
    ASSERT_NE(chair, nullptr);
    // The codes compare with their first letter as the highest byte: '1' < 'C' < 'F' < 'P' < 'V',
    // and PARD goes before PICT by its second letter. SetUp sets no PARD section; that entry
    // stands for the part's parameters.
    EXPECT_EQ(Codes(*chair), (std::vector<uint32_t>{acapi::FourCC("1DSC"), acapi::FourCC("CTXT"), acapi::FourCC("FMSC"), acapi::FourCC("PARD"),
                                                    acapi::FourCC("PICT"), acapi::FourCC("VLSC")}));
    uint32_t code = 0;
    // Six sections take the indexes 0 to 5, so 6 is the first index that gives nothing.
    EXPECT_FALSE(chair->GetSection(6, code)) << "past the end";
    EXPECT_EQ(host_.CountCalls(Family::LibPart, acapi::kGetLibPartSectionList), 1u) << "loaded once";
}

TEST_F(PartSections, ASectionTheHostCannotGiveIsLeftOutAndTextOnlyInBytesIsKept)
{
    sim::LibraryPart& part = *host_.Library().GetPart(1);
    // Set before the source is first used, since the sections are read only then and a later
    // change would not be seen.
    part.FindSection(acapi::FourCC("FMSC"))->unavailable = true;
    // Bytes that are not the text in the system code page: the host gives no text for them.
    part.SetBytes(acapi::kSect3DScript, {'B', 'L', 'O', 'C', 'K', 0, 'x'}, "");
    std::unique_ptr<ParametricSource> chair = Chair();
    EXPECT_EQ(Codes(*chair), (std::vector<uint32_t>{acapi::FourCC("1DSC"), acapi::FourCC("3DSC"), acapi::FourCC("CTXT"), acapi::FourCC("PARD"),
                                                    acapi::FourCC("PICT"), acapi::FourCC("VLSC")}));
    // The length 7 is given because a plain literal would end at the zero byte and lose the 'x'.
    // The text below stops at that zero and gives the first five bytes only.
    EXPECT_EQ(BytesOf(chair->GetSectionHandle(acapi::kSect3DScript).Get()), std::string("BLOCK\0x", 7));
    EXPECT_EQ(chair->Get3DScript(), "BLOCK");
    // A text the host gives becomes the held text with a zero byte.
    EXPECT_EQ(BytesOf(chair->GetSectionHandle(acapi::kSectMasterScript).Get()), std::string("! master\0", 9));

    // Any other refusal stops the loading, keeping nothing.
    host_.FailCall(Family::LibPart, acapi::kGetLibPartSection, acapi::kErrGeneral);
    // A second source is needed here: the first already holds its sections and would not ask the
    // host again.
    std::unique_ptr<ParametricSource> partly = Chair();
    EXPECT_FALSE(partly->LoadSections());
    // The held list is looked at directly, because GetSectionCount could start a new reading and
    // hide what the refused one left.
    EXPECT_TRUE(partly->GetSectionList().IsEmpty());
}

// A reading of the sections the host stops part way keeps nothing: the next use reads them all, and a
// save never takes the sections read before the refusal for all of them.
TEST_F(PartSections, ASectionReadRefusedPartWayIsReadWholeAtTheNextUse)
{
    sim::LibraryPart stool = librarytest::MakePart(4, "Stool");
    stool.SetText(acapi::kSectMasterScript, "! master");
    stool.SetText(acapi::kSect2DScript, "RECT2 0, 0, A, B");
    stool.SetText(acapi::kSect3DScript, "BLOCK A, B, 1");
    const int32_t index = host_.Library().AddPart(stool);
    // The host refuses the second section it is asked for, once.
    int reads = 0;
    // The present handler is captured in give before the new one takes its place, so the wrapper
    // passes calls on to it and not to itself. The first call is answered, the second refused, and
    // those from the third on answered again.
    host_.SetHandler(Family::LibPart, acapi::kGetLibPartSection,
                     [&reads, give = host_.GetHandler(Family::LibPart, acapi::kGetLibPartSection)](
                         void* par1, void* par2, void* par3, void* par4) {
                         return ++reads == 2 ? acapi::kErrGeneral : give(par1, par2, par3, par4);
                     });
    auto source = [&] {
        std::unique_ptr<morvaine::ComponentSource> read = TheLibrary().GetSource(ComponentVuve(index, 4, nullptr));
        return std::unique_ptr<ParametricSource>(dynamic_cast<ParametricSource*>(read.release()));
    };

    std::unique_ptr<ParametricSource> part = source();
    ASSERT_NE(part, nullptr);
    // This first use meets the refusal, so the order of these lines matters. One section had
    // already been given, yet nothing is held; the next getter reads them all again, and the
    // master script is there when asked for a second time.
    EXPECT_EQ(part->GetMasterScript(), "") << "nothing of a refused reading is kept";
    EXPECT_EQ(part->Get2DScript(), "RECT2 0, 0, A, B");
    EXPECT_EQ(part->Get3DScript(), "BLOCK A, B, 1");
    EXPECT_EQ(part->GetMasterScript(), "! master");
    // Three and not four: the section given before the refusal is not added twice.
    EXPECT_EQ(part->GetSectionCount(), 3u);

    // A part of unknown sections takes no new one, and saves nothing, while the host refuses them.
    std::unique_ptr<ParametricSource> refused = source();
    // The refusal must last, because each use of a source without its sections tries the reading
    // again: setting the script, counting and saving all meet it.
    host_.FailCall(Family::LibPart, acapi::kGetLibPartSection, acapi::kErrGeneral, sim::Host::kAlways);
    // The new script is not taken: held alone, it would pass for the part's whole set of sections.
    refused->Set2DScript("RECT2 0, 0, 1, 1");
    EXPECT_EQ(refused->GetSectionCount(), 0u);
    EXPECT_FALSE(TheLibrary().SavePart(*refused));
    host_.ClearFaults();
    EXPECT_EQ(host_.CountCalls(Family::LibPart, acapi::kUpdateLibPartSection), 0u);
    EXPECT_EQ(host_.Library().GetPart(index)->FindSection(acapi::kSect2DScript)->text, "RECT2 0, 0, A, B");
    EXPECT_EQ(refused->GetSectionCount(), 3u) << "read whole once the host gives them";
}

TEST_F(PartSections, TheParameterDefinitionsAreMadeAfreshOnEveryRequest)
{
    // Counted before any source exists and compared after the inner scope has released the source
    // and the definitions it handed out, so a block left behind shows as a difference.
    const int64_t blocks = standin::LiveMemoryBlocks();
    {
        std::unique_ptr<ParametricSource> chair = Chair();
        ComponentResourceMemo::SectionData first = chair->GetSectionHandle(acapi::kSectParamDef);
        ComponentResourceMemo::SectionData second = chair->GetSectionHandle(acapi::kSectParamDef);
        ASSERT_TRUE(first);
        ASSERT_TRUE(second);
        EXPECT_TRUE(first.IsOwned());
        // Both definitions are still alive here, so different addresses do mean different blocks;
        // had the first been released, the second could have taken its place.
        EXPECT_NE(first.Get(), second.Get());
        std::optional<sim::PartParameters> parameters = sim::ReadParameterHandle(first.Get());
        ASSERT_TRUE(parameters);
        ASSERT_EQ(parameters->size(), 2u);
        EXPECT_EQ((*parameters)[1].GetText(), "Wood");
        // The list names this section, as the codes show, but holds a null handle for it: stored
        // bytes would go stale as soon as a parameter changed.
        EXPECT_EQ(chair->GetSectionList().GetHandle(acapi::kSectParamDef), nullptr) << "no bytes of its own";

        // The section to write back is the host's definition of the current parameters.
        chair->SetA(0.75);
        uint32_t code = 0;
        // Index 3 is PARD, after 1DSC, CTXT and FMSC. Asked for by index, the section comes as the
        // full definition, with A both as a field and as the first parameter; both must have moved
        // from 0.6 to 0.75.
        ComponentResourceMemo::SectionData definition = chair->GetSection(3, code);
        EXPECT_EQ(code, acapi::kSectParamDef);
        ASSERT_TRUE(definition);
        std::optional<sim::ParamDefinition> read =
            sim::ReadParamDefinition(reinterpret_cast<const uint8_t*>(*definition.Get()),
                                     static_cast<size_t>(BMGetHandleSize(definition.Get())));
        ASSERT_TRUE(read);
        EXPECT_DOUBLE_EQ(read->a, 0.75);
        EXPECT_DOUBLE_EQ(read->parameters[0].GetReal(), 0.75);
        // A held section is lent.
        ComponentResourceMemo::SectionData picture = chair->GetSection(4, code);
        EXPECT_FALSE(picture.IsOwned());
        EXPECT_EQ(picture.Get(), chair->GetSectionList().GetHandle(acapi::kSectPicture));
    }
    EXPECT_EQ(standin::LiveMemoryBlocks(), blocks);
}

TEST_F(PartSections, ScriptsReadAndWriteAsTextAndANullHandleRemovesASection)
{
    std::unique_ptr<ParametricSource> chair = Chair();
    EXPECT_EQ(chair->GetMasterScript(), "! master");
    EXPECT_EQ(chair->GetComment(), "A chair");
    EXPECT_EQ(chair->Get2DScript(), "");
    chair->Set2DScript("RECT2 0, 0, A, B");
    chair->SetInterfaceScript("UI_DIALOG \"Chair\"");
    EXPECT_EQ(chair->Get2DScript(), "RECT2 0, 0, A, B");
    EXPECT_EQ(chair->GetInterfaceScript(), "UI_DIALOG \"Chair\"");
    // The script's 16 characters and the closing zero make 17 bytes.
    EXPECT_EQ(BytesOf(chair->GetSectionHandle(acapi::kSect2DScript).Get()), std::string("RECT2 0, 0, A, B\0", 17));

    // Taken after the two new scripts went in: 6 loaded sections and 2 added make 8, and removing
    // the comment leaves 7.
    const uint32_t count = chair->GetSectionCount();
    chair->SetSectionHandle(acapi::kSectComment, nullptr);
    EXPECT_EQ(chair->GetSectionCount(), count - 1);
    EXPECT_EQ(chair->GetComment(), "");
    chair->SetSection(acapi::kSectComment, nullptr);
    EXPECT_EQ(chair->GetSectionCount(), count - 1) << "an absent section set to null changes nothing";
    // The result tells whether there was a section to remove: the comment is already gone, the 2D
    // script still there.
    EXPECT_FALSE(chair->RemoveSection(acapi::kSectComment));
    EXPECT_TRUE(chair->RemoveSection(acapi::kSect2DScript));

    // A copy holds sections of its own.
    std::unique_ptr<ParametricSource> copy(chair->Clone());
    copy->SetMasterScript("! copy");
    EXPECT_EQ(chair->GetMasterScript(), "! master");
    // The picture was changed in neither source, yet the handles differ: the copy duplicates every
    // held block at once, so removing one source's section cannot touch the other's.
    EXPECT_NE(copy->GetSectionList().GetHandle(acapi::kSectPicture), chair->GetSectionList().GetHandle(acapi::kSectPicture));
    EXPECT_EQ(copy->GetInterfaceScript(), "UI_DIALOG \"Chair\"");
}

TEST_F(PartSections, APreviewIsWrittenAsJpegAndReadBackAsPng)
{
    std::unique_ptr<ParametricSource> chair = Chair();
    EXPECT_EQ(chair->GetPreviewImage(), nullptr) << "no preview yet";

    // An image made from PNG data: the preview is JPEG all the same.
    const std::vector<uint8_t> png = EncodedPicture("image/png");
    morvaine::MemoryBlock data(png.data(), static_cast<GSSize>(png.size()));
    morvaine::Image picture(data);
    ASSERT_TRUE(picture.HasPicture());
    chair->SetPreviewImage(picture);
    const std::string preview = BytesOf(chair->GetSectionHandle(acapi::kSectPreview).Get());
    // "image/jpeg" and its zero take 11 bytes and the JPEG start marker FF D8 the next two. This
    // must stop the test when it fails, since bytes 11 and 12 are read below.
    ASSERT_GT(preview.size(), 13u);
    EXPECT_EQ(preview.substr(0, 11), std::string("image/jpeg\0", 11));
    EXPECT_EQ(static_cast<uint8_t>(preview[11]), 0xFF);
    EXPECT_EQ(static_cast<uint8_t>(preview[12]), 0xD8) << "JPEG data follow the type";

    std::unique_ptr<morvaine::Image> read = chair->GetPreviewImage();
    ASSERT_NE(read, nullptr);
    ASSERT_TRUE(read->HasPicture());
    // Only the size of 5 by 3 is compared: JPEG loses detail, so the pixels need not come back the
    // same.
    EXPECT_EQ(read->GetBounds().GetRight(), 5);
    EXPECT_EQ(read->GetBounds().GetBottom(), 3);
    const morvaine::MemoryBlock& encoded = read->GetEncodedData();
    ASSERT_GT(encoded.GetSize(), 8);
    // A PNG signature starts with a byte that is not a letter, so the name is read from the second
    // byte on.
    EXPECT_EQ(std::string(*encoded.GetHandle() + 1, 3), "PNG") << "decoded from the host's PNG";

    // Data the host cannot decode give no image.
    GSHandle broken = nullptr;
    morvaine::StringToHandle("image/jpeg", &broken);
    // Grown past the 11 bytes of the type, so there is something after it for the host to try to
    // decode.
    morvaine::ResizeHandle(&broken, 20);
    chair->SetSectionHandle(acapi::kSectPreview, broken);
    EXPECT_EQ(chair->GetPreviewImage(), nullptr);
}

TEST_F(PartSections, ThePictureIsReadAsOftenAsAskedAndStays)
{
    std::unique_ptr<ParametricSource> chair = Chair();
    // Counting loads the sections; the list read on the next line does not show them before that.
    ASSERT_GT(chair->GetSectionCount(), 0u);
    const GSHandle held = chair->GetSectionList().GetHandle(acapi::kSectPicture);
    std::unique_ptr<morvaine::Image> first = chair->GetPictureImage();
    std::unique_ptr<morvaine::Image> second = chair->GetPictureImage();
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(first.get(), second.get());
    EXPECT_TRUE(first->HasPicture());
    EXPECT_EQ(second->GetBounds().GetRight(), 5);
    // The same handle is still held after two readings, so making an image neither takes the
    // section's block away nor replaces it.
    EXPECT_EQ(chair->GetSectionList().GetHandle(acapi::kSectPicture), held);
    // The section is exactly as long as the encoded PNG: a picture has no type text before its
    // data, unlike a preview.
    EXPECT_EQ(BytesOf(held).size(), EncodedPicture("image/png").size());
    chair->RemoveSection(acapi::kSectPicture);
    EXPECT_EQ(chair->GetPictureImage(), nullptr);
}

TEST_F(PartSections, TheValueListsComeFromTheParameterScriptOnce)
{
    std::unique_ptr<ParametricSource> chair = Chair();
    // Asked for as "MAT" while the script says "mat": the name is matched without regard to case.
    // This call also makes the table that the last check finds unchanged.
    EXPECT_EQ(librarytest::FieldTexts(chair->GetValueLists("MAT")),
              (std::vector<std::string>{"Wood", "Steel", "Glass"}));
    EXPECT_EQ(chair->GetValueLists("legs"), nullptr);
    // The table is made once: a changed script is not read again.
    chair->SetParameterScript("VALUES \"mat\" \"Oak\"");
    // Still the three values of the first script; reading the new one would give "Oak" alone.
    EXPECT_EQ(librarytest::FieldTexts(chair->GetValueLists("mat")).size(), 3u);
}

TEST_F(PartSections, TheDetailsAreReadOnceFromAValidPart)
{
    std::unique_ptr<ParametricSource> chair = Chair();
    EXPECT_TRUE(chair->GetDetailsFlag0());
    EXPECT_FALSE(chair->GetDetailsFlag2());
    chair->SetDetailsFlag2(true);
    EXPECT_TRUE(chair->GetDetails().flag2 != 0);
    // Four uses of the details, the setter among them, cost one request to the host.
    EXPECT_EQ(host_.CountCalls(Family::LibPart, acapi::kGetLibPartDetails), 1u);
    std::unique_ptr<ParametricSource> copy(chair->Clone());
    // The host's part still has flag2 unset, so the true value can only have come from the details
    // copied with the source.
    EXPECT_TRUE(copy->GetDetailsFlag2());

    // A part still to be made has zero details and asks nothing.
    morvaine::ObjectSource made;
    EXPECT_FALSE(made.IsValid());
    EXPECT_FALSE(made.GetDetailsFlag0());
    // The count still stands at the chair's one request, so neither the copy nor the new part
    // asked the host.
    EXPECT_EQ(host_.CountCalls(Family::LibPart, acapi::kGetLibPartDetails), 1u);
    EXPECT_EQ(made.GetSectionCount(), 0u);
    EXPECT_EQ(made.GetMasterScript(), "");
}

}  // namespace sectionstest
