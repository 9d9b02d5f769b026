// Every command that asks the Annotator something, given each answer that does not answer it: the answer
// of another command or kind, two answers or none, a flag without its result file, an error status, and
// result files the reader refuses. Each is told once as faulty data, its files are deleted, and the
// project, the preferences and the palette stay as they were.
#include "tests/product/ToolTesting.h"
#include "product/ActionQuery.h"
#include "product/Annotation.h"
#include "product/AnnotationList.h"
#include "product/AnnotationPalette.h"
#include "product/ProductCommands.h"
#include "product/ProductResources.h"
#include "product/ZEXVuvePrefs.h"
#include "framework/foundation/Guid.h"
#include "standin/libs/DialogActions.h"
#include "standin/libs/TreeViews.h"
#include "standin/libs/User.h"
#include "standin/sim/Elements.h"
#include "standin/sim/Input.h"
#include "standin/sim/Texts.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace faultyanswertest {
namespace {

using exchangetest::kFaultyAnswer;
using exchangetest::ResultText;
using standin::DialogAction;
using zexlink::AnnotationPalette;

// The answers a command can be given, each of the kind the command asked for unless its name says
// otherwise.
enum class Answer {
    kCancelled,
    kAnotherCommandID,
    kAnotherKind,
    kTwoResults,
    kNoResult,
    kFlagOnly,
    kBadXML,
    kBadParameters,
    kNoCommand,
    kNoResponse,
    kNoZEXExecutable,
    kGeneralError,
    kGeneralErrorWithPayload,
    kEmptyStatus,
    kTwoPickedClauses,
    kOnlyAnUnsentClause,
    kSentAndUnsentClauses,
    kGarbledHiddenNumber,
    kEndTagWrittenAsEmpty,
    kNotXML,
    kAnotherRoot,
};

struct AnswerCase {
    const char* name;
    Answer answer;
    const char* status;  // the status of a result of the command's kind without its payload
};

const AnswerCase kAnswers[] = {
    {"cancelled", Answer::kCancelled, "userCancelled"},
    {"another command id", Answer::kAnotherCommandID, nullptr},
    {"another kind of answer", Answer::kAnotherKind, nullptr},
    {"two results", Answer::kTwoResults, nullptr},
    {"no result", Answer::kNoResult, nullptr},
    {"a flag without its result file", Answer::kFlagOnly, nullptr},
    {"badXML", Answer::kBadXML, "badXML"},
    {"badParameters", Answer::kBadParameters, "badParameters"},
    {"noCommand", Answer::kNoCommand, "noCommand"},
    {"noResponse", Answer::kNoResponse, "noResponse"},
    {"noZEXExecutable", Answer::kNoZEXExecutable, "noZEXExecutable"},
    {"generalError", Answer::kGeneralError, "generalError"},
    {"generalError with its payload", Answer::kGeneralErrorWithPayload, nullptr},
    {"an empty status with its payload", Answer::kEmptyStatus, nullptr},
    {"two picked clauses", Answer::kTwoPickedClauses, nullptr},
    {"a list of only a clause never sent", Answer::kOnlyAnUnsentClause, nullptr},
    {"the sent clause and one never sent", Answer::kSentAndUnsentClauses, nullptr},
    {"a garbled hidden number", Answer::kGarbledHiddenNumber, nullptr},
    {"an end tag written as an empty element", Answer::kEndTagWrittenAsEmpty, nullptr},
    {"a text that is not XML", Answer::kNotXML, nullptr},
    {"a good result under another root", Answer::kAnotherRoot, nullptr},
};

// What each kind of result carries when it answers well, and the same with an end tag the reader
// refuses, after which the record goes on.
struct Kind {
    const char* tag;
    std::string payload;
    std::string malformed;
};

const Kind kSpecificationKind{"selectSpecification", "<zexPath>C:\\Specs\\Other.spec</zexPath>",
                              "<zexPath>C:\\Specs\\Other.spec</zexPath/><zexPath>C:\\Specs\\Other.spec</zexPath>"};
// A clause nobody placed: a placing command that took it would place it.
const Kind kSelectKind{"selectAnnotation",
                       "<annotation><section>F30</section><code>C4</code><number>210</number>"
                       "<hiddenNumber>H7</hiddenNumber><originalDisplayTitle>Block wall</originalDisplayTitle>"
                       "</annotation>",
                       "<annotation><section>F30</section><code>C4</code></annotation/><number>210</number>"
                       "<hiddenNumber>H7</hiddenNumber><originalDisplayTitle>Block wall</originalDisplayTitle>"
                       "</annotation>"};
// The placed clause revised: Find and Update that took it would list the text as changed, and one that
// took the malformed record would read the clause as removed from the specification.
const Kind kRetrieveKind{"retrieveClause",
                         "<annotations><annotation><section>F10</section><code>C1</code><number>110</number>"
                         "<revision>A</revision><zexTitle>Walls</zexTitle><hiddenNumber>H1</hiddenNumber>"
                         "<originalDisplayTitle>Brick wall, revised</originalDisplayTitle></annotation></annotations>",
                         "<annotations><annotation><section>F10</section><code>C1</code></annotation/>"
                         "<number>110</number><revision>A</revision><zexTitle>Walls</zexTitle>"
                         "<hiddenNumber>H1</hiddenNumber><originalDisplayTitle>Brick wall, revised"
                         "</originalDisplayTitle></annotation></annotations>"};

// The placed clause as the specification holds it.
const char* const kPlacedClause = "<annotation><section>F10</section><code>C1</code><number>110</number>"
                                  "<revision>A</revision><zexTitle>Walls</zexTitle><hiddenNumber>H1</hiddenNumber>"
                                  "<originalDisplayTitle>Brick wall</originalDisplayTitle></annotation>";

// A clause never placed in the project, as a late answer to another project's request would list it.
const char* const kUnsentClause = "<annotation><section>F20</section><code>C9</code><number>900</number>"
                                  "<revision>A</revision><zexTitle>Render</zexTitle><hiddenNumber>H9</hiddenNumber>"
                                  "<originalDisplayTitle>Lime render</originalDisplayTitle></annotation>";

// The answers that name more than the command asked for fit one kind of command each.
bool AppliesTo(const Kind& kind, Answer answer)
{
    switch (answer) {
    case Answer::kTwoPickedClauses: return &kind == &kSelectKind;
    case Answer::kOnlyAnUnsentClause:
    case Answer::kSentAndUnsentClauses:
    case Answer::kGarbledHiddenNumber: return &kind == &kRetrieveKind;
    default: return true;
    }
}

std::string Result(const char* tag, const char* attributes, const std::string& payload)
{
    return std::string("<") + tag + " " + attributes + ">" + payload + "</" + tag + ">";
}

// The result file's text for the answer to a command of the kind; empty for no result file.
std::string AnswerText(const Kind& kind, const AnswerCase& c)
{
    const char* good = "commandID=\"1\" error=\"noError\"";
    if (c.status != nullptr)
        return ResultText(std::string("<") + kind.tag + " commandID=\"1\" error=\"" + c.status + "\"/>");
    switch (c.answer) {
    case Answer::kAnotherCommandID:
        return ResultText(Result(kind.tag, "commandID=\"2\" error=\"noError\"", kind.payload));
    case Answer::kAnotherKind: {
        const Kind& other = &kind == &kSelectKind ? kSpecificationKind : kSelectKind;
        return ResultText(Result(other.tag, good, other.payload));
    }
    case Answer::kTwoResults:
        return ResultText(Result(kind.tag, good, kind.payload) + Result(kind.tag, good, kind.payload));
    case Answer::kNoResult: return ResultText("");
    case Answer::kGeneralErrorWithPayload:
        return ResultText(Result(kind.tag, "commandID=\"1\" error=\"generalError\"", kind.payload));
    case Answer::kEmptyStatus: return ResultText(Result(kind.tag, "commandID=\"1\" error=\"\"", kind.payload));
    case Answer::kTwoPickedClauses:
        return ResultText(Result(kind.tag, good, kind.payload + std::string(kPlacedClause)));
    case Answer::kOnlyAnUnsentClause:
        return ResultText(Result(kind.tag, good, "<annotations>" + std::string(kUnsentClause) + "</annotations>"));
    case Answer::kSentAndUnsentClauses:
        return ResultText(Result(kind.tag, good,
                                 "<annotations>" + std::string(kPlacedClause) + kUnsentClause + "</annotations>"));
    case Answer::kGarbledHiddenNumber: {
        // A CDATA section inside another ends at the inner one's end: the hidden number reads as
        // "<![CDATA[H1]]>".
        std::string garbled = kPlacedClause;
        garbled.replace(garbled.find("H1"), 2, "<![CDATA[<![CDATA[H1]]>]]>");
        return ResultText(Result(kind.tag, good, "<annotations>" + garbled + "</annotations>"));
    }
    case Answer::kEndTagWrittenAsEmpty: return ResultText(Result(kind.tag, good, kind.malformed));
    case Answer::kNotXML: return "The Annotator has stopped working.\n";
    case Answer::kAnotherRoot:
        return "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n<zexCommand parent=\"ZEX\" version=\"2\">" +
               Result(kind.tag, good, kind.payload) + "</zexCommand>\n";
    default: return std::string();
    }
}

class FaultyAnswers : public tooltest::AnnotatedProject {
protected:
    void SetUp() override
    {
        AnnotatedProject::SetUp();
        // The program answers with the texts of the test, not from the catalogue.
        annotator_.reset();
        text_ = Place(tooltest::CatalogueRecord("H1"));
    }

