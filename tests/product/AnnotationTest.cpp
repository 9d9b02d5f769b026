// The annotation record: its bytes in an element's user data and its reading back, the state of a
// record over its elements, its validity test, the comparison with the clause as the specification has
// it now, and the rewriting of ignored elements.
#include "product/Annotation.h"

#include "tests/foundation/XMLTestRecords.h"
#include "tests/product/RecordTesting.h"
#include "tests/support/XMLRoundTrip.h"
#include "framework/element/Text.h"
#include "framework/project/Element.h"
#include "framework/runtime/DatabaseKey.h"
#include "framework/runtime/ElementVuve.h"
#include "framework/runtime/HostEnvironment.h"
#include "framework/foundation/Guid.h"
#include "framework/foundation/MemoryBlock.h"
#include "framework/foundation/ScopeExit.h"
#include "standin/libs/CodePages.h"
#include "standin/sim/Elements.h"
#include "standin/sim/Host.h"
#include "standin/sim/Project.h"
#include "host/acapi/Errors.h"
#include "host/acapi/ModuleData.h"
#include "host/gs/Types.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <iterator>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace annotationtest {
namespace {

using morvaine::DatabaseKey;
using morvaine::ElementVuve;
using morvaine::Guid;
using morvaine::String;
using recordtest::Clause;
using zexlink::Annotation;
using zexlink::AnnotationStatus;
using zexlink::LinkedElement;

class AnnotationRecord : public recordtest::RecordFixture {};

constexpr AnnotationStatus kUnknown = AnnotationStatus::kUnknown;
constexpr AnnotationStatus kCurrent = AnnotationStatus::kCurrent;
constexpr AnnotationStatus kChanged = AnnotationStatus::kChanged;
constexpr AnnotationStatus kDeleted = AnnotationStatus::kDeleted;
constexpr AnnotationStatus kIgnored = AnnotationStatus::kIgnored;

const char* const kStoredClause =
    "<annotation>\n"
    "\t<section>F10</section>\n"
    "\t<code>C1</code>\n"
    "\t<number>110</number>\n"
    "\t<revision>A</revision>\n"
    "\t<zexTitle>Walls</zexTitle>\n"
    "\t<hiddenNumber>H1</hiddenNumber>\n"
    "\t<originalDisplayTitle>Brick wall</originalDisplayTitle>\n"
    "\t<modelDisplayTitle></modelDisplayTitle>\n"
    "\t<hasBeenReassigned>0</hasBeenReassigned>\n"
    "</annotation>\n";

// A record on a text is the record's XML in the host's user data of version 1 and this platform's sign,
// flagged 0x0100000C; it reads back with the text's own content as the shown text.
TEST_F(AnnotationRecord, ARecordOnATextIsItsXMLAndReadsBackWithTheTextShown)
{
    const Guid guid = PlaceAnnotatedText("Brick wall", Clause());
    const sim::Element& host = HostElement(guid);
    ASSERT_TRUE(host.userData.has_value());
    EXPECT_EQ(host.userData->version, 1);
    EXPECT_EQ(host.userData->platform, acapi::kPlatformWindows);
    EXPECT_EQ(host.userData->platform, 0x5757);
    EXPECT_EQ(host.userData->flags, 0x0100000Cu);
    EXPECT_EQ(StoredBytes(guid), kStoredClause);

    std::unique_ptr<morvaine::Element> text = GetElement(guid);
    ASSERT_NE(text, nullptr);
    Annotation read;
    ASSERT_TRUE(read.ReadFrom(*text));
    EXPECT_EQ(read.section, "F10");
    EXPECT_EQ(read.code, "C1");
    EXPECT_EQ(read.number, "110");
    EXPECT_EQ(read.revision, "A");
    EXPECT_EQ(read.zexTitle, "Walls");
    EXPECT_EQ(read.hiddenNumber, "H1");
    EXPECT_EQ(read.originalDisplayTitle, "Brick wall");
    EXPECT_EQ(read.modelDisplayTitle, "Brick wall");
    EXPECT_FALSE(read.hasBeenReassigned);
    EXPECT_FALSE(read.isAccepted);
}

// The mark "isAccepted" is written only while the switch is on; whatever the switch, it is read when
// present, and a write with the switch off drops it.
TEST_F(AnnotationRecord, TheIgnoreMarkIsWrittenOnlyWhileTheSwitchIsOn)
{
    Annotation marked = Clause();
    marked.isAccepted = true;
    Annotation::writeAccepted = true;
    const Guid guid = PlaceAnnotatedText("Brick wall", marked);
    Annotation::writeAccepted = false;
    EXPECT_NE(StoredBytes(guid).find("\t<hasBeenReassigned>0</hasBeenReassigned>\n\t<isAccepted>1</isAccepted>\n"
                                     "</annotation>\n"),
              std::string::npos);

    std::unique_ptr<morvaine::Element> text = GetElement(guid);
    Annotation read;
    ASSERT_TRUE(read.ReadFrom(*text));
    EXPECT_TRUE(read.isAccepted);

    ASSERT_TRUE(read.StoreOn(*text, false));
    EXPECT_EQ(StoredBytes(guid).find("isAccepted"), std::string::npos);
    Annotation again;
    ASSERT_TRUE(again.ReadFrom(*text));
    EXPECT_FALSE(again.isAccepted);
}

// An element without user data, or with data that are no record, reads as no record; without data the
// record stays as it was. Children a stored record lacks read as empty texts and false flags.
TEST_F(AnnotationRecord, WhatIsNoRecordReadsAsNone)
{
    const Guid plain = PlaceText("Note");
    std::unique_ptr<morvaine::Element> text = GetElement(plain);
    Annotation record = Clause();
    EXPECT_FALSE(record.ReadFrom(*text));
    EXPECT_EQ(record.section, "F10");
    EXPECT_EQ(record.modelDisplayTitle, "");

    struct Case {
        const char* name;
        const char* bytes;
        bool read;
    };
    const Case cases[] = {
        {"not XML", "<annotation><section>F10</annotation>", false},
        {"a record without a number", "<annotation><section>F10</section></annotation>", false},
        {"a flag that is no flag", "<annotation><number>1</number><isAccepted>yes</isAccepted></annotation>", false},
        {"a record of two children", "<annotation><number>7</number><isAccepted>TRUE</isAccepted></annotation>", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string bytes = c.bytes;
        ASSERT_TRUE(text->SetUserData(morvaine::MemoryBlock(bytes.data(), static_cast<GSSize>(bytes.size())), false,
                                      false, Annotation::kUserDataFlags));
        Annotation read = Clause();
        EXPECT_EQ(read.ReadFrom(*text), c.read);
        if (c.read) {
            EXPECT_EQ(read.number, "7");
            EXPECT_TRUE(read.isAccepted);
            EXPECT_EQ(read.section, "");
            EXPECT_EQ(read.hiddenNumber, "");
            EXPECT_FALSE(read.hasBeenReassigned);
            EXPECT_EQ(read.modelDisplayTitle, "Note") << "the text shown, whatever the data held";
        }
    }
}

// A record stored on a text is kept in the project's file: after the project was saved, closed and
// opened again, the text reads back with its record.
TEST_F(AnnotationRecord, ARecordOnATextOutlivesTheProjectsSaveAndOpen)
{
    Annotation stored = Clause();
    stored.hasBeenReassigned = true;
    const Guid guid = PlaceAnnotatedText("Brick wall", stored);
    const std::string path = "C:\\Projects\\Annotated.pln";
    ASSERT_EQ(host_.Project().Save(path), acapi::kNoError);
    host_.Project().Close();
    morvaine::HostEnvironment::Get().Release();
    ASSERT_EQ(host_.Project().Open(path), acapi::kNoError);

    ASSERT_TRUE(HostElement(guid).userData.has_value());
    EXPECT_EQ(HostElement(guid).userData->flags, Annotation::kUserDataFlags);
    std::unique_ptr<morvaine::Element> text = GetElement(guid);
    ASSERT_NE(text, nullptr);
    Annotation read;
    ASSERT_TRUE(read.ReadFrom(*text));
    EXPECT_EQ(read.hiddenNumber, "H1");
    EXPECT_EQ(read.originalDisplayTitle, "Brick wall");
    EXPECT_EQ(read.modelDisplayTitle, "Brick wall");
    EXPECT_TRUE(read.hasBeenReassigned);
}

// The state of a record over its elements, views in map order (the floor plan, then a section, then a
// detail) and elements in their order: an Unknown, Changed or Deleted element decides, the last one
// met, whatever Ignored elements come before or after it.
TEST_F(AnnotationRecord, TheStateOfARecordIsTheLastDifferenceWhateverIsIgnored)
{
    const DatabaseKey plan(DatabaseKey::kFloorPlan, Guid());
    const DatabaseKey section(DatabaseKey::kSection, Guid(String("00000000-0000-4000-8000-0000000000A1")));
    const DatabaseKey detail(DatabaseKey::kDetail, Guid(String("00000000-0000-4000-8000-0000000000A2")));
    ASSERT_TRUE(plan < section && section < detail);
    using Group = std::pair<DatabaseKey, std::vector<AnnotationStatus>>;
    struct Case {
        const char* name;
        bool accepted;
        std::vector<Group> groups;
        AnnotationStatus status;
    };
    const std::vector<Case> cases = {
        {"no elements", false, {}, kCurrent},
        {"no elements, marked", true, {}, kIgnored},
        {"all current", false, {{plan, {kCurrent, kCurrent}}, {section, {kCurrent}}}, kCurrent},
        {"all current, marked record", true, {{plan, {kCurrent}}}, kCurrent},
        {"all ignored", false, {{plan, {kIgnored}}, {section, {kIgnored}}}, kIgnored},
        {"current and ignored", false, {{plan, {kCurrent}}, {section, {kIgnored}}}, kIgnored},
        {"changed, then ignored", false, {{plan, {kChanged}}, {section, {kIgnored}}}, kChanged},
        {"ignored, then changed", false, {{plan, {kIgnored}}, {section, {kChanged}}}, kChanged},
        {"changed then ignored in one view", false, {{plan, {kChanged, kIgnored}}}, kChanged},
        {"deleted, current, ignored", false, {{plan, {kDeleted}}, {section, {kCurrent}}, {detail, {kIgnored}}}, kDeleted},
        {"deleted, then changed", false, {{plan, {kDeleted}}, {detail, {kChanged}}}, kChanged},
        {"changed, then unknown", false, {{plan, {kChanged}}, {section, {kUnknown, kIgnored}}}, kUnknown},
        {"unknown, then current", false, {{plan, {kUnknown}}, {section, {kCurrent}}}, kUnknown},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Annotation record = Clause();
        record.isAccepted = c.accepted;
        for (const Group& group : c.groups)
            for (AnnotationStatus status : group.second)
                record.GetLinks()[group.first].push_back(LinkedElement{ElementVuve(), status});
        EXPECT_EQ(record.GetStatus(), c.status);
        EXPECT_EQ(record.IsDifferent(), c.status != kCurrent && c.status != kIgnored);
        EXPECT_EQ(record.GetGroupCount(), c.groups.size());
    }
}

// Elements are grouped by their home view, the floor plan's by the storey asked for; a view keeps its
// elements in the order they came. Keeping the ignored ones drops the rest and the views left empty.
TEST_F(AnnotationRecord, ElementsAreGroupedByViewAndTheIgnoredOnesCanBeKept)
{
    const Guid first = PlaceText("one");
    const Guid second = PlaceText("two");
    const Guid third = PlaceText("three");
    Annotation record = Clause();
    record.AddVuve(LinkedElement{Vuve(first), kChanged});
    record.AddVuve(LinkedElement{Vuve(second), kIgnored});
    record.AddVuve(LinkedElement{Vuve(third), kIgnored});
    ASSERT_EQ(record.GetGroupCount(), 1u);
    const std::vector<LinkedElement>& entries = record.GetLinks().begin()->second;
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[0].vuve.GetGuid(), first);
    EXPECT_EQ(entries[2].vuve.GetGuid(), third);

    EXPECT_TRUE(record.KeepIgnoredLinks());
    ASSERT_EQ(record.GetLinks().begin()->second.size(), 2u);
    EXPECT_EQ(record.GetLinks().begin()->second[0].vuve.GetGuid(), second);
    EXPECT_EQ(record.GetLinks().begin()->second[1].vuve.GetGuid(), third);

    Annotation none = Clause();
    none.AddVuve(LinkedElement{Vuve(first), kCurrent});
    EXPECT_FALSE(none.KeepIgnoredLinks());
    EXPECT_EQ(none.GetGroupCount(), 0u);
}

// The validity test trims spaces, tabs and line ends at both ends of every text (inner ones stay) and
// fails a record without a number.
TEST_F(AnnotationRecord, TheValidityTestTrimsEveryTextAndWantsANumber)
{
    struct Case {
        const char* name;
        const char* number;
        bool valid;
        const char* trimmedNumber;
    };
    const Case cases[] = {
        {"plain", "110", true, "110"},
        {"blanks and line ends at both ends", " \t\r\n110 a\t\n", true, "110 a"},
        {"empty", "", false, ""},
        {"only blanks", " \t\r\n ", false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Annotation record;
        record.number = c.number;
        record.section = "\n F10\t";
        record.code = " C 1 ";
        record.revision = "\rA";
        record.zexTitle = "Walls\n";
        record.hiddenNumber = "\tH1";
        record.originalDisplayTitle = "  Brick\n wall  ";
        record.modelDisplayTitle = " x ";
        EXPECT_EQ(record.IsValid(), c.valid);
        EXPECT_EQ(record.number, c.trimmedNumber);
        EXPECT_EQ(record.section, "F10");
        EXPECT_EQ(record.code, "C 1");
        EXPECT_EQ(record.revision, "A");
        EXPECT_EQ(record.zexTitle, "Walls");
        EXPECT_EQ(record.hiddenNumber, "H1");
        EXPECT_EQ(record.originalDisplayTitle, "Brick\n wall");
        EXPECT_EQ(record.modelDisplayTitle, "x");
    }
}

// Records order by section, then code, then revision.
TEST_F(AnnotationRecord, RecordsOrderBySectionCodeAndRevision)
{
    Annotation a = Clause();
    Annotation b = Clause();
    b.revision = "B";
    EXPECT_TRUE(a < b);
    EXPECT_TRUE(b > a);
    b.code = "C0";
    EXPECT_TRUE(b < a);
    b.section = "G10";
    EXPECT_TRUE(a < b);
    EXPECT_FALSE(a < a);
    EXPECT_FALSE(a > a);
}

// Each element of a record is compared with the clause as the specification has it now, letter case
// aside, through the record stored on the element and the text it shows.
TEST_F(AnnotationRecord, EachElementIsComparedWithTheClauseThroughItsStoredRecordAndItsText)
{
    Annotation lowerCase = Clause();
    lowerCase.section = "f10";
    lowerCase.code = "c1";
    lowerCase.zexTitle = "WALLS";
    Annotation otherRevision = Clause();
    otherRevision.revision = "B";
    Annotation marked = Clause();
    marked.isAccepted = true;

    struct Case {
        const char* name;
        const char* content;
        const Annotation* stored;  // null: data that are no record
        AnnotationStatus before;
        AnnotationStatus after;
    };
    const Annotation clause = Clause();
    const Case cases[] = {
        {"the same clause", "Brick wall", &clause, kDeleted, kCurrent},
        {"the same clause in other letter case", "BRICK WALL", &lowerCase, kDeleted, kCurrent},
        {"a text the user edited", "Brick wall!", &clause, kDeleted, kChanged},
        {"another revision", "Brick wall", &otherRevision, kCurrent, kChanged},
        {"marked in its record", "Brick wall!", &marked, kDeleted, kIgnored},
        {"data that are no record", "Brick wall", nullptr, kCurrent, kUnknown},
        {"already ignored", "Brick wall!", &clause, kIgnored, kIgnored},
    };
    Annotation::writeAccepted = true;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Guid guid;
        if (c.stored != nullptr) {
            guid = PlaceAnnotatedText(c.content, *c.stored);
        } else {
            guid = PlaceText(c.content);
            const std::string junk = "<annotation>";
            ASSERT_TRUE(GetElement(guid)->SetUserData(
                morvaine::MemoryBlock(junk.data(), static_cast<GSSize>(junk.size())), false, false, 0x0100000C));
        }
        Annotation record = Clause();
        record.AddVuve(LinkedElement{Vuve(guid), c.before});
        const bool same = record.CheckAgainst(clause);
        EXPECT_EQ(record.GetLinks().begin()->second[0].status, c.after);
        EXPECT_EQ(same, c.after == kCurrent || c.after == kIgnored);
    }
}

// Under a system page that lacks a character, a clause revised only in it still reads as revised: each
// of the six texts compared is compared whole wherever the stored record or the clause kept it whole, so
// "grade α" and "grade γ" differ though the page shows both as "grade ?"; whole texts that are
// equal, or differ only in letter case (an ASCII and a Greek letter), agree.
TEST_F(AnnotationRecord, TextsThePageCannotHoldAreComparedWhole)
{
    struct Page {
        const char* name;
        GSCharCode code;
        const char* letter;  // UTF-8, a letter the page lacks
        const char* revised;  // another such letter
        const char* capital;  // the letter in upper case, which the page lacks too
    };
    const Page pages[] = {
        {"1252", GS::kCharCodeWestern, "α", "γ", "Α"},
        {"932", GS::kCharCodeJapanese, "ä", "ü", "Ä"},
    };
    constexpr const char* kMembers[] = {"section", "code", "number", "revision", "zexTitle", "originalDisplayTitle"};
    constexpr const char* kTexts[] = {"F10 ", "C1 ", "110 ", "A ", "Walls ", "Use timber of grade "};
    // The record of the clause H1 with each text followed by its letter, read as from the Annotator.
    auto record = [&kMembers](const std::vector<std::string>& texts) {
        std::string xml = "<annotation><hiddenNumber>H1</hiddenNumber>";
        for (size_t i = 0; i < texts.size(); ++i)
            xml += std::string("<") + kMembers[i] + ">" + texts[i] + "</" + kMembers[i] + ">";
        Annotation read;
        EXPECT_TRUE(xmltest::Read(read, xml + "</annotation>"));
        return read;
    };
    const morvaine::ScopeExit westernAgain([] { standin::SetSystemCodePage(GS::kCharCodeWestern); });
    for (const Page& page : pages) {
        ASSERT_TRUE(standin::SetSystemCodePage(page.code));
        std::vector<std::string> placed;
        for (const char* text : kTexts)
            placed.push_back(std::string(text) + page.letter);
        const Annotation stored = record(placed);
        ASSERT_EQ(stored.originalDisplayTitle, "Use timber of grade ?");

        struct Case {
            std::string name;
            Annotation clause;
            AnnotationStatus after;
        };
        std::vector<Case> cases = {{"the same whole texts", record(placed), kCurrent}};
        for (size_t i = 0; i < std::size(kMembers); ++i) {
            std::vector<std::string> revised = placed;
            revised[i] = std::string(kTexts[i]) + page.revised;
            cases.push_back({std::string("revised in ") + kMembers[i], record(revised), kChanged});
        }
        std::vector<std::string> otherCase = placed;
        otherCase[4] = std::string("WALLS ") + page.capital;
        otherCase[5] = std::string("USE timber of grade ") + page.capital;
        cases.push_back({"the title and text in other letter case", record(otherCase), kCurrent});

        for (const Case& c : cases) {
            SCOPED_TRACE(c.name + " under " + page.name);
            // The text shows the clause text as the page holds it.
            const Guid guid = PlaceAnnotatedText(stored.originalDisplayTitle.GetCString(), stored);
            Annotation listed = stored;
            listed.AddVuve(LinkedElement{Vuve(guid), kDeleted});
            listed.CheckAgainst(c.clause);
            EXPECT_EQ(listed.GetLinks().begin()->second[0].status, c.after);
        }
    }
}

// An element or a view that is gone keeps its state; a record that then differs takes the clause's
// texts and identity, but not its mark.
TEST_F(AnnotationRecord, ARecordThatDiffersTakesTheClauseButNotItsMark)
{
    const Guid gone = PlaceAnnotatedText("Brick wall", Clause());
    const ElementVuve goneVuve = Vuve(gone);
    ASSERT_TRUE(Plan().DeleteElement(goneVuve));
    const Guid edited = PlaceAnnotatedText("Brick wall?", Clause());

    Annotation record = Clause();
    record.AddVuve(LinkedElement{goneVuve, kDeleted});
    record.GetLinks()[DatabaseKey(DatabaseKey::kSection, Guid(String("00000000-0000-4000-8000-0000000000A1")))]
        .push_back(LinkedElement{goneVuve, kUnknown});
    Annotation clause = Clause("Brick wall, new");
    clause.revision = "B";
    clause.modelDisplayTitle = "shown";
    clause.hasBeenReassigned = true;
    clause.isAccepted = true;
    EXPECT_FALSE(record.CheckAgainst(clause));
    const auto& links = record.GetLinks();
    EXPECT_EQ(links.begin()->second[0].status, kDeleted);
    EXPECT_EQ(std::next(links.begin())->second[0].status, kUnknown);
    EXPECT_EQ(record.revision, "B");
    EXPECT_EQ(record.originalDisplayTitle, "Brick wall, new");
    EXPECT_EQ(record.modelDisplayTitle, "shown");
    EXPECT_TRUE(record.hasBeenReassigned);
    EXPECT_FALSE(record.isAccepted);

    // A record that agrees keeps its own texts.
    Annotation current = Clause();
    current.AddVuve(LinkedElement{Vuve(edited), kDeleted});
    Annotation sameClause = Clause("Brick wall?");
    sameClause.modelDisplayTitle = "other";
    EXPECT_TRUE(current.CheckAgainst(sameClause));
    EXPECT_EQ(current.originalDisplayTitle, "Brick wall");
    EXPECT_EQ(current.modelDisplayTitle, "");
}

// Restoring rewrites each ignored element whose record still carries the mark, without it, even while
// the switch that writes the mark is on. It counts only the records the host stored, answers the
// refusals apart, and counts an element that is gone, or whose record is not marked, in neither.
TEST_F(AnnotationRecord, RestoringRewritesTheMarkedRecordsAndCountsOnlyWhatTheHostStored)
{
    Annotation marked = Clause();
    marked.isAccepted = true;
    Annotation::writeAccepted = true;
    const Guid refusedText = PlaceAnnotatedText("Brick wall", marked);
    const Guid restoredText = PlaceAnnotatedText("Brick wall", marked);
    const Guid unmarkedText = PlaceAnnotatedText("Brick wall", Clause());
    const Guid goneText = PlaceAnnotatedText("Brick wall", marked);
    const Guid changedText = PlaceAnnotatedText("Brick wall", marked);
    const ElementVuve gone = Vuve(goneText);
    ASSERT_TRUE(Plan().DeleteElement(gone));

    Annotation record = Clause();
    record.AddVuve(LinkedElement{Vuve(refusedText), kIgnored});
    record.AddVuve(LinkedElement{Vuve(restoredText), kIgnored});
    record.AddVuve(LinkedElement{Vuve(unmarkedText), kIgnored});
    record.AddVuve(LinkedElement{gone, kIgnored});
    record.AddVuve(LinkedElement{Vuve(changedText), kChanged});
    host_.FailCall(sim::Family::Element, acapi::kElementSetUserData, acapi::kErrGeneral, 1);
    uint32_t refused = 99;
    EXPECT_EQ(record.RestoreIgnoredLinks(refused), 1u);
    EXPECT_EQ(refused, 1u);

    auto readBack = [this](const Guid& guid) {
        Annotation read;
        std::unique_ptr<morvaine::Element> text = GetElement(guid);
        EXPECT_TRUE(text != nullptr && read.ReadFrom(*text));
        return read;
    };
    EXPECT_TRUE(readBack(refusedText).isAccepted) << "the host refused its record";
    EXPECT_FALSE(readBack(restoredText).isAccepted);
    EXPECT_NE(StoredBytes(restoredText).find("<isAccepted>0</isAccepted>"), std::string::npos);
    EXPECT_TRUE(readBack(changedText).isAccepted) << "only ignored elements are restored";

    // Run again, nothing is marked any more but the refused one.
    EXPECT_EQ(record.RestoreIgnoredLinks(refused), 1u);
    EXPECT_EQ(refused, 0u);
    EXPECT_FALSE(readBack(refusedText).isAccepted);
}

}  // namespace
}  // namespace annotationtest
