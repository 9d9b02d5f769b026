// The simulated host's library: finding and reading parts, their parameters, details and sections, the
// making and updating of parts, the library list requests, the conversion of preview images, the
// editing of an owner's parameters, and the library in the project file.
#include "host/acapi/Library.h"

#include "tests/support/HostFixture.h"
#include "standin/libs/MemoryControl.h"
#include "standin/sim/Elements.h"
#include "standin/sim/Library.h"
#include "standin/sim/PartParameters.h"
#include "standin/sim/Project.h"
#include "host/acapi/Api.h"
#include "host/acapi/Automation.h"
#include "host/acapi/Element.h"
#include "host/acapi/ElementMemo.h"
#include "host/acapi/Errors.h"
#include "host/acapi/Notify.h"
#include "host/acapi/Parameters.h"
#include "host/acapi/Requests.h"
#include "host/gs/Memory.h"
#include "host/gs/UniString.h"
#include "host/gx/Image.h"
#include "host/gx/PixMap.h"
#include "host/io/File.h"
#include "host/io/FileTypeManager.h"
#include "host/io/Folder.h"
#include "host/io/Location.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {

using sim::LibraryPart;

// Two braced GUIDs of 38 characters joined by a hyphen, 77 characters in all. The tests take the
// first half as the part's identity and the second as its revision.
constexpr const char* kChairId = "{11111111-2222-3333-4444-555555555555}-{66666666-7777-8888-9999-AAAAAAAAAAAA}";
// Differs from the chair's identifier in the first half as well as the second, so a comparison
// that ignores the revision still tells the two parts apart.
constexpr const char* kArmchairId = "{21111111-2222-3333-4444-555555555555}-{76666666-7777-8888-9999-AAAAAAAAAAAA}";

// A record the host filled, whose location goes with it.
struct Located {
    // Zeroed, so the location starts as null and the destructor has nothing to delete when a
    // request leaves the record untouched. The name fields also rely on this, since SetName writes
    // no terminating zero.
    API_LibPart record{};
    Located() = default;
    // Copies are forbidden because two records with the same location would delete it twice.
    Located(const Located&) = delete;
    Located& operator=(const Located&) = delete;
    ~Located() { delete record.location; }
};

// Reads the name up to its zero or the end of the field, whichever comes first, so a name that
// fills the whole field is read without running past it.
std::string Name(const API_LibPart& record)
{
    size_t length = 0;
    while (length < std::size(record.docu_UName) && record.docu_UName[length] != 0)
        ++length;
    return GS::UniString(record.docu_UName, static_cast<uint32_t>(length)).ToCStr();
}

// Copies the characters without a terminating zero, so the field must have been zeroed before and
// be longer than the text. An empty text leaves the field as it was.
void SetName(GS::UniChar* field, const std::string& text)
{
    GS::UniString name(text.c_str());
    std::copy_n(name.ToUStr(), name.GetLength(), field);
}

std::string HandleText(GSConstHandle handle)
{
    return handle != nullptr ? std::string(*handle, static_cast<size_t>(BMGetHandleSize(handle))) : "<none>";
}

// Makes a handle that the caller must release, holding exactly the given bytes with no terminator
// added.
GSHandle NewHandle(const std::string& bytes)
{
    GSHandle handle = BMAllocateHandle(static_cast<GSSize>(bytes.size()), kBMClear, 0);
    // An empty string has nothing to copy, so the new block is not touched.
    if (!bytes.empty())
        std::memcpy(*handle, bytes.data(), bytes.size());
    return handle;
}

// Adds the zero byte with which a script's text ends in its section, so "! master" becomes 9
// bytes. The one-character string is built by count because a literal "\0" would be read as an
// empty C string.
std::string TextOf(std::string text) { return text + std::string(1, '\0'); }

// Packs a section's code with its first character in the highest byte: "1DSC" gives 0x31445343.
// The cast to an unsigned byte keeps a negative char from spreading its sign over the higher
// bytes.
uint32_t Code(const std::string& text)
{
    uint32_t code = 0;
    for (char c : text)
        code = code << 8 | static_cast<uint8_t>(c);
    return code;
}

// A global, because the host calls back through a plain function pointer that cannot carry a
// test's own state. It outlives a test, so it has to be cleared before listening.
std::vector<uint32_t> gHeard;
GSErrCode Hear(uint32_t notification, int32_t)
{
    gHeard.push_back(notification);
    return acapi::kNoError;
}

// A small picture encoded in the MIME type, after the type and a zero byte, as a preview section holds it.
std::string Preview(const char* mime)
{
    GSPixMapHandle map = GXCreateGSPixMap(4, 3, 72, 72, kGSPixelTypeRGBA);
    auto* pixels = static_cast<unsigned char*>(GXGetGSPixMapBaseAddr(map));
    // Four columns, three rows and four bytes a pixel make 48 bytes, walked as one run. Every
    // fourth byte is 255 and the others are 40 + i, at most 86 for i = 46, so no value wraps
    // round.
    for (int i = 0; i < 4 * 3 * 4; ++i)
        pixels[i] = static_cast<unsigned char>(i % 4 == 3 ? 255 : 40 + i);
    GX::Image image(map);
    // The map is released before the image is encoded, so this relies on the image keeping its own
    // pixels.
    GXDeleteGSPixMap(map);
    GSHandle data = nullptr;
    // EXPECT and not ASSERT, since a fatal GoogleTest assertion cannot be used in a function that
    // returns a value.
    EXPECT_EQ(image.ToEncodedData(FTM::FileTypeManager::SearchForMime(mime), GX::ImageSaveOptions(24), &data), 0);
    std::string bytes = std::string(mime) + std::string(1, '\0') + HandleText(data);
    // The bytes are already copied into the string. A handle left here would upset the count of
    // live blocks in the preview test, which is taken before this function is called.
    BMKillHandle(&data);
    return bytes;
}