    static AnnotationPalette& Palette() { return *AnnotationPalette::GetInstance(); }
    // Find of every annotation, answered with the placed clause as the specification holds it: the
    // palette opens on it. Its list; null when the palette did not open.
    const zexlink::AnnotationList* FindThePlacedClause()
    {
        AnswerWith(ResultText(Result(kRetrieveKind.tag, "commandID=\"1\" error=\"noError\"",
                                     "<annotations>" + std::string(kPlacedClause) + "</annotations>")));
        Run(zexlink::kFindAnnotationCommand, 0);
        return Palette().IsVisible() ? Palette().GetList() : nullptr;
    }
    // The palette's tree in one line.
    static std::string Tree()
    {
        standin::TreeViewState* tree =
            standin::FindTreeView(static_cast<int16_t>(Palette().GetDialogId()), AnnotationPalette::kTreeItem);
        return tree != nullptr ? tree->Describe() : std::string("(no tree)");
    }

    // The program answers a command of the kind as the case says.
    void Give(const Kind& kind, const AnswerCase& c)
    {
        if (c.answer == Answer::kFlagOnly) {
            program_.answer = [this] { WriteFile(DataFile("ZEXFlag.txt"), ""); };
            return;
        }
        AnswerWith(AnswerText(kind, c));
    }

