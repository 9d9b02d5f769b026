// Find and Update: the project gathered, the one retrieveClause exchange behind the gathering's own
// progress window, the answer merged and the list handed to the palette, and the notices on the roads
// that show nothing.
#include "product/FindUpdate.h"

#include "tests/product/ToolTesting.h"
#include "tests/support/XMLRoundTrip.h"
#include "product/Annotation.h"
#include "product/AnnotationList.h"
#include "product/AnnotationPalette.h"
#include "product/ProductCommands.h"
#include "framework/foundation/Guid.h"
#include "standin/libs/TreeViews.h"
#include "standin/libs/User.h"
#include "standin/sim/Elements.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace findupdatetest {
namespace {

using zexlink::Annotation;
using zexlink::AnnotationList;
using zexlink::AnnotationPalette;
using zexlink::AnnotationStatus;

constexpr const char* kNoAnnotations = "There aren't any ZEX annotations in this project yet";
constexpr const char* kAllCurrent = "All the ZEX annotations in this project are up-to-date";
constexpr const char* kNoneMatching = "No ZEX annotations matching the specified text were found in this project. "
                                      "Try reducing the number of words to be found (if possible)";

class FindUpdate : public tooltest::AnnotatedProject {
protected:
    static AnnotationPalette& Palette() { return *AnnotationPalette::GetInstance(); }
    static const AnnotationList* Shown() { return Palette().GetList(); }
    static std::string Tree()
    {
        const standin::TreeViewState* tree =
            standin::FindTreeView(static_cast<int16_t>(Palette().GetDialogId()), AnnotationPalette::kTreeItem);
        return tree != nullptr ? tree->Describe() : std::string("(no tree)");
    }
    // Find with the text typed into the request (nullptr: the person cancels it), the alerts that follow
    // answered with OK.
    void Find(const char* text, size_t alerts = 0)
    {
        WillAnswerFindRequest(text);
        WillSeeAlerts(alerts);
        Run(zexlink::kFindAnnotationCommand);
    }
    static std::vector<std::string> ShownNumbers()
    {
        std::vector<std::string> numbers;
        if (Shown() != nullptr)
            for (const Annotation& record : *Shown())
                numbers.emplace_back(record.hiddenNumber.GetCString());
        return numbers;
    }
};

// Two of three plan texts of "Brick wall" edited by the user, "Cavity trays" current: Update sends one
// retrieveClause of both gathered records (without the ignore mark), waits behind the gathering's window
// and shows the palette in update mode with the changed clause alone and its two changed texts.
TEST_F(FindUpdate, UpdateShowsTheAnnotationsThatDiffer)
{
    Annotation ignored = tooltest::CatalogueRecord("H2");
    ignored.isAccepted = true;
    Place(ignored);
    Place(tooltest::CatalogueRecord("H1"));
    Place(tooltest::CatalogueRecord("H1"), "Brick wall, painted");
    Place(tooltest::CatalogueRecord("H1"), "Brick wall, rendered");
    Place(tooltest::CatalogueRecord("H2"));
    Run(zexlink::kUpdateAnnotationCommand);

    EXPECT_TRUE(TakeAlerts().empty());
    EXPECT_EQ(host_.ProcessWindow().GetTitle(), "Update Annotation");
    EXPECT_EQ(host_.ProcessWindow().GetTimesOpened(), 1);
    const std::string command = ReadFile(DataFile("ZEXCommand.xml"));
    EXPECT_NE(command.find("\t<retrieveClause commandID=\"1\">\n\t\t<zexPath>C:\\Specs\\Office.spec</zexPath>\n"
                           "\t\t<modelPath>C:\\Projects\\House.pln</modelPath>\n\t\t<annotations>\n"),
              std::string::npos);
    size_t records = 0;
    for (size_t at = command.find("<annotation>"); at != std::string::npos; at = command.find("<annotation>", at + 1))
        ++records;
    EXPECT_EQ(records, 2u);
    EXPECT_EQ(command.find("isAccepted"), std::string::npos);

    ASSERT_NE(Shown(), nullptr);
    EXPECT_TRUE(Palette().IsVisible());
    EXPECT_TRUE(Palette().IsUpdateMode());
    EXPECT_TRUE(Shown()->hasDifferences);
    EXPECT_EQ(ShownNumbers(), (std::vector<std::string>{"H2", "H1"}));
    EXPECT_EQ((*Shown())[0].GetStatus(), AnnotationStatus::kIgnored);
    EXPECT_EQ((*Shown())[1].GetStatus(), AnnotationStatus::kChanged);
    EXPECT_EQ(Tree(), "+House.pln [Brick wall (Changed) [Floor Plan : Ground Floor [2]]]");
}

// Find lists every record holding the text, and opens the palette in find mode even when nothing
// differs; an empty text finds everything, a text nothing holds and an empty project only say so, and a
// cancelled request does nothing.
TEST_F(FindUpdate, FindListsTheMatchingAnnotations)
{
    struct Case {
        const char* name;
        bool annotated;
        const char* text;
        std::vector<std::string> alerts;
        std::vector<std::string> shown;  // the palette's records; empty: the palette stays closed
    };
    const Case cases[] = {
        {"an empty text", true, "", {}, {"H1", "H2"}},
        {"a piece of one text, letter case aside", true, "CAVITY", {}, {"H2"}},
        {"a text nothing holds", true, "zzz", {kNoneMatching}, {}},
        {"no annotations", false, "", {kNoAnnotations}, {}},
        {"cancelled", true, nullptr, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.annotated) {
            Place(tooltest::CatalogueRecord("H1"));
            Place(tooltest::CatalogueRecord("H2"));
        }
        const int runsBefore = annotator_->GetRuns();
        Find(c.text, c.alerts.size());

        EXPECT_EQ(TakeAlerts(), c.alerts);
        EXPECT_EQ(Palette().IsVisible(), !c.shown.empty());
        EXPECT_EQ(annotator_->GetRuns() - runsBefore, c.shown.empty() ? 0 : 1);
        if (!c.shown.empty()) {
            EXPECT_FALSE(Palette().IsUpdateMode());
            EXPECT_EQ(ShownNumbers(), c.shown);
            EXPECT_EQ(host_.ProcessWindow().GetTitle(), "Update Annotation");
        }
        Palette().Show(nullptr, true);
        Palette().Hide();
        host_.Elements().Clear();
    }
}

// Under Windows-1252, which lacks Greek letters, Find searches the text as typed: "grade α" lists the one
// clause of "grade α", not that of "grade β" that the page shows alike, and letter case aside.
TEST_F(FindUpdate, FindSearchesTheTextAsTyped)
{
    for (const char* hiddenNumber : {"H1", "H2"}) {
        Annotation record;
        ASSERT_TRUE(xmltest::Read(record, std::string("<annotation><section>F10</section><number>110</number>"
                                                      "<zexTitle>Timber</zexTitle><hiddenNumber>") +
                                              hiddenNumber + "</hiddenNumber><originalDisplayTitle>Use timber of grade " +
                                              (std::string(hiddenNumber) == "H1" ? "α" : "β") +
                                              "</originalDisplayTitle></annotation>"));
        ASSERT_EQ(record.originalDisplayTitle, "Use timber of grade ?");
        Place(record);
    }
    struct Case {
        const char* text;
        std::vector<std::string> shown;
    };
    for (const Case& c : {Case{"grade α", {"H1"}}, Case{"GRADE α", {"H1"}}, Case{"grade β", {"H2"}}}) {
        SCOPED_TRACE(c.text);
        Find(c.text);
        EXPECT_TRUE(TakeAlerts().empty());
        EXPECT_EQ(ShownNumbers(), c.shown);
    }
}

// Everything current: Update says so and hides the palette, even when Find had opened it.
TEST_F(FindUpdate, UpdateWithEverythingCurrentSaysSoAndHidesThePalette)
{
    Place(tooltest::CatalogueRecord("H1"));
    Find("");
    ASSERT_TRUE(Palette().IsVisible());

    WillSeeAlerts(1);
    Run(zexlink::kUpdateAnnotationCommand);
    EXPECT_EQ(TakeAlerts(), std::vector<std::string>{kAllCurrent});
    EXPECT_FALSE(Palette().IsVisible());
}

// The Annotator's answer counts only as one successful retrieveClause with its clauses: a clause without
// a title is compared like any other (H1 lost its title, so it changed) and only one the Annotator does
// not return leaves its annotation Deleted; a faulty answer, or a wait the person cancels in the
// gathering's window, shows nothing more and leaves the palette as it was.
TEST_F(FindUpdate, OnlyAUsableAnswerReachesThePalette)
{
    Place(tooltest::CatalogueRecord("H1"));
    Place(tooltest::CatalogueRecord("H2"));
    // The catalogue loses H2, and H1 its title.
    WriteFile(RealPath(tooltest::kSpecification),
              "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<specification name=\"Office\">\n"
              "\t<section name=\"F10\">\n\t\t<clause code=\"C1\" number=\"110\" revision=\"A\" hiddenNumber=\"H1\">\n"
              "\t\t\t<title></title>\n\t\t\t<text>Brick wall</text>\n\t\t</clause>\n\t</section>\n</specification>\n");
    Run(zexlink::kUpdateAnnotationCommand);
    ASSERT_NE(Shown(), nullptr);
    const AnnotationList* before = Shown();
    EXPECT_EQ(ShownNumbers(), (std::vector<std::string>{"H1", "H2"}));
    EXPECT_EQ((*Shown())[0].GetStatus(), AnnotationStatus::kChanged);
    EXPECT_EQ((*Shown())[0].zexTitle, "");
    EXPECT_EQ((*Shown())[1].GetStatus(), AnnotationStatus::kDeleted);
    EXPECT_TRUE(TakeAlerts().empty());

    // The person cancels in the window while the Annotator has not answered: the wait ends at once,
    // without the faulty-answer alert that a wait run out would show.
    annotator_->AnswerNothing();
    User().Add(standin::ProgressCancel{3});
    Run(zexlink::kUpdateAnnotationCommand);
    EXPECT_TRUE(TakeAlerts().empty());
    EXPECT_TRUE(host_.ProcessWindow().IsCancelled());
    EXPECT_LT(host_.ProcessWindow().GetCancelQueries(), 10);
    EXPECT_EQ(Shown(), before);
    EXPECT_TRUE(Palette().IsVisible());

    annotator_->AnswerBadly();
    WillSeeAlerts(1);
    Run(zexlink::kUpdateAnnotationCommand);
    EXPECT_EQ(TakeAlerts().size(), 1u);  // the exchange's own
    EXPECT_EQ(Shown(), before);
}

// A clause placed without a title and still in the specification is up to date: Update finds nothing
// to do and leaves its texts where they are.
TEST_F(FindUpdate, AnUntitledClauseThatIsStillThereIsUpToDate)
{
    Annotation untitled = tooltest::CatalogueRecord("H1");
    untitled.zexTitle = "";
    const morvaine::Guid text = Place(untitled);
    WriteFile(RealPath(tooltest::kSpecification),
              "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<specification name=\"Office\">\n"
              "\t<section name=\"F10\">\n\t\t<clause code=\"C1\" number=\"110\" revision=\"A\" hiddenNumber=\"H1\">\n"
              "\t\t\t<title></title>\n\t\t\t<text>Brick wall</text>\n\t\t</clause>\n\t</section>\n</specification>\n");
    WillSeeAlerts(1);
    Run(zexlink::kUpdateAnnotationCommand);
    EXPECT_EQ(TakeAlerts(), std::vector<std::string>{kAllCurrent});
    EXPECT_FALSE(Palette().IsVisible());
    ASSERT_NE(Shown(), nullptr);
    EXPECT_EQ((*Shown())[0].GetStatus(), AnnotationStatus::kCurrent);
    EXPECT_NE(GetElement(text), nullptr);
}

// A specification the Annotator cannot find is a note of its own, not the faulty-answer alert, and the
// palette stays as it was.
TEST_F(FindUpdate, ASpecificationTheAnnotatorCannotFindIsToldAsSuch)
{
    Place(tooltest::CatalogueRecord("H1"));
    WriteFile(RealPath(tooltest::kSpecification), "this is no specification");
    WillSeeAlerts(1);
    Run(zexlink::kUpdateAnnotationCommand);
    EXPECT_EQ(TakeAlerts(), std::vector<std::string>{"The specification could not be found."});
    EXPECT_EQ(Shown(), nullptr);
    EXPECT_FALSE(Palette().IsVisible());
}

}  // namespace
}  // namespace findupdatetest
