// The list of annotation records: the merge of the clauses the specification returns, the search by
// clause identity and the filters the tools and the palette apply.
#include "product/AnnotationList.h"

#include "tests/foundation/XMLTestRecords.h"
#include "tests/product/RecordTesting.h"
#include "tests/support/XMLRoundTrip.h"
#include "product/Annotation.h"
#include "framework/foundation/CodePage.h"
#include "framework/foundation/Guid.h"
#include "framework/foundation/ScopeExit.h"
#include "framework/foundation/String.h"
#include "standin/libs/CodePages.h"
#include "host/gs/Types.h"
#include "host/gs/UniString.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace annotationlisttest {
namespace {

using morvaine::Guid;
using morvaine::String;
using recordtest::Clause;
using zexlink::Annotation;
using zexlink::AnnotationList;
using zexlink::AnnotationStatus;
using zexlink::LinkedElement;

class AnnotationRecords : public recordtest::RecordFixture {};

Annotation Record(const char* hiddenNumber, const char* title, const char* text, const char* shown)
{
    Annotation record = Clause(text);
    record.hiddenNumber = hiddenNumber;
    record.zexTitle = title;
    record.modelDisplayTitle = shown;
    return record;
}

std::vector<std::string> HiddenNumbers(const AnnotationList& list)
{
    std::vector<std::string> numbers;
    for (const Annotation& record : list)
        numbers.emplace_back(record.hiddenNumber.GetCString());
    return numbers;
}

// Each clause returned is checked against the first record of its identity (exact, letter case
// counting); records no clause names keep their states. The list differs while any record does.
TEST_F(AnnotationRecords, MergingTheReturnedClausesChecksTheRecordOfEachIdentity)
{
    Annotation h1 = Clause();
    const Guid unchanged = PlaceAnnotatedText("Brick wall", h1);
    Annotation h2 = Clause();
    h2.hiddenNumber = "H2";
    const Guid edited = PlaceAnnotatedText("Brick wall (edited)", h2);
    Annotation h3 = Clause();
    h3.hiddenNumber = "H3";
    const Guid notReturned = PlaceAnnotatedText("Brick wall", h3);

    AnnotationList list;
    list.push_back(h1);
    list.back().AddVuve(LinkedElement{Vuve(unchanged), AnnotationStatus::kDeleted});
    list.push_back(h2);
    list.back().AddVuve(LinkedElement{Vuve(edited), AnnotationStatus::kDeleted});
    list.push_back(h3);
    list.back().AddVuve(LinkedElement{Vuve(notReturned), AnnotationStatus::kDeleted});

    AnnotationList clauses;
    clauses.push_back(Clause());
    Annotation h2Clause = Clause();
    h2Clause.hiddenNumber = "H2";
    clauses.push_back(h2Clause);
    Annotation lowerCase = Clause();
    lowerCase.hiddenNumber = "h3";
    clauses.push_back(lowerCase);

    EXPECT_FALSE(list.MergeRetrieved(clauses));
    EXPECT_TRUE(list.hasDifferences);
    EXPECT_EQ(list[0].GetStatus(), AnnotationStatus::kCurrent);
    EXPECT_EQ(list[1].GetStatus(), AnnotationStatus::kChanged);
    EXPECT_EQ(list[2].GetStatus(), AnnotationStatus::kDeleted) << "\"h3\" is not the clause \"H3\"";

    // Without the records that differ, the merge finds none and clears the flag; a copy keeps it.
    list.erase(list.begin() + 1, list.end());
    AnnotationList copy = list;
    EXPECT_TRUE(copy.hasDifferences);
    EXPECT_TRUE(list.MergeRetrieved(clauses));
    EXPECT_FALSE(list.hasDifferences);
}

// The search by clause identity takes exact equality and answers the first record of it.
TEST_F(AnnotationRecords, TheSearchByIdentityIsExactAndFindsTheFirst)
{
    AnnotationList list;
    list.push_back(Record("H1", "Walls", "a", ""));
    list.push_back(Record("H2", "Roofs", "b", ""));
    list.push_back(Record("H2", "Roofs again", "c", ""));
    EXPECT_EQ(list.FindByHiddenNumber("H2"), list.begin() + 1);
    EXPECT_EQ(list.FindByHiddenNumber("h2"), list.end());
    EXPECT_EQ(list.FindByHiddenNumber("H2 "), list.end());
    EXPECT_EQ(list.FindByHiddenNumber(""), list.end());
    const AnnotationList& constant = list;
    EXPECT_EQ(constant.FindByHiddenNumber("H1"), constant.begin());
}

// The text filter keeps, in order, the records whose clause text, or else whose shown text, holds the
// text, letter case aside.
TEST_F(AnnotationRecords, TheTextFilterLooksAtTheClauseTextAndTheShownText)
{
    struct Case {
        const char* name;
        const char* text;
        std::vector<std::string> kept;
    };
    const Case cases[] = {
        {"in the clause text", "brick", {"H1", "H3"}},
        {"only in the shown text", "MORTAR", {"H2"}},
        {"in both", "wall", {"H1", "H2", "H3"}},
        {"nowhere", "glass", {}},
        {"an empty text", "", {"H1", "H2", "H3"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AnnotationList list;
        list.push_back(Record("H1", "Walls", "Brick wall", ""));
        list.push_back(Record("H2", "Walls", "Block wall", "Block wall in Mortar"));
        list.push_back(Record("H3", "Walls", "BRICK WALL", "Wall"));
        EXPECT_EQ(list.FilterByText(c.text), c.kept.size());
        EXPECT_EQ(HiddenNumbers(list), c.kept);
    }
}

// Under a system page that lacks some characters, the text typed is searched whole in the whole texts the
// records kept, letter case aside: "grade α" finds the clause of "grade α" and not that of "grade β",
// though the page shows both as "grade ?", and a '?' typed finds only a '?' the text really holds.
TEST_F(AnnotationRecords, TheTextFilterSearchesWholeTextsThePageCannotHold)
{
    struct Page {
        const char* name;
        GSCharCode code;
        const char* letter;  // UTF-8, letters the page lacks
        const char* other;
        const char* capital;
    };
    const Page pages[] = {
        {"1252", GS::kCharCodeWestern, "α", "β", "Α"},
        {"932", GS::kCharCodeJapanese, "ä", "ö", "Ä"},
    };
    const morvaine::ScopeExit westernAgain([] { standin::SetSystemCodePage(GS::kCharCodeWestern); });
    for (const Page& page : pages) {
        ASSERT_TRUE(standin::SetSystemCodePage(page.code));
        // A record read as from the Annotator: its texts whole where the page lacks a character.
        auto record = [](const char* hiddenNumber, const std::string& text, const std::string& shown) {
            Annotation read;
            EXPECT_TRUE(xmltest::Read(read, std::string("<annotation><number>1</number><hiddenNumber>") +
                                                hiddenNumber + "</hiddenNumber><originalDisplayTitle>" + text +
                                                "</originalDisplayTitle><modelDisplayTitle>" + shown +
                                                "</modelDisplayTitle></annotation>"));
            return read;
        };
        const std::string letter = page.letter;
        struct Case {
            std::string name;
            std::string text;  // UTF-8
            std::vector<std::string> kept;
        };
        const Case cases[] = {
            {"the letter", "grade " + letter, {"H1", "H4"}},
            {"the letter in other letter case", std::string("GRADE ") + page.capital, {"H1", "H4"}},
            {"another such letter", std::string("grade ") + page.other, {"H2"}},
            {"a question mark", "grade ?", {"H3"}},
            {"a text the page holds", "TIMBER", {"H1", "H2", "H4"}},
        };
        for (const Case& c : cases) {
            SCOPED_TRACE(c.name + " under " + page.name);
            AnnotationList list;
            list.push_back(record("H1", "Use timber of grade " + letter, ""));
            list.push_back(record("H2", std::string("Use timber of grade ") + page.other, ""));
            list.push_back(record("H3", "Use steel of grade ?", ""));
            list.push_back(record("H4", "Use timber", "Use timber of grade " + letter + ", planed"));
            EXPECT_EQ(list.FilterByText(GS::UniString(c.text.c_str(), morvaine::CodePage::kUTF8)), c.kept.size());
            EXPECT_EQ(HiddenNumbers(list), c.kept);
        }
    }
}

// Keeping the ignored keeps each record's ignored elements and the records that have any; keeping the
// titled drops the records without a title.
TEST_F(AnnotationRecords, TheIgnoredAndTheTitledCanBeKept)
{
    AnnotationList list;
    list.push_back(Record("H1", "Walls", "a", ""));
    list.back().AddVuve(LinkedElement{Vuve(PlaceText("a")), AnnotationStatus::kIgnored});
    list.back().AddVuve(LinkedElement{Vuve(PlaceText("a")), AnnotationStatus::kChanged});
    list.push_back(Record("H2", "", "b", ""));
    list.back().AddVuve(LinkedElement{Vuve(PlaceText("b")), AnnotationStatus::kCurrent});
    list.push_back(Record("H3", "", "c", ""));
    list.back().AddVuve(LinkedElement{Vuve(PlaceText("c")), AnnotationStatus::kIgnored});
    list.push_back(Record("H4", "Roofs", "d", ""));

    AnnotationList titled = list;
    EXPECT_EQ(titled.KeepTitled(), 2u);
    EXPECT_EQ(HiddenNumbers(titled), (std::vector<std::string>{"H1", "H4"}));

    EXPECT_EQ(list.KeepIgnored(), 2u);
    EXPECT_EQ(HiddenNumbers(list), (std::vector<std::string>{"H1", "H3"}));
    ASSERT_EQ(list[0].GetGroupCount(), 1u);
    EXPECT_EQ(list[0].GetLinks().begin()->second.size(), 1u);
    EXPECT_EQ(list[0].GetStatus(), AnnotationStatus::kIgnored);
}

// Resetting the list empties it and leaves the flag; the list is always valid; index access past the
// end is the vector's range error.
TEST_F(AnnotationRecords, ResettingEmptiesTheListAndLeavesTheFlag)
{
    AnnotationList list;
    list.push_back(Clause());
    list.hasDifferences = true;
    EXPECT_THROW(list.GetItem(1, false), std::out_of_range);
    list.SetDefault();
    EXPECT_TRUE(list.empty());
    EXPECT_TRUE(list.hasDifferences);
    EXPECT_TRUE(list.IsValid());
}

}  // namespace
}  // namespace annotationlisttest