// Sets up a library of two folders and three parts: a chair (1) with sizes, parameters and
// sections, a nearly empty armchair (2), and a door (3) of another type. The last two are children
// of the chair. The tests use these indices as plain numbers, so the order in which the parts are
// added matters.
class HostLibrary : public testsupport::HostFixture {
protected:
    void SetUp() override
    {
        HostFixture::SetUp();
        host_.Library().AddFolder("C:\\Shared Library");
        // The second argument makes this folder the embedded library, at index 1 of the list. New
        // parts without a location go there.
        host_.Library().AddFolder("C:\\Project Library", true);
        LibraryPart chair = Part(4, "Chair");
        chair.ownId = kChairId;
        chair.creator = acapi::FourCC("GSAC");
        // A starting count other than zero, so the update test can see two writes bring it to 9.
        chair.recordWord = 7;
        chair.flag3 = true;
        chair.a = 0.6;
        chair.b = 0.5;
        chair.details.flag0 = 1;
        // Tests reach the parameters by position: A is 0, mat 1, legs 2 and B, added last, 3. The
        // values of legs lie row by row, so the second row starts with 3.0.
        chair.parameters = {sim::RealParameter("A", 0.6, 2), sim::TextParameter("mat", "Wood"),
                            sim::RealArrayParameter("legs", 2, 2, {1.0, 2.0, 3.0, 4.0})};
        // B depends on A. The editing test changes A alone and expects B to take the same value.
        chair.dependents = {{"A", "B"}};
        chair.parameters.push_back(sim::RealParameter("B", 0.5, 2));
        chair.SetText(acapi::kSectMasterScript, "! master");
        chair.SetText(acapi::kSectParameterScript, "VALUES \"mat\" \"Wood\", \"Steel\"");
        chair.SetBytes(acapi::FourCC("PICT"), {1, 2, 3});
        host_.Library().AddPart(chair);  // 1
        LibraryPart armchair = Part(4, "Armchair");
        armchair.ownId = kArmchairId;
        armchair.parentId = kChairId;
        host_.Library().AddPart(armchair);  // 2
        LibraryPart door = Part(3, "Door7");
        // The name gets a space that the file name "Door7.gsm" lacks, so a search by name and a
        // search by file name cannot pass for each other.
        door.name = "Door 7";
        door.parentId = kChairId;
        host_.Library().AddPart(door);  // 3
    }

    // Gives a part its name, a file name made from it and a path in the shared library. Both
    // identifiers stay empty for the caller to set before the part is added.
    static LibraryPart Part(int32_t type, const std::string& name)
    {
        LibraryPart part;
        part.type = type;
        part.name = name;
        part.fileName = name + ".gsm";
        part.path = "C:\\Shared Library\\" + part.fileName;
        return part;
    }

};