    // The command as the menu raises it, the person answering Find's request for every annotation and
    // then the alerts that follow.
    void Run(uint32_t command, size_t alerts)
    {
        if (command == zexlink::kFindAnnotationCommand)
            WillAnswerFindRequest("");
        WillSeeAlerts(alerts);
        AnnotatedProject::Run(command);
    }

    // The project, the preferences and the palette as the test began, and the answer's files gone.
    void ExpectNothingChanged(const zexlink::AnnotationList* shownBefore)
    {
        const zexlink::ZEXVuvePrefs* prefs = zexlink::ZEXVuvePrefs::Find();
        ASSERT_NE(prefs, nullptr);
        EXPECT_TRUE(prefs->isSpecification);
        EXPECT_EQ(prefs->specificationPath, tooltest::kSpecification);
        EXPECT_EQ(host_.Elements().GetIn(GS::Guid()).size(), 1u);
        ASSERT_NE(GetElement(text_), nullptr);
        EXPECT_EQ(sim::QuotedCharacters(&host_.Elements().Find(text_.GetHostGuid())->memo), "\"Brick wall\"");
        const zexlink::Annotation record = StoredRecord(text_);
        EXPECT_EQ(record.hiddenNumber, "H1");
        EXPECT_EQ(record.originalDisplayTitle, "Brick wall");
        EXPECT_TRUE(Steps().empty());
        EXPECT_TRUE(host_.Input().GetPrompts().empty());
        EXPECT_EQ(Palette().GetList(), shownBefore);
        EXPECT_FALSE(std::filesystem::exists(DataFile("ZEXResult.xml")));
        EXPECT_FALSE(std::filesystem::exists(DataFile("ZEXFlag.txt")));
    }

