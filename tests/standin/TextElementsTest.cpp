// The simulated host's text element: the text tool's default record, and the paragraphs of a text's
// memo, whose blocks the host copies in and out whole, frees with the memo and keeps in the project file.
#include "tests/support/HostFixture.h"
#include "standin/libs/MemoryControl.h"
#include "standin/libs/User.h"
#include "standin/sim/Databases.h"
#include "standin/sim/ElementMemos.h"
#include "standin/sim/Elements.h"
#include "standin/sim/Texts.h"
#include "host/acapi/Api.h"
#include "host/acapi/Database.h"
#include "host/acapi/Element.h"
#include "host/acapi/ElementMemo.h"
#include "host/acapi/Errors.h"
#include "host/acapi/Notify.h"
#include "host/acapi/Text.h"
#include "host/gs/Memory.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstring>
#include <optional>
#include <string>
#include <vector>

namespace {

// Copies the records into a pointer block of the host's memory, as a paragraph's tabs, runs and
// line ends have to be. The caller owns the block; here the paragraph takes it over and the
// disposal of the memo frees it.
template <typename Record>
Record* NewBlock(const std::vector<Record>& records)
{
    const auto bytes = static_cast<GSSize>(records.size() * sizeof(Record));
    auto* block = reinterpret_cast<Record*>(BMAllocatePtr(bytes, kBMClear, 0));
    // The data of an empty vector may be null, which memcpy must not be given even for 0 bytes.
    if (!records.empty())
        std::memcpy(block, records.data(), records.size() * sizeof(Record));
    return block;
}

// A memo of the characters "Ab\nCd" with two paragraphs: the first with a tab, two runs and one line
// end, the second with no tab block, one run and one line end.
API_ElementMemo TextMemo()
{
    API_ElementMemo memo{};
    // sizeof counts the closing zero, so the content handle holds 6 bytes for 5 characters and can
    // later be read as a C string.
    const char content[] = "Ab\nCd";
    memo.textContent = BMAllocateHandle(sizeof content, kBMClear, 0);
    std::memcpy(*memo.textContent, content, sizeof content);
    // The block is cleared, so fields not set below are 0 or null; that is how the second
    // paragraph comes to have no tab block.
    memo.paragraphs = BMAllocateHandle(2 * sizeof(API_ParagraphType), kBMClear, 0);
    auto* paragraphs = reinterpret_cast<API_ParagraphType*>(*memo.paragraphs);
    // Range 2 covers "Ab" from place 0. The break sits at place 2, so the second paragraph starts
    // at 3 and covers "Cd".
    paragraphs[0].range = 2;
    paragraphs[0].spacing = 0.003;
    paragraphs[0].extra1 = 4.5;
    API_TabType tab{};
    tab.type = 2;
    tab.pos = 12.5;
    paragraphs[0].tabs = NewBlock(std::vector<API_TabType>{tab});
    API_RunType bold{};
    bold.range = 1;
    bold.faceBits = 1;
    bold.pen = 3;
    bold.size = 2.5;
    API_RunType plain{};
    // The plain run covers the second character of its paragraph. The second paragraph reuses it
    // unchanged, so there too it starts at 1.
    plain.from = 1;
    plain.range = 1;
    plain.font = 2;
    plain.size = 2.5;
    paragraphs[0].runs = NewBlock(std::vector<API_RunType>{bold, plain});
    paragraphs[0].eolPos = NewBlock(std::vector<int32_t>{2});
    paragraphs[1].from = 3;
    paragraphs[1].range = 2;
    paragraphs[1].just = 1;
    paragraphs[1].runs = NewBlock(std::vector<API_RunType>{plain});
    paragraphs[1].eolPos = NewBlock(std::vector<int32_t>{1});
    return memo;
}

class HostTexts : public testsupport::HostFixture {};

TEST_F(HostTexts, TheTextToolsDefaultRecordAnchorsAtTheLeftBottom)
{
    API_Element record;
    record.header.typeID = acapi::kTextElementType;
    // A place the tool's record must not keep: the zero checked below shows that the call
    // overwrites what the caller had put there.
    record.text.loc = API_Coord{4.0, 5.0};
    ASSERT_EQ(ACAPI_Element_GetDefaults(&record, nullptr), acapi::kNoError);
    EXPECT_EQ(record.text.anchor, 6u);
    EXPECT_EQ(record.text.size, 3.0);
    EXPECT_EQ(record.text.spacing, 3.0);
    EXPECT_EQ(record.text.pen, 1);
    EXPECT_EQ(record.text.font, 1);
    EXPECT_EQ(record.text.loc.x, 0.0);
    EXPECT_EQ(record.text.width, 0.0);

    // Settings the module gives the tool come over the kind's own.
    API_Element changed = record;
    changed.text.anchor = 1;
    // Changed but not named in the mask, so the size has to stay 3.0 when the record is read
    // again.
    changed.text.size = 5.0;
    API_Element mask;
    mask.text.anchor = 0xFF;  // the first byte of the field
    ASSERT_EQ(ACAPI_Element_ChangeDefaults(&changed, nullptr, &mask), acapi::kNoError);
    API_Element again;
    again.header.typeID = acapi::kTextElementType;
    ASSERT_EQ(ACAPI_Element_GetDefaults(&again, nullptr), acapi::kNoError);
    EXPECT_EQ(again.text.anchor, 1u);
    EXPECT_EQ(again.text.size, 3.0) << "a field the mask did not name";
}

TEST_F(HostTexts, ParagraphsAreCopiedInAndOutWithTheirBlocks)
{
    // Counted before the memo is made, so the same count after the disposal means that every block
    // of the memo is gone, and also that the parts keep no host block of their own.
    const int64_t blocksBefore = standin::LiveMemoryBlocks();
    API_ElementMemo given = TextMemo();
    const std::optional<sim::MemoParts> parts = sim::MemoParts::Take(given);
    ASSERT_TRUE(parts);
    ASSERT_EQ(ACAPI_DisposeElemMemoHdls(&given), acapi::kNoError);
    EXPECT_EQ(standin::LiveMemoryBlocks(), blocksBefore) << "the disposal frees the paragraphs' blocks";

    EXPECT_TRUE(parts->Has(sim::kParagraphsField));
    // Paragraphs are held as structured data, so Has knows the field but Get has no plain bytes
    // for it.
    EXPECT_EQ(parts->Get(sim::kParagraphsField), nullptr);
    ASSERT_NE(parts->GetParagraphs(), nullptr);
    const sim::Paragraphs& kept = *parts->GetParagraphs();
    ASSERT_EQ(kept.size(), 2u);
    // The kept record's block pointers are cleared, since the blocks they named were freed with
    // the memo; the contents live in the vectors beside the record.
    EXPECT_EQ(kept[0].record.tabs, nullptr);
    ASSERT_TRUE(kept[0].runs);
    EXPECT_EQ(kept[0].runs->size(), 2u);
    // A block that was not given stays absent, which is different from an empty one, and is handed
    // out as null again further down.
    EXPECT_FALSE(kept[1].tabs);

    // Handed out, every block is new and holds what was given.
    API_ElementMemo out{};
    ASSERT_TRUE(parts->HandOut(out, acapi::kMemoParagraphs | acapi::kMemoTextContent));
    ASSERT_NE(out.paragraphs, nullptr);
    ASSERT_EQ(BMGetHandleSize(out.paragraphs), static_cast<GSSize>(2 * sizeof(API_ParagraphType)));
    const auto* paragraphs = reinterpret_cast<const API_ParagraphType*>(*out.paragraphs);
    ASSERT_NE(paragraphs[0].runs, nullptr);
    // The size of the block is the only sign of how many runs it holds, so it has to be exactly
    // two records.
    EXPECT_EQ(BMGetPtrSize(reinterpret_cast<GSConstPtr>(paragraphs[0].runs)),
              static_cast<GSSize>(2 * sizeof(API_RunType)));
    EXPECT_EQ(paragraphs[0].runs[0].pen, 3);
    EXPECT_EQ(paragraphs[0].runs[1].font, 2);
    EXPECT_EQ(paragraphs[0].tabs[0].pos, 12.5);
    EXPECT_EQ(paragraphs[0].eolPos[0], 2);
    EXPECT_EQ(paragraphs[0].extra1, 4.5);
    EXPECT_EQ(paragraphs[1].tabs, nullptr);
    EXPECT_EQ(paragraphs[1].from, 3);
    EXPECT_EQ(std::string(*out.textContent), "Ab\nCd");
    // Taking the handed-out memo again must give equal parts, so nothing was lost in either
    // direction.
    EXPECT_EQ(sim::MemoParts::Take(out), parts);
    ASSERT_EQ(ACAPI_DisposeElemMemoHdls(&out), acapi::kNoError);
    // The disposal also clears the memo's pointers, which lets the same memo be filled once more
    // below.
    EXPECT_EQ(out.paragraphs, nullptr);
    EXPECT_EQ(standin::LiveMemoryBlocks(), blocksBefore);

    // A mask without the paragraphs leaves them out.
    ASSERT_TRUE(parts->HandOut(out, acapi::kMemoTextContent));
    EXPECT_EQ(out.paragraphs, nullptr);
    ACAPI_DisposeElemMemoHdls(&out);
}

TEST_F(HostTexts, AParagraphWhoseBlockIsNoneOfTheHostsIsRefused)
{
    API_ElementMemo given = TextMemo();
    auto* paragraphs = reinterpret_cast<API_ParagraphType*>(*given.paragraphs);
    // Kept so that the real block can be put back. With the local array still in its place, the
    // disposal would be given memory that is not the host's, and the real block would be left
    // over.
    API_RunType* runs = paragraphs[1].runs;
    API_RunType notABlock[1] = {};
    paragraphs[1].runs = notABlock;
    // The array lies on the stack, so the host has no size for it and cannot tell how many runs to
    // copy. The whole memo is refused, not just the one paragraph.
    EXPECT_FALSE(sim::MemoParts::Take(given));
    paragraphs[1].runs = runs;
    ACAPI_DisposeElemMemoHdls(&given);
}

TEST_F(HostTexts, AHandOutThatRunsOutOfMemoryLeavesNothingAllocated)
{
    API_ElementMemo given = TextMemo();
    const std::optional<sim::MemoParts> parts = sim::MemoParts::Take(given);
    ACAPI_DisposeElemMemoHdls(&given);
    ASSERT_TRUE(parts);
    // Counted after the given memo is freed, so each round has to come back to exactly this
    // number.
    const int64_t blocksBefore = standin::LiveMemoryBlocks();
    // The memo consists of two handles, one tab block, two run blocks and two line-end blocks. The
    // loop moves the failing allocation along them, so a hand-out is broken off at different
    // depths, with more already allocated each time.
    for (int32_t allowed = 0; allowed < 8; ++allowed) {
        SCOPED_TRACE(allowed);
        standin::FailAllocationsAfter(allowed, 1);
        API_ElementMemo out{};
        const bool made = parts->HandOut(out, acapi::kMemoParagraphs | acapi::kMemoTextContent);
        // Ends the forced failure before the disposal and the checks, so it can hit only the
        // hand-out itself.
        standin::FailAllocations(0);
        // A finished memo belongs to the caller and has to be disposed of here. A failed one must
        // have freed its blocks itself and left no pointer behind.
        if (made)
            ACAPI_DisposeElemMemoHdls(&out);
        else
            EXPECT_EQ(out.paragraphs, nullptr);
        EXPECT_EQ(standin::LiveMemoryBlocks(), blocksBefore);
    }
}

TEST_F(HostTexts, TheProjectFileKeepsParagraphsAsTheyWere)
{
    API_ElementMemo given = TextMemo();
    const std::optional<sim::MemoParts> parts = sim::MemoParts::Take(given);
    ACAPI_DisposeElemMemoHdls(&given);
    ASSERT_TRUE(parts);
    const nlohmann::json saved = parts->Save();
    // The saved parts are an object with text keys, and the paragraphs lie under this one as an
    // array with one entry each.
    const nlohmann::json& paragraphs = saved.at("20");
    ASSERT_TRUE(paragraphs.is_array());
    EXPECT_EQ(paragraphs.at(0).at("runs").at(0).at("face"), 1);
    EXPECT_EQ(paragraphs.at(0).at("tabs").at(0).at("pos"), 12.5);
    EXPECT_EQ(paragraphs.at(1).at("lineEnds"), nlohmann::json::array({1}));
    // A missing tab block is left out rather than saved as an empty list, so loading can restore
    // the difference.
    EXPECT_FALSE(paragraphs.at(1).contains("tabs"));
    EXPECT_EQ(sim::MemoParts::Load(saved), *parts);

    // Works on a copy and takes one field from one paragraph: loading has to throw instead of
    // filling in a value for it.
    nlohmann::json broken = saved;
    broken["20"][0].erase("extra");
    EXPECT_THROW(sim::MemoParts::Load(broken), std::exception);
}

TEST_F(HostTexts, TheUsersTextToolWritesOneParagraphInOneRunAndAMoveMovesTheText)
{
    sim::Element element;
    // One break within the text and one at its end, written differently, to show that both forms
    // are counted as one break each.
    sim::MakeUserText(element, 1.5, 2.0, "Ab\r\nCd\n");
    API_Element record;
    element.GetRecord(record);
    EXPECT_EQ(record.header.typeID, acapi::kTextElementType);
    EXPECT_TRUE(record.header.hasMemo);
    EXPECT_EQ(record.text.anchor, 6u);
    // The closing break starts no third line.
    EXPECT_EQ(record.text.nLine, 2u);
    const std::vector<uint8_t>* content = element.memo.Get(sim::kTextContentField);
    ASSERT_NE(content, nullptr);
    // The length is given because the string would otherwise end at the zero: seven characters and
    // the closing zero make 8.
    EXPECT_EQ(std::string(content->begin(), content->end()), std::string("Ab\r\nCd\n\0", 8));
    const std::vector<uint8_t>* starts = element.memo.Get(sim::kTextLineStartsField);
    ASSERT_NE(starts, nullptr);
    // Two lines give two entries of two bytes each: the first line starts at 0, the second at 4,
    // after "Ab" and its two-character break.
    EXPECT_EQ(*starts, (std::vector<uint8_t>{0, 0, 4, 0}));
    ASSERT_NE(element.memo.GetParagraphs(), nullptr);
    ASSERT_EQ(element.memo.GetParagraphs()->size(), 1u);
    const sim::Paragraph& paragraph = element.memo.GetParagraphs()->front();
    EXPECT_EQ(paragraph.record.range, 6) << "without the break that ends the text";
    // Places of the last character of each line, counted from the start of the paragraph: "b" at 1
    // and "d" at 5. The breaks are not counted as line ends.
    EXPECT_EQ(paragraph.lineEnds, (std::vector<int32_t>{1, 5}));
    ASSERT_TRUE(paragraph.runs);
    ASSERT_EQ(paragraph.runs->size(), 1u);
    EXPECT_EQ(paragraph.runs->front().range, 6);
    EXPECT_EQ(paragraph.runs->front().pen, 1);
    EXPECT_EQ(paragraph.runs->front().size, 3.0);

    sim::Element* placed = host_.Elements().Add(element);
    ASSERT_NE(placed, nullptr);
    // The edit names the guid of the element the host stored. Moving by (1, -1) takes the place
    // from (1.5, 2) to (2.5, 1).
    const standin::ElementEdit move{standin::ElementEdit::Kind::Move, placed->guid, {1.0, -1.0, 0.0}};
    ASSERT_EQ(host_.Elements().Edit(move), acapi::kNoError);
    placed->GetRecord(record);
    EXPECT_EQ(record.text.loc.x, 2.5);
    EXPECT_EQ(record.text.loc.y, 1.0);
}

// "Brick wall" written with the user's text tool, then given two runs: "Brick" bold in pen 3, " wall"
// plain.
sim::Element TwoRunText()
{
    sim::Element element;
    sim::MakeUserText(element, 0.0, 0.0, "Brick wall");
    // A copy: the changes below reach the element only through SetParagraphs at the end.
    sim::Paragraphs paragraphs = *element.memo.GetParagraphs();
    // Both runs start from the one the text tool made, so font and size carry over and only what
    // is set here differs.
    API_RunType bold = paragraphs.front().runs->front();
    bold.range = 5;
    bold.faceBits = 1;
    bold.pen = 3;
    API_RunType plain = paragraphs.front().runs->front();
    // "Brick" takes the places 0 to 4, so the second run starts at 5 and covers the 5 characters
    // of " wall". The two runs join without a gap and cover all 10 characters.
    plain.from = 5;
    plain.range = 5;
    paragraphs.front().runs = std::vector<API_RunType>{bold, plain};
    element.memo.SetParagraphs(paragraphs);
    return element;
}

// The observer is a plain function without an object to keep things in, so what it hears is
// gathered here.
std::vector<int32_t> gTextNotifications;

GSErrCode HearTexts(const API_NotifyElementType* notification)
{
    gTextNotifications.push_back(notification->notifID);
    return acapi::kNoError;
}

TEST_F(HostTexts, TheUserRewritesATextKeepingItsStyleRuns)
{
    // The parts of a style run that a case compares; the bold face is worked out from the pen.
    struct Run {
        int32_t from;
        int32_t range;
        int16_t pen;
    };
    struct Case {
        const char* name;
        const char* text;
        uint32_t lines;
        std::vector<Run> runs;
    };
    // The runs keep their places while the text changes under them. The longer text has 18
    // characters, so the second run grows from 5 to 13; in "Bri" the first run is cut to 3 and the
    // second, with nothing left to cover, is dropped. In the last case the break takes the place
    // of the space, so the runs stay as they were.
    const Case cases[] = {
        {"longer: the last run reaches the end", "Brick wall, 215 mm", 1, {{0, 5, 3}, {5, 13, 1}}},
        {"shorter than the first run", "Bri", 1, {{0, 3, 3}}},
        {"as long", "Block wall", 1, {{0, 5, 3}, {5, 5, 1}}},
        {"two lines", "Brick\nwall", 2, {{0, 5, 3}, {5, 5, 1}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sim::Element element = TwoRunText();
        sim::RewriteUserText(element, c.text);
        // The quoted form writes a break as a backslash and an n, so the text of two lines is
        // spelled out here instead of taken from the case.
        EXPECT_EQ(sim::QuotedCharacters(&element.memo), std::string("\"") + (c.lines == 2 ? "Brick\\nwall" : c.text) + "\"");
        API_Element record;
        element.GetRecord(record);
        EXPECT_EQ(record.text.nLine, c.lines);
        ASSERT_EQ(element.memo.GetParagraphs()->size(), 1u);
        const std::vector<API_RunType>& runs = *element.memo.GetParagraphs()->front().runs;
        // Has to hold before the loop, which uses the same index for both lists.
        ASSERT_EQ(runs.size(), c.runs.size());
        for (size_t i = 0; i < runs.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(runs[i].from, c.runs[i].from);
            EXPECT_EQ(runs[i].range, c.runs[i].range);
            EXPECT_EQ(runs[i].pen, c.runs[i].pen);
            // The face has to travel with the pen: bold belongs to the run in pen 3 and to no
            // other.
            EXPECT_EQ(runs[i].faceBits, c.runs[i].pen == 3 ? 1 : 0);
        }
    }

    // As the user's edit of an observed text, which the observer hears; no text, no edit.
    sim::Element observed = TwoRunText();
    // Set before the element is added, since the host stores its own element and returns a pointer
    // to that one.
    observed.observed = true;
    sim::Element* text = host_.Elements().Add(observed);
    sim::Element other;
    // An element of another type, without characters to rewrite, for the refused edit below.
    other.type = 5;
    sim::Element* wall = host_.Elements().Add(other);
    ASSERT_TRUE(text != nullptr && wall != nullptr);
    ASSERT_EQ(ACAPI_Notify_InstallElementObserver(&HearTexts), acapi::kNoError);
    standin::ElementEdit edit{standin::ElementEdit::Kind::Text, text->guid, {}, "Brick wall, 215 mm"};
    EXPECT_EQ(host_.Elements().Edit(edit), acapi::kNoError);
    // One edit is told as three notifications in this order. The check comes before the edit of
    // the wall, so it covers the text's edit alone.
    EXPECT_EQ(gTextNotifications,
              (std::vector<int32_t>{acapi::kNotifyElementBegin, acapi::kNotifyElementEdit, acapi::kNotifyElementEnd}));
    EXPECT_EQ(sim::QuotedCharacters(&text->memo), "\"Brick wall, 215 mm\"");
    // The same edit aimed at the wall, so that only the kind of element can be the reason for the
    // refusal.
    edit.guid = wall->guid;
    EXPECT_EQ(host_.Elements().Edit(edit), acapi::kErrBadParameter);
    // Takes the observer away again, so that edits made afterwards do not reach HearTexts.
    ACAPI_Notify_InstallElementObserver(nullptr);
}

// A text's box comes from its record: the paper size at its database's scale, placed by its anchor.
TEST_F(HostTexts, ATextsBoxIsItsRecordsAtItsDatabasesScale)
{
    // An anchor and the box it gives, with the lower corner first and then the upper, in metres.
    struct Case {
        uint32_t anchor;
        API_Box3D box;
    };
    // 20 by 10 paper millimetres at 1:50 are 1 by 0.5 metres, anchored at (10, 20).
    const Case cases[] = {
        {0, {10.0, 19.5, 0.0, 11.0, 20.0, 0.0}},  {4, {9.5, 19.75, 0.0, 10.5, 20.25, 0.0}},
        {6, {10.0, 20.0, 0.0, 11.0, 20.5, 0.0}},  {8, {9.0, 20.0, 0.0, 10.0, 20.5, 0.0}},
        {99, {10.0, 20.0, 0.0, 11.0, 20.5, 0.0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.anchor);
        API_TextType text{};
        text.anchor = c.anchor;
        text.loc = API_Coord{10.0, 20.0};
        text.width = 20.0;
        text.height = 10.0;
        // Compared as text, so a failure prints both boxes in readable form.
        EXPECT_EQ(sim::BoxText(sim::TextBounds(text, 50.0)), sim::BoxText(c.box));
    }

    // The host answers it for a text placed on the floor plan at the plan's scale.
    sim::Element element;
    sim::MakeUserText(element, 10.0, 20.0, "Brick wall");
    API_Element record;
    element.GetRecord(record);
    // The paper size of the cases above. The user's text tool anchors at 6, so the host's answer
    // has to be the box of that case.
    record.text.width = 20.0;
    record.text.height = 10.0;
    // GetRecord fills a separate record, so the new size has to be written back before the element
    // is added.
    element.SetRecord(record);
    sim::Element* placed = host_.Elements().Add(element);
    ASSERT_NE(placed, nullptr);
    // Set after the text is placed: the box is worked out when it is asked for, from the scale the
    // database has then.
    host_.Databases().GetCurrent().scale = 50.0;
    API_Elem_Head head = placed->GetHead();
    API_Box3D box{};
    ASSERT_EQ(ACAPI_Database(acapi::kCalcBounds, &head, &box), acapi::kNoError);
    EXPECT_EQ(sim::BoxText(box), "(10, 20, 0) to (11, 20.5, 0)");
}

TEST_F(HostTexts, ATextIsDescribedByItsPlaceBoxAndCharacters)
{
    API_Element record;
    record.text.loc = API_Coord{1.0, 2.5};
    record.text.width = 20.0;
    record.text.height = 10.0;
    sim::MemoParts memo;
    const char content[] = "Ab\nC\"d";
    // Includes the closing zero, as a text's content does elsewhere; the description has to end
    // before it.
    memo.Set(sim::kTextContentField, std::vector<uint8_t>(content, content + sizeof content));
    // The break and the quote within the text are written with a backslash, so the description
    // stays on one line and its outer quotes stay clear.
    EXPECT_EQ(sim::DescribeText(record.text, &memo), "at (1, 2.5), 20 by 10, \"Ab\\nC\\\"d\"");
    // Without a memo there are no characters, and the place and size from the record are still
    // told.
    EXPECT_EQ(sim::DescribeText(record.text, nullptr), "at (1, 2.5), 20 by 10, \"\"");
}

}  // namespace