// Each form of search finds its part and fills the whole record; a search for the children of a part
// goes on after the index it is given.
TEST_F(HostLibrary, SearchesFindPartsByEachKey)
{
    // One search: the keys to put in the record and the index expected back. An empty string
    // leaves a key out, and the start index is where a search for children goes on.
    struct Case {
        const char* name;
        int32_t type;
        const char* docuName;
        const char* fileName;
        const char* ownId;
        const char* parentId;
        int32_t startIndex;
        int32_t found;  // 0: none
    };
    // The identifier outranks the name: "Door 7" with the armchair's identifier finds 2, not 3,
    // and "nonsense" fails although "Chair" would match. Among the chair's children, going on
    // after 2 gives 3, but not when type 4 is asked for, since the door is of type 3.
    const Case cases[] = {
        {"type and name", 4, "Chair", "", "", "", 0, 1},
        {"another type's name", 3, "Chair", "", "", "", 0, 0},
        {"any type and name", 0, "Door 7", "", "", "", 0, 3},
        {"letter case counts", 0, "chair", "", "", "", 0, 0},
        {"file name", 0, "", "Door7.gsm", "", "", 0, 3},
        {"own identifier, another revision",
         0, "", "", "{11111111-2222-3333-4444-555555555555}-{00000000-0000-0000-0000-000000000001}", "", 0, 1},
        {"own identifier before the name", 0, "Door 7", "", kArmchairId, "", 0, 2},
        {"an identifier that is none", 0, "Chair", "", "nonsense", "", 0, 0},
        {"first child", 0, "", "", "", kChairId, 0, 2},
        {"next child", 0, "", "", "", kChairId, 2, 3},
        {"next child of the type", 4, "", "", "", kChairId, 2, 0},
        {"after the last child", 0, "", "", "", kChairId, 3, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new zeroed record for each case, so no key from the case before is left in the search.
        Located found;
        found.record.typeID = c.type;
        found.record.index = c.startIndex;
        SetName(found.record.docu_UName, c.docuName);
        SetName(found.record.file_UName, c.fileName);
        std::strcpy(found.record.ownUnID, c.ownId);
        std::strcpy(found.record.parentUnID, c.parentId);
        const GSErrCode result = ACAPI_LibPart_Search(&found.record, false, false);
        if (c.found == 0) {
            EXPECT_EQ(result, acapi::kErrGeneral);
            EXPECT_EQ(found.record.location, nullptr) << "the record is untouched";
            // The checks below need a found part.
            continue;
        }
        ASSERT_EQ(result, acapi::kNoError);
        EXPECT_EQ(found.record.index, c.found);
        ASSERT_NE(found.record.location, nullptr);
    }

    Located chair;
    chair.record.index = 1;
    ASSERT_EQ(ACAPI_LibPart_Get(&chair.record), acapi::kNoError);
    EXPECT_EQ(Name(chair.record), "Chair");
    EXPECT_EQ(chair.record.typeID, 4);
    EXPECT_EQ(chair.record.creator, acapi::FourCC("GSAC"));
    EXPECT_EQ(chair.record.recordWord, 7);
    EXPECT_TRUE(chair.record.flag3);
    // The fixture sets flag3 but not its neighbour, so a mix-up of the two would show here.
    EXPECT_FALSE(chair.record.flag4);
    EXPECT_FALSE(chair.record.missingDef);
    EXPECT_STREQ(chair.record.ownUnID, kChairId);
    GS::UniString path;
    chair.record.location->ToPath(&path);
    EXPECT_EQ(path.ToCStr(), "C:\\Shared Library\\Chair.gsm");

    int32_t count = 0;
    ASSERT_EQ(ACAPI_LibPart_GetNum(&count), acapi::kNoError);
    EXPECT_EQ(count, 3);
    // Indices run from 1 to the number of parts, so with three parts 0 and -1 lie below the range
    // and 4 just past it.
    for (int32_t index : {0, 4, -1}) {
        Located none;
        none.record.index = index;
        EXPECT_EQ(ACAPI_LibPart_Get(&none.record), acapi::kErrBadParameter) << index;
    }
}

// The part's parameters come as a new handle whose arrays have value handles of their own; disposing of
// it gives every block back. The details come as they were set.
TEST_F(HostLibrary, PartsGiveTheirParametersAndDetails)
{
    // Counted before the first request, so the comparison after the disposal covers the parameter
    // handle and the separate value handle of the array.
    const int64_t blocks = standin::LiveMemoryBlocks();
    double a = 0.0;
    double b = 0.0;
    int32_t count = 0;
    GSHandle parameters = nullptr;
    ASSERT_EQ(ACAPI_LibPart_GetParams(1, &a, &b, &count, &parameters), acapi::kNoError);
    EXPECT_EQ(a, 0.6);
    EXPECT_EQ(b, 0.5);
    ASSERT_EQ(count, 4);
    std::optional<sim::PartParameters> read = sim::ReadParameterHandle(parameters);
    ASSERT_TRUE(read);
    EXPECT_EQ((*read)[1].GetText(), "Wood");
    // Rows and columns count from 0 here: row 1, column 0 of a two-column array is position 1 * 2
    // + 0 = 2 in {1, 2, 3, 4}, which is 3.0.
    EXPECT_EQ((*read)[2].GetReal(1, 0), 3.0);
    // The raw record is looked at because legs is the array among the four, and its value must be
    // a handle of its own, not a number in the record.
    EXPECT_NE(reinterpret_cast<API_AddParType*>(*parameters)[2].value.array, nullptr);
    EXPECT_EQ(ACAPI_DisposeAddParHdl(&parameters), acapi::kNoError);
    EXPECT_EQ(parameters, nullptr);
    EXPECT_EQ(standin::LiveMemoryBlocks(), blocks);

    // Null pointers decline the two sizes, and the request still answers the rest.
    ASSERT_EQ(ACAPI_LibPart_GetParams(2, nullptr, nullptr, &count, &parameters), acapi::kNoError);
    EXPECT_EQ(count, 0);
    EXPECT_EQ(parameters, nullptr) << "a part without parameters has no handle";
    EXPECT_EQ(ACAPI_LibPart_GetParams(9, &a, &b, &count, &parameters), acapi::kErrBadParameter);

    API_LibPartDetails details{};
    ASSERT_EQ(ACAPI_LibPart_GetDetails(1, &details), acapi::kNoError);
    EXPECT_EQ(details.flag0, 1);
    EXPECT_EQ(details.flag2, 0);
}

// The section list gives 'PARD' first and the part's own sections in the host's order; a section comes
// as its bytes with its text beside them, a section the part cannot give answers the host's own error.
TEST_F(HostLibrary, SectionsComeAsBytesAndText)
{
    // The part is changed in place and not through an update request, so no new revision or write
    // count comes into this test.
    LibraryPart& chair = *host_.Library().GetPart(1);
    chair.SetBytes(acapi::kSectComment, {'o', 'l', 'd', 0});  // bytes alone, no text
    chair.SetText(acapi::kSect2DScript, "LINE2 0, 0, 1, 1");
    // The section has a text but cannot be given: it still appears in the list, while asking for
    // it is refused.
    chair.FindSection(acapi::kSect2DScript)->unavailable = true;

    int32_t count = 0;
    GSHandle list = nullptr;
    ASSERT_EQ(ACAPI_LibPart_GetSectionList(1, &count, &list), acapi::kNoError);
    // The parameter section, the fixture's three sections and the two added above.
    ASSERT_EQ(count, 6);
    std::vector<std::string> codes;
    for (int32_t i = 0; i < count; ++i)
        codes.push_back(sim::SelectorText(reinterpret_cast<API_LibPartSection*>(*list)[i].sectType));
    // After "PARD" the codes follow the order in which the fixture and this test set the sections.
    EXPECT_EQ(codes, (std::vector<std::string>{"PARD", "1DSC", "VLSC", "PICT", "CTXT", "2DSC"}));
    BMKillHandle(&list);

    struct Case {
        const char* code;
        GSErrCode result;
        std::string bytes;
        const char* text;
    };
    // The two refusals differ: "2DSC" is listed but cannot be given, while the chair has no "3DSC"
    // at all. The comment was set as bytes alone, so its bytes come back but its text is empty.
    const Case cases[] = {
        {"1DSC", acapi::kNoError, TextOf("! master"), "! master"},
        {"CTXT", acapi::kNoError, TextOf("old"), ""},
        {"PICT", acapi::kNoError, std::string("\x01\x02\x03", 3), ""},
        {"2DSC", acapi::kErrNoLibPartSection, "<none>", ""},
        {"3DSC", acapi::kErrBadParameter, "<none>", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        API_LibPartSection section{};
        section.sectType = Code(c.code);
        GSHandle handle = nullptr;
        // Filled beforehand so that an empty answer can be told from no answer: for "CTXT" the
        // text must really become empty.
        GS::UniString text("unchanged");
        EXPECT_EQ(ACAPI_LibPart_GetSection(1, &section, &handle, &text), c.result);
        EXPECT_EQ(HandleText(handle), c.bytes);
        // The text is compared for the two text sections that are given. The picture is checked by
        // its bytes alone.
        if (c.result == acapi::kNoError && c.code[0] != 'P') {
            EXPECT_EQ(text.ToCStr(), c.text);
        }
        // In the refused cases the handle is still null at this point, and the call is made all
        // the same.
        BMKillHandle(&handle);
    }
}

// 'PARD' is built from parameters and read back into them: a null handle is no parameters, and an
// update with the section gives the part its parameters and sizes.
TEST_F(HostLibrary, ParameterDefinitionsAreBuiltAndTaken)
{
    API_LibPart record{};
    double a = 2.0;
    double b = 3.0;
    GSHandle empty = nullptr;
    // Without parameters the section is still a complete definition, since it also carries the
    // sizes 2.0 and 3.0.
    ASSERT_EQ(ACAPI_LibPart_GetSect_ParamDef(&record, nullptr, &a, &b, nullptr, &empty), acapi::kNoError);
    std::optional<sim::ParamDefinition> none =
        sim::ReadParamDefinition(reinterpret_cast<const uint8_t*>(*empty), static_cast<size_t>(BMGetHandleSize(empty)));
    ASSERT_TRUE(none);
    EXPECT_TRUE(none->parameters.empty());
    EXPECT_EQ(none->a, 2.0);

    GSHandle parameters = sim::MakeParameterHandle({sim::RealParameter("width", 1.5, 2)});
    GSHandle section = nullptr;
    ASSERT_EQ(ACAPI_LibPart_GetSect_ParamDef(&record, parameters, &a, &b, nullptr, &section), acapi::kNoError);
    // Disposed before the section is used, so the section must hold everything it needs and not
    // point into the parameter handle.
    sim::DisposeParameterHandle(parameters);
    API_LibPartSection header{};
    header.sectType = acapi::kSectParamDef;
    // The armchair had neither parameters nor sizes, so what is read from it below came from this
    // section.
    ASSERT_EQ(ACAPI_LibPart_UpdateSection(2, &header, section, nullptr), acapi::kNoError);
    const LibraryPart& armchair = host_.Library().GetParts()[1];
    ASSERT_EQ(armchair.parameters.size(), 1u);
    EXPECT_EQ(armchair.parameters[0].GetName(), "width");
    EXPECT_EQ(armchair.a, 2.0);
    EXPECT_EQ(armchair.b, 3.0);
    // The empty definition replaces and does not merge: "width" is gone afterwards.
    EXPECT_EQ(ACAPI_LibPart_UpdateSection(2, &header, empty, nullptr), acapi::kNoError);
    EXPECT_TRUE(host_.Library().GetParts()[1].parameters.empty());
    BMKillHandle(&section);
    BMKillHandle(&empty);

    // Bytes that form neither a parameter handle nor a definition, so both building a section from
    // them and updating with them are refused.
    GSHandle notOne = NewHandle("not parameters");
    EXPECT_EQ(ACAPI_LibPart_GetSect_ParamDef(&record, notOne, &a, &b, nullptr, &section), acapi::kErrBadParameter);
    EXPECT_EQ(ACAPI_LibPart_UpdateSection(2, &header, notOne, nullptr), acapi::kErrBadParameter);
    BMKillHandle(&notOne);
}

// An update replaces a section (a text from the UniString when given, else from the bytes), counts
// the write in the record word, gives a new revision, and is refused for a part of a read-only
// library.
TEST_F(HostLibrary, UpdatesChangeSectionsOfExistingParts)
{
    API_LibPartSection header{};
    header.sectType = acapi::kSectMasterScript;
    // The bytes and the UniString hold different texts, so the result shows which of the two was
    // used.
    GSHandle bytes = NewHandle(TextOf("! from the bytes"));
    GS::UniString text("! from the text");
    ASSERT_EQ(ACAPI_LibPart_UpdateSection(1, &header, bytes, &text), acapi::kNoError);
    const LibraryPart& chair = host_.Library().GetParts()[0];
    EXPECT_EQ(chair.FindSection(acapi::kSectMasterScript)->text, "! from the text");
    // With a null text the bytes are taken instead, and their final zero does not become part of
    // the text.
    ASSERT_EQ(ACAPI_LibPart_UpdateSection(1, &header, bytes, nullptr), acapi::kNoError);
    EXPECT_EQ(chair.FindSection(acapi::kSectMasterScript)->text, "! from the bytes");
    // The chair started at 7, and the two updates above each added one.
    EXPECT_EQ(chair.recordWord, 9);
    // The first 38 characters are one braced GUID, the part's identity. It stays while the half
    // behind it changes, so a search by the old identifier still finds the part.
    EXPECT_EQ(std::string(chair.ownId).substr(0, 38), std::string(kChairId).substr(0, 38));
    EXPECT_NE(chair.ownId, kChairId) << "a new revision";

    // Set straight on the part. The read-only part exists and answers the general error, while
    // index 7 names no part and answers a bad parameter.
    host_.Library().GetPart(1)->readOnly = true;
    EXPECT_EQ(ACAPI_LibPart_UpdateSection(1, &header, bytes, nullptr), acapi::kErrGeneral);
    EXPECT_EQ(ACAPI_LibPart_UpdateSection(7, &header, bytes, nullptr), acapi::kErrBadParameter);
    BMKillHandle(&bytes);
}

// A new part is made in the embedded library: refused over an existing file unless overwriting is
// on; its sections and details are added, and saving gives it its index, identifiers and file.
TEST_F(HostLibrary, NewPartsAreMadeInTheEmbeddedLibrary)
{
    API_LibPart record{};
    record.typeID = 4;
    SetName(record.docu_UName, "Table");
    std::strcpy(record.parentUnID, kChairId);
    API_LibPartSection header{};
    GSHandle bytes = NewHandle(TextOf("! table"));
    header.sectType = acapi::kSectMasterScript;
    // Adding and saving act on the one part that is being made, so both are refused until a create
    // request has started it.
    EXPECT_EQ(ACAPI_LibPart_AddSection(&header, bytes, nullptr), acapi::kErrGeneral) << "no part is being made";
    EXPECT_EQ(ACAPI_LibPart_Save(&record), acapi::kErrGeneral);

    ASSERT_EQ(ACAPI_LibPart_Create(&record), acapi::kNoError);
    ASSERT_EQ(ACAPI_LibPart_AddSection(&header, bytes, nullptr), acapi::kNoError);
    GSHandle parameters = sim::MakeParameterHandle({sim::RealParameter("A", 1.2, 2)});
    GSHandle paramDef = nullptr;
    double a = 1.2;
    double b = 0.8;
    ASSERT_EQ(ACAPI_LibPart_GetSect_ParamDef(&record, parameters, &a, &b, nullptr, &paramDef), acapi::kNoError);
    // The definition already holds the parameters, so their handle can go before the definition is
    // used.
    sim::DisposeParameterHandle(parameters);
    API_LibPartDetails details{};
    details.flag2 = 1;
    ASSERT_EQ(ACAPI_LibPart_SetDetails_ParamDef(&record, paramDef, &details), acapi::kNoError);
    header.sectType = acapi::kSectParamDef;
    ASSERT_EQ(ACAPI_LibPart_AddSection(&header, paramDef, nullptr), acapi::kNoError);
    BMKillHandle(&paramDef);
    ASSERT_EQ(ACAPI_LibPart_Save(&record), acapi::kNoError);
    // The fixture's parts hold 1 to 3, so the new one comes fourth.
    EXPECT_EQ(record.index, 4);
    // The first save counts as the first write of the new part.
    EXPECT_EQ(record.recordWord, 1);
    EXPECT_STREQ(record.parentUnID, kChairId);
    // Two GUIDs of 38 characters and the hyphen between them: a complete identifier has been made
    // up for the part.
    EXPECT_EQ(std::strlen(record.ownUnID), 77u);
    ASSERT_NE(record.location, nullptr) << "a record without location gets one";
    GS::UniString path;
    record.location->ToPath(&path);
    EXPECT_EQ(path.ToCStr(), "C:\\Project Library\\Table.gsm");
    EXPECT_EQ(IO::File(*record.location).GetStatus(), 0) << "the part's file is written";
    // The host allocated this location for the record, and the receiver has to delete it.
    delete record.location;
    // The record is used again below, and a pointer to the deleted location must not reach the
    // host. As null it also makes the next save give a new location.
    record.location = nullptr;
    const LibraryPart& table = host_.Library().GetParts()[3];
    EXPECT_EQ(table.name, "Table");
    EXPECT_EQ(table.details.flag2, 1);
    EXPECT_EQ(table.a, 1.2);
    EXPECT_EQ(table.FindSection(acapi::kSectMasterScript)->text, "! table");

    // The file exists now: a second part of that name is refused until overwriting is switched on, and
    // then takes the first one's place.
    EXPECT_EQ(ACAPI_LibPart_Create(&record), acapi::kErrGeneral);
    // The switch travels in the pointer value itself, not in memory it points to: 1 turns
    // overwriting on and null turns it off.
    ASSERT_EQ(ACAPI_Environment(acapi::kOverwriteLibPart, reinterpret_cast<void*>(intptr_t{1})), acapi::kNoError);
    ASSERT_EQ(ACAPI_LibPart_Create(&record), acapi::kNoError);
    // Switched off again between creating and saving. The save below still succeeds, so permission
    // to overwrite is settled when the part is created.
    ASSERT_EQ(ACAPI_Environment(acapi::kOverwriteLibPart, nullptr), acapi::kNoError);
    EXPECT_FALSE(host_.Library().GetOverwrite());
    ASSERT_EQ(ACAPI_LibPart_Save(&record), acapi::kNoError);
    delete record.location;
    // Index 4 again and still four parts: the old "Table" was replaced, not joined by a second
    // one.
    EXPECT_EQ(record.index, 4);
    EXPECT_EQ(host_.Library().GetParts().size(), 4u);
    BMKillHandle(&bytes);

    // Without an embedded library, a part needs a location of its own.
    host_.Library().Clear();
    API_LibPart other{};
    SetName(other.docu_UName, "Bench");
    EXPECT_EQ(ACAPI_LibPart_Create(&other), acapi::kErrGeneral);
    // The name is looked at first: with no embedded library either, this record answers a bad
    // parameter and not the general error of the one before.
    API_LibPart nameless{};
    EXPECT_EQ(ACAPI_LibPart_Create(&nameless), acapi::kErrBadParameter);
}

// The library list is replaced, added to and loaded again; loading it tells the module that the
// libraries changed. A part's own identifier is given by its index.
TEST_F(HostLibrary, TheLibraryListChangesByRequest)
{
    // Adding a library needs a folder that exists, so this one is made first and the other is left
    // missing for the refusal.
    ASSERT_EQ(IO::Folder(IO::Location("C:\\Extra"), IO::Folder::OnNotFound::Create).GetStatus(), 0);
    IO::Location extra("C:\\Extra");
    IO::Location missing("C:\\Missing");
    EXPECT_EQ(ACAPI_Environment(acapi::kAddLibrary, &missing), acapi::kErrGeneral);
    ASSERT_EQ(ACAPI_Environment(acapi::kAddLibrary, &extra), acapi::kNoError);
    ASSERT_EQ(ACAPI_Environment(acapi::kAddLibrary, &extra), acapi::kNoError) << "not added twice";
    EXPECT_EQ(host_.Library().GetFolders(),
              (std::vector<std::string>{"C:\\Shared Library", "C:\\Project Library", "C:\\Extra"}));

    // The embedded library keeps its place when its folder stays in the list.
    acapi::LibraryList list{{IO::Location("C:\\Project Library")}, {IO::Location("C:\\Other")}};
    // Replaces the whole list at once. Unlike the folder added above, "C:\\Other" is not created
    // here, and the list is taken nevertheless.
    ASSERT_EQ(ACAPI_Environment(acapi::kSetLibraries, &list), acapi::kNoError);
    EXPECT_EQ(host_.Library().GetFolders(), (std::vector<std::string>{"C:\\Project Library", "C:\\Other"}));
    // The embedded library is followed by its folder and not by its position: it moves from 1 to 0
    // with the new list.
    EXPECT_EQ(host_.Library().GetEmbeddedIndex(), 0);
    // Without the project library's folder in the list there is no embedded library left, which
    // the index -1 tells.
    list.erase(list.begin());
    ASSERT_EQ(ACAPI_Environment(acapi::kSetLibraries, &list), acapi::kNoError);
    EXPECT_EQ(host_.Library().GetEmbeddedIndex(), -1);
    EXPECT_EQ(host_.Library().GetParts().size(), 3u) << "the parts stay";

    gHeard.clear();
    // Listening starts only now, after the changes above, so what is heard comes from the reload
    // alone.
    ASSERT_EQ(ACAPI_Notify_CatchProjectEvent(acapi::kNotifyLibrariesChanged, &Hear), acapi::kNoError);
    acapi::LibraryList read;
    int32_t embedded = 0;
    ASSERT_EQ(ACAPI_Environment(acapi::kGetLibraries, &read, &embedded), acapi::kNoError);
    // Loading the same list again still counts as a change, and it is told exactly once.
    ASSERT_EQ(ACAPI_Automate(acapi::kReloadLibraries, &read), acapi::kNoError);
    EXPECT_EQ(gHeard, std::vector<uint32_t>{acapi::kNotifyLibrariesChanged});
    // Zero with a null handler ends the listening before the project is closed further down.
    ASSERT_EQ(ACAPI_Notify_CatchProjectEvent(0, nullptr), acapi::kNoError);

    // Room for the 77 characters of an identifier and its terminating zero.
    char id[128] = {};
    int16_t index = 2;
    ASSERT_EQ(ACAPI_Goodies(acapi::kGetLibPartUnIdByIndex, &index, id), acapi::kNoError);
    EXPECT_STREQ(id, kArmchairId);
    // The values just outside the three parts, on either side.
    for (int16_t none : {int16_t{0}, int16_t{4}}) {
        index = none;
        EXPECT_EQ(ACAPI_Goodies(acapi::kGetLibPartUnIdByIndex, &index, id), acapi::kErrBadParameter) << none;
    }

    host_.Project().Close();
    EXPECT_EQ(ACAPI_Environment(acapi::kSetLibraries, &list), acapi::kErrNoProject);
    EXPECT_EQ(ACAPI_Automate(acapi::kReloadLibraries, nullptr), acapi::kErrNoProject);
    // Starts at -1, so the 0 expected below must have been written by the request.
    int32_t count = -1;
    ASSERT_EQ(ACAPI_LibPart_GetNum(&count), acapi::kNoError);
    EXPECT_EQ(count, 0) << "the library went with the project";
}

// A preview section converts to a new handle of PNG data; data that is no picture, and an output the
// host cannot write, are refused with no handle made.
TEST_F(HostLibrary, PreviewsConvertToPng)
{
    // Taken before the table is built, because Preview allocates blocks too and must have given
    // them back.
    const int64_t blocks = standin::LiveMemoryBlocks();
    struct Case {
        const char* name;
        // A std::string and not a C string, because the data holds zero bytes and its length must
        // be kept.
        std::string input;
        const char* output;
        GSErrCode result;
    };
    // The third input has no zero byte, so nothing shows where the type ends and the data begins.
    // The fourth is divided correctly but holds no image. Faulty input gives the general error, an
    // output type that cannot be written a bad parameter.
    const Case cases[] = {
        {"JPEG", Preview("image/jpeg"), "image/png", acapi::kNoError},
        {"BMP", Preview("image/bmp"), "image/png", acapi::kNoError},
        {"no MIME type", "image/jpeg", "image/png", acapi::kErrGeneral},
        {"no picture", TextOf("image/jpeg") + "nonsense", "image/png", acapi::kErrGeneral},
        {"an unknown output", Preview("image/jpeg"), "image/gif", acapi::kErrBadParameter},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        acapi::MimeConversion conversion{};
        conversion.input = NewHandle(c.input);
        conversion.outputMime = c.output;
        // Asks for the result in a new handle, which the test then owns and releases beside the
        // input.
        conversion.newOutput = 1;
        conversion.depth = 7;
        EXPECT_EQ(ACAPI_Goodies(acapi::kConvertMimeImage, &conversion), c.result);
        if (c.result == acapi::kNoError) {
            ASSERT_NE(conversion.output, nullptr);
            // The type is found from the data itself, which shows that a PNG came out and not a
            // copy of the input.
            EXPECT_EQ(GX::ImageBase::GetType(conversion.output), FTM::FileTypeManager::SearchForMime("image/png"));
            GX::Image image(conversion.output, FTM::kUnknownType);
            // The size of the picture that Preview drew.
            EXPECT_EQ(image.GetWidth(), 4u);
            EXPECT_EQ(image.GetHeight(), 3u);
        } else {
            EXPECT_EQ(conversion.output, nullptr);
        }
        BMKillHandle(&conversion.output);
        BMKillHandle(&conversion.input);
    }
    EXPECT_EQ(standin::LiveMemoryBlocks(), blocks);
}

// An owner's parameters are opened, changed cell by cell (the part's dependents follow), read as they
// are now, and given to the owner on close; every request out of order is refused.
TEST_F(HostLibrary, OwnersParametersAreEditedOneOwnerAtATime)
{
    API_ChangeParamType change{};
    API_GetParamsType params{};
    // No owner is open yet, so changing, reading and closing are each refused.
    EXPECT_EQ(ACAPI_Goodies(acapi::kChangeParameter, &change), acapi::kErrGeneral);
    EXPECT_EQ(ACAPI_Goodies(acapi::kGetParameters, &params), acapi::kErrGeneral);
    EXPECT_EQ(ACAPI_Goodies(acapi::kCloseParameters), acapi::kErrGeneral);

    API_ParamOwnerType owner{};
    // The refused opening leaves nothing open: the next one, for part 1, succeeds.
    owner.libInd = 9;
    // A default owner without an element type stands for the library part itself, so the values go
    // to the part on closing.
    owner.isDefault = true;
    EXPECT_EQ(ACAPI_Goodies(acapi::kOpenParameters, &owner), acapi::kErrBadParameter);
    owner.libInd = 1;
    ASSERT_EQ(ACAPI_Goodies(acapi::kOpenParameters, &owner), acapi::kNoError);
    EXPECT_EQ(ACAPI_Goodies(acapi::kOpenParameters, &owner), acapi::kErrGeneral) << "one owner at a time";

    struct Case {
        const char* name;
        int16_t index;
        int32_t row;
        int32_t column;
        double real;
        const char16_t* text;
        GSErrCode result;
    };
    // Array cells count from 1: row 2, column 1 of legs is GetReal(1, 0) below. A cell of 0,0
    // means a single value, so legs refuses it and A refuses 1,1. Row 3 lies past the two rows,
    // and a text parameter needs a text.
    const Case cases[] = {
        {"A", 0, 0, 0, 0.9, nullptr, acapi::kNoError},
        {"legs", 0, 2, 1, 30.0, nullptr, acapi::kNoError},
        {"mat", 0, 0, 0, 0.0, u"Steel", acapi::kNoError},
        {"mat", 0, 0, 0, 0.0, nullptr, acapi::kErrBadParameter},
        {"legs", 0, 3, 1, 1.0, nullptr, acapi::kErrBadParameter},
        {"legs", 0, 0, 0, 1.0, nullptr, acapi::kErrBadParameter},
        {"A", 0, 1, 1, 1.0, nullptr, acapi::kErrBadParameter},
        {"none", 0, 0, 0, 1.0, nullptr, acapi::kErrBadParameter},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " " + std::to_string(c.row) + "," + std::to_string(c.column));
        // Cleared for each case, so the text given for one case does not remain for the next.
        change = API_ChangeParamType{};
        std::strcpy(change.name, c.name);
        change.ind1 = c.row;
        change.ind2 = c.column;
        change.realValue = c.real;
        change.uStrValue = c.text;
        EXPECT_EQ(ACAPI_Goodies(acapi::kChangeParameter, &change), c.result);
    }
    // Read after the refused changes as well, so the values below also show that none of those
    // left a trace.
    ASSERT_EQ(ACAPI_Goodies(acapi::kGetParameters, &params), acapi::kNoError);
    std::optional<sim::PartParameters> now = sim::ReadParameterHandle(params.params);
    ASSERT_TRUE(now);
    ASSERT_EQ(now->size(), 4u);
    EXPECT_EQ((*now)[0].GetReal(), 0.9);
    EXPECT_EQ((*now)[3].GetReal(), 0.9) << "B follows A, as the part's script would answer";
    EXPECT_EQ((*now)[2].GetReal(1, 0), 30.0);
    EXPECT_EQ((*now)[1].GetText(), "Steel");
    // The sizes follow the parameters of the same names: both were changed through A, and b was
    // 0.5 before.
    EXPECT_EQ(params.a, 0.9);
    EXPECT_EQ(params.b, 0.9);
    // The handle is a copy for the caller, released here without ending the editing.
    ASSERT_EQ(ACAPI_DisposeAddParHdl(&params.params), acapi::kNoError);
    EXPECT_EQ(host_.Library().GetParts()[0].parameters[0].GetReal(), 0.6) << "not the part's until closed";
    ASSERT_EQ(ACAPI_Goodies(acapi::kCloseParameters), acapi::kNoError);
    EXPECT_EQ(host_.Library().GetParts()[0].parameters[0].GetReal(), 0.9);
    // The close above ended the editing, so there is nothing left to close.
    EXPECT_EQ(ACAPI_Goodies(acapi::kCloseParameters), acapi::kErrGeneral);

    // A placed element's parameters live in its memo; a tool's defaults start from its part's.
    sim::Element placed;
    placed.type = 8;
    placed.guid = "00000000-0000-4000-8000-0000000000AA";
    sim::Element* element = host_.Elements().Add(placed);
    ASSERT_NE(element, nullptr);
    owner = API_ParamOwnerType{};
    // The same GUID text that the element was added with, so the request finds that element.
    owner.guid.ConvertFromString(placed.guid.c_str());
    owner.libInd = 1;
    // Not marked as a default, so the GUID decides the owner and the element's own parameters are
    // opened, even though part 1 is named too.
    ASSERT_EQ(ACAPI_Goodies(acapi::kOpenParameters, &owner), acapi::kNoError);
    ASSERT_EQ(ACAPI_Goodies(acapi::kGetParameters, &params), acapi::kNoError);
    // The chair's four parameters are not lent to the element.
    EXPECT_EQ(params.params, nullptr) << "an element without parameters";
    // Closing works for an owner without parameters too.
    ASSERT_EQ(ACAPI_Goodies(acapi::kCloseParameters), acapi::kNoError);
    API_ElementMemo memo{};
    ASSERT_EQ(ACAPI_Element_GetMemo(owner.guid, &memo, acapi::kMemoParameters), acapi::kNoError);
    ACAPI_DisposeElemMemoHdls(&memo);

    owner = API_ParamOwnerType{};
    // With an element type and the default mark, the owner is that type's tool defaults, not the
    // part as in the first round.
    owner.typeID = 8;
    owner.libInd = 1;
    owner.isDefault = true;
    ASSERT_EQ(ACAPI_Goodies(acapi::kOpenParameters, &owner), acapi::kNoError);
    change = API_ChangeParamType{};
    std::strcpy(change.name, "legs");
    // Row 1, column 2 counted from 1, which is GetReal(0, 1) when counted from 0.
    change.ind1 = 1;
    change.ind2 = 2;
    change.realValue = 5.0;
    ASSERT_EQ(ACAPI_Goodies(acapi::kChangeParameter, &change), acapi::kNoError);
    ASSERT_EQ(ACAPI_Goodies(acapi::kCloseParameters), acapi::kNoError);
    API_Element defaults{};
    defaults.header.typeID = 8;
    ASSERT_EQ(ACAPI_Element_GetDefaults(&defaults, &memo), acapi::kNoError);
    now = sim::ReadParameterHandle(memo.params);
    ASSERT_TRUE(now);
    ASSERT_EQ(now->size(), 4u);
    EXPECT_EQ((*now)[2].GetReal(0, 1), 5.0);
    // A cell that was not changed still has the value of the part, so the defaults began as a copy
    // of the chair's parameters.
    EXPECT_EQ((*now)[2].GetReal(1, 1), 4.0);
    ACAPI_DisposeElemMemoHdls(&memo);
}

// The project file keeps the library's folders and parts with everything they hold; a file without
// the library opens with an empty one.
TEST_F(HostLibrary, TheProjectFileKeepsTheLibrary)
{
    LibraryPart& chair = *host_.Library().GetPart(1);
    chair.SetBytes(acapi::kSectComment, {'o', 'l', 'd', 0});
    // The zero in the second byte would cut these bytes short if they were stored as a C string.
    chair.SetBytes(acapi::kSectPreview, {'i', 0, 1, 2});
    // The section must already exist, because the result of the search is dereferenced. The
    // fixture gave the chair its picture.
    chair.FindSection(acapi::kSectPicture)->unavailable = true;
    chair.readOnly = true;
    // A copy and not a reference, because the new project below empties the library.
    const std::vector<LibraryPart> before = host_.Library().GetParts();
    ASSERT_EQ(host_.Project().Save("C:\\Projects\\House.pln"), acapi::kNoError);
    host_.Project().New();
    EXPECT_TRUE(host_.Library().GetParts().empty());
    EXPECT_TRUE(host_.Library().GetFolders().empty());
    ASSERT_EQ(host_.Project().Open("C:\\Projects\\House.pln"), acapi::kNoError);
    EXPECT_EQ(host_.Library().GetFolders(),
              (std::vector<std::string>{"C:\\Shared Library", "C:\\Project Library"}));
    EXPECT_EQ(host_.Library().GetEmbeddedIndex(), 1);
    const std::vector<LibraryPart>& after = host_.Library().GetParts();
    // Fatal on a difference, since the loop uses one index for both lists.
    ASSERT_EQ(after.size(), before.size());
    for (size_t i = 0; i < after.size(); ++i) {
        SCOPED_TRACE(before[i].name);
        EXPECT_EQ(after[i].name, before[i].name);
        EXPECT_EQ(after[i].type, before[i].type);
        EXPECT_EQ(after[i].ownId, before[i].ownId);
        EXPECT_EQ(after[i].parentId, before[i].parentId);
        EXPECT_EQ(after[i].recordWord, before[i].recordWord);
        EXPECT_EQ(after[i].flag3, before[i].flag3);
        EXPECT_EQ(after[i].a, before[i].a);
        EXPECT_EQ(after[i].readOnly, before[i].readOnly);
        EXPECT_EQ(after[i].dependents, before[i].dependents);
        // Compared as raw bytes, so fields that no test names must survive as well.
        EXPECT_EQ(std::memcmp(&after[i].details, &before[i].details, sizeof before[i].details), 0);
        ASSERT_EQ(after[i].sections.size(), before[i].sections.size());
        for (size_t s = 0; s < after[i].sections.size(); ++s) {
            EXPECT_EQ(after[i].sections[s].code, before[i].sections[s].code);
            EXPECT_EQ(after[i].sections[s].bytes, before[i].sections[s].bytes);
            EXPECT_EQ(after[i].sections[s].text, before[i].sections[s].text);
            EXPECT_EQ(after[i].sections[s].unavailable, before[i].sections[s].unavailable);
        }
        ASSERT_EQ(after[i].parameters.size(), before[i].parameters.size());
        for (size_t p = 0; p < after[i].parameters.size(); ++p) {
            // The record is compared byte for byte, and the values, which are held beside it,
            // separately below.
            EXPECT_EQ(std::memcmp(&after[i].parameters[p].record, &before[i].parameters[p].record,
                                  sizeof(API_AddParType)),
                      0);
            EXPECT_EQ(after[i].parameters[p].values, before[i].parameters[p].values);
        }
    }
}

// The parts' own parent identifiers are subtype relations too, followed up through their parents; a
// parent changed after a question is followed at the next, and relations that come round in a circle
// end the answer.
TEST_F(HostLibrary, PartsDescendFromTheirParents)
{
    LibraryPart stool = Part(4, "Stool");
    stool.ownId = "{31111111-2222-3333-4444-555555555555}-{86666666-7777-8888-9999-AAAAAAAAAAAA}";
    // Makes a chain of three: the stool below the armchair, and the armchair below the chair.
    stool.parentId = kArmchairId;
    const int32_t stoolIndex = host_.Library().AddPart(stool);
    auto descends = [](const std::string& child, const std::string& parent) {
        return ACAPI_Goodies(acapi::kIsLibPartSubtype, const_cast<char*>(child.c_str()),
                             const_cast<char*>(parent.c_str()));
    };
    // The chair is two steps up, so the answer has to go on past the stool's own parent.
    EXPECT_EQ(descends(stool.ownId, kChairId), acapi::kNoError);
    // The relation runs one way: a parent does not descend from its child.
    EXPECT_EQ(descends(kChairId, kArmchairId), acapi::kErrGeneral);

    // One GUID without a revision, and no part in the library has it. It can still be named as a
    // parent.
    const std::string kBench = "{41111111-2222-3333-4444-555555555555}";
    // Changed behind the host's back after the first question, so an answer remembered from before
    // would now be wrong.
    host_.Library().GetPart(stoolIndex)->parentId = kBench;
    EXPECT_EQ(descends(stool.ownId, kChairId), acapi::kErrGeneral);
    EXPECT_EQ(descends(stool.ownId, kBench), acapi::kNoError);

    // The stool's parent's parent is the stool again, through a relation the host was given.
    host_.Library().AddSubtype(kBench, stool.ownId.substr(0, 38));
    EXPECT_EQ(descends(stool.ownId, kChairId), acapi::kErrGeneral);
    // The relation was given without a revision, and the question with the stool's full identifier
    // still finds it.
    EXPECT_EQ(descends(kBench, stool.ownId), acapi::kNoError);
}

// The user puts parts in the library: a missing file is made, an existing one is left as it is.
TEST_F(HostLibrary, TheUserPutsPartsInTheLibrary)
{
    int32_t index = 0;
    // The empty name is filled from the file name without its extension, "Lamp 2". The index comes
    // back through the last argument.
    ASSERT_EQ(host_.Library().PutPart(4, "C:\\Parts\\Lamp 2.gsm", "", kChairId, &index), acapi::kNoError);
    EXPECT_EQ(index, 4);
    const LibraryPart& lamp = host_.Library().GetParts()[3];
    EXPECT_EQ(lamp.name, "Lamp 2");
    EXPECT_EQ(lamp.parentId, kChairId);
    // No identifier was given, so a complete one of 77 characters is made.
    EXPECT_EQ(lamp.ownId.size(), 77u);
    EXPECT_EQ(IO::File(IO::Location("C:\\Parts\\Lamp 2.gsm")).GetStatus(), 0);
    // The path ends with the folder, so it has no file name from which a part could be made.
    EXPECT_EQ(host_.Library().PutPart(4, "C:\\Parts\\", "", "", &index), acapi::kErrBadParameter);

    // A file registered again as a part of its type stays the part it is.
    IO::Location file("C:\\Parts\\Lamp 2.gsm");
    // A plain record and not a Located one: its location points to a local variable, which the
    // destructor of Located would wrongly delete.
    API_LibPart registered{};
    registered.typeID = 4;
    registered.location = &file;
    ASSERT_EQ(ACAPI_LibPart_Register(&registered), acapi::kNoError);
    EXPECT_EQ(registered.index, 4);
    EXPECT_EQ(registered.location, &file) << "the location stays the caller's";
    // The file was recognised, so the same part is answered and no fifth one is added.
    EXPECT_EQ(host_.Library().GetParts().size(), 4u);
    host_.Project().Close();
    EXPECT_EQ(host_.Library().PutPart(4, "C:\\Parts\\Desk.gsm", "", "", &index), acapi::kErrNoProject);
}

}  // namespace