    morvaine::Guid text_;
};

struct Sender {
    const char* name;
    const Kind& kind;
    uint32_t command;
};

// Each command given each answer: the faulty-data alert exactly once, none for a cancel, and nothing
// changed or placed.
TEST_F(FaultyAnswers, EveryCommandTellsAFaultyAnswerOnceAndChangesNothing)
{
    const Sender senders[] = {
        {"Select Specification", kSpecificationKind, zexlink::kSelectSpecificationCommand},
        {"Place Annotation", kSelectKind, zexlink::kPlaceAnnotationCommand},
        {"Label Element", kSelectKind, zexlink::kPlaceLabelCommand},
        {"Find", kRetrieveKind, zexlink::kFindAnnotationCommand},
        {"Update", kRetrieveKind, zexlink::kUpdateAnnotationCommand},
    };
    for (const Sender& sender : senders) {
        for (const AnswerCase& c : kAnswers) {
            if (!AppliesTo(sender.kind, c.answer))
                continue;
            SCOPED_TRACE(std::string(sender.name) + ", " + c.name);
            const bool faulty = c.answer != Answer::kCancelled;
            Give(sender.kind, c);
            Run(sender.command, faulty ? 1 : 0);
            EXPECT_EQ(TakeAlerts(), faulty ? std::vector<std::string>{kFaultyAnswer} : std::vector<std::string>{});
            ExpectNothingChanged(nullptr);
        }
    }
}

// The palette's Replace given each answer to its pick: told once, the texts and the list as they were.
TEST_F(FaultyAnswers, ReplaceTellsAFaultyAnswerOnceAndChangesNothing)
{
    const zexlink::AnnotationList* shown = FindThePlacedClause();
    ASSERT_NE(shown, nullptr);
    ASSERT_TRUE(standin::ActOnModelessDialog(
        DialogAction::SelectTreeItems(AnnotationPalette::kTreeItem, {"Brick wall"}, zexlink::kPaletteDialog)));
    for (const AnswerCase& c : kAnswers) {
        if (!AppliesTo(kSelectKind, c.answer))
            continue;
        SCOPED_TRACE(c.name);
        const bool faulty = c.answer != Answer::kCancelled;
        Give(kSelectKind, c);
        WillSeeAlerts(faulty ? 1 : 0);
        ASSERT_TRUE(standin::ActOnModelessDialog(
            DialogAction::ClickItem(static_cast<int16_t>(AnnotationPalette::kReplaceItem), zexlink::kPaletteDialog)));
        EXPECT_EQ(TakeAlerts(), faulty ? std::vector<std::string>{kFaultyAnswer} : std::vector<std::string>{});
        ExpectNothingChanged(shown);
    }
}

// An answer that names a clause never sent is no answer, also after a good one: the palette keeps the
// list it showed, no text reads as removed, and the palette's Update afterwards deletes nothing.
TEST_F(FaultyAnswers, AClauseListNamingAnUnsentClauseLeavesThePaletteAndItsTexts)
{
    const zexlink::AnnotationList* shown = FindThePlacedClause();
    ASSERT_NE(shown, nullptr);
    const std::string tree = Tree();
    EXPECT_EQ(tree, "+House.pln [Brick wall [Floor Plan : Ground Floor [1]]]");
    for (const AnswerCase& c : kAnswers) {
        if (c.answer != Answer::kOnlyAnUnsentClause && c.answer != Answer::kSentAndUnsentClauses &&
            c.answer != Answer::kGarbledHiddenNumber)
            continue;
        for (const uint32_t command : {zexlink::kFindAnnotationCommand, zexlink::kUpdateAnnotationCommand}) {
            SCOPED_TRACE(std::string(c.name) + (command == zexlink::kFindAnnotationCommand ? ", Find" : ", Update"));
            Give(kRetrieveKind, c);
            Run(command, 1);
            EXPECT_EQ(TakeAlerts(), std::vector<std::string>{kFaultyAnswer});
            ExpectNothingChanged(shown);
            EXPECT_EQ(Tree(), tree);
        }
    }
    // The palette's Update on all it lists, confirmed, finds nothing to delete.
    User().Add(DialogAction::ClickItem(zexlink::ActionQueryDialog::kOKItem, zexlink::kActionQueryDialog));
    ASSERT_TRUE(standin::ActOnModelessDialog(
        DialogAction::ClickItem(static_cast<int16_t>(AnnotationPalette::kUpdateItem), zexlink::kPaletteDialog)));
    EXPECT_TRUE(TakeAlerts().empty());
    ExpectNothingChanged(shown);
}

// With a search text only the records it keeps are sent: a clause the project holds but the search left
// out was never sent, and an answer that lists it is faulty.
TEST_F(FaultyAnswers, AClauseTheSearchLeftOutWasNeverSent)
{
    Place(tooltest::CatalogueRecord("H2"));
    AnswerWith(ResultText(Result(kRetrieveKind.tag, "commandID=\"1\" error=\"noError\"",
                                 "<annotations>" + std::string(kPlacedClause) + "</annotations>")));
    WillAnswerFindRequest("Cavity");
    WillSeeAlerts(1);
    AnnotatedProject::Run(zexlink::kFindAnnotationCommand);
    EXPECT_EQ(TakeAlerts(), std::vector<std::string>{kFaultyAnswer});
    EXPECT_EQ(Palette().GetList(), nullptr);
}

// A list that leaves out a clause that was sent answers the command: that clause was removed from the
// specification, and its text is listed so.
TEST_F(FaultyAnswers, AClauseListThatLeavesASentClauseOutIsAnAnswer)
{
    Place(tooltest::CatalogueRecord("H2"));
    AnswerWith(ResultText(Result(kRetrieveKind.tag, "commandID=\"1\" error=\"noError\"",
                                 "<annotations>" + std::string(kPlacedClause) + "</annotations>")));
    Run(zexlink::kUpdateAnnotationCommand, 0);
    EXPECT_TRUE(TakeAlerts().empty());
    ASSERT_TRUE(Palette().IsVisible());
    EXPECT_EQ(Tree(), "+House.pln [Cavity trays (Deleted) [Floor Plan : Ground Floor [1]]]");
}

}  // namespace
}  // namespace faultyanswertest
