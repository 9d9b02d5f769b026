// The name request: the module's dialog 32600 as the user sees it, what OK and Cancel leave in the
// request, a validator's refusal, and that a request asks only once.
#include "framework/runtime/NameRequest.h"

#include "tests/support/DialogTesting.h"
#include "framework/runtime/NameValidator.h"
#include "standin/libs/Alerts.h"
#include "standin/libs/Dialogs.h"
#include "host/gs/Types.h"
#include "host/gs/UniString.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using morvaine::NameRequest;
using morvaine::String;
using standin::DialogAction;

constexpr int32_t kNameDialog = 32600;
// Item numbers within the dialog, as its opening note lists them: 1 and 2 are the buttons, 3 is
// the prompt, which no test acts on, and 4 is the edit.
constexpr int16_t kNameOK = 1;
constexpr int16_t kNameCancel = 2;
constexpr int16_t kNameField = 4;

// Refuses the names it is given, with its own error text (or the framework's when it has none), and
// keeps the names it was asked about.
class Refuser : public morvaine::NameValidator {
public:
    // A null error leaves the offered text alone, while an empty one replaces it with nothing,
    // which is a case of its own below. The pointer is kept, not copied, so the text must outlive
    // the validator.
    explicit Refuser(std::vector<std::string> refused, const char* error = nullptr)
        : refused_(std::move(refused)), error_(error)
    {
    }
    bool Check(const String& name, String& errorText) override
    {
        // Both are noted before anything is changed, so offeredError holds the text as the request
        // passed it in, also for names that are then accepted.
        asked.push_back(name.GetCString());
        offeredError.push_back(errorText.GetCString());
        for (const std::string& refused : refused_) {
            // Whole names are compared byte for byte: refusing "taken" lets "Taken" through.
            if (refused == name.GetCString()) {
                if (error_ != nullptr)
                    errorText = error_;
                return false;
            }
        }
        return true;
    }

    std::vector<std::string> asked;
    std::vector<std::string> offeredError;

private:
    std::vector<std::string> refused_;
    const char* error_;
};

class NameRequests : public testsupport::DialogFixture {
protected:
    // The notes of the name request's dialog since the test began.
    static std::vector<std::string> Notes()
    {
        // The store notes other dialogs too, so the resource number picks out this one's. The
        // result is a copy, in the order the notes were made.
        std::vector<std::string> notes;
        for (const standin::DialogNote& note : Store().GetNotes())
            if (note.resourceId == kNameDialog)
                notes.push_back(note.text);
        return notes;
    }
    static size_t CountOpened()
    {
        size_t opened = 0;
        // rfind from position 0 can match only at the very start, so this counts notes that begin
        // with "opens" and not those that merely contain the word.
        for (const std::string& note : Notes())
            opened += note.rfind("opens", 0) == 0 ? 1 : 0;
        return opened;
    }
};

TEST_F(NameRequests, TheDialogShowsTheFrameworksTitleAndPromptWithTheDefaultName)
{
    // The user's steps are queued before the request asks, because the dialog is modal and has to
    // find its answers waiting.
    User().Add(DialogAction::ClickItem(kNameOK, kNameDialog));
    // With an empty title and prompt the dialog shows the framework's own, and with a null
    // validator no name is refused.
    NameRequest request(nullptr, "", "", "Wall 1");
    EXPECT_EQ(request.GetName(), "Wall 1");
    EXPECT_TRUE(request.WasAsked());
    EXPECT_FALSE(request.WasCancelled());
    ASSERT_FALSE(Notes().empty());
    EXPECT_EQ(Notes().front(),
              "opens (modal) \"New Name Entry\": 1 button \"OK\", 2 button \"Cancel\", 3 static text \"Please specify "
              "a name\", 4 text edit \"Wall 1\"");
    // The closing note ends with the number of the button that closed the dialog, here 1 for OK.
    EXPECT_EQ(Notes().back(), "closes: 1");
}

TEST_F(NameRequests, OKLeavesTheTypedNameAndAGivenTitleAndPromptAreShown)
{
    User().Add(DialogAction::SetItemText(kNameField, "Garden wall")).Add(DialogAction::ClickItem(kNameOK));
    NameRequest request(nullptr, "Name the Preset", "A name for the new preset", "Preset 1");
    EXPECT_EQ(request.GetName(), "Garden wall");
    EXPECT_FALSE(request.WasCancelled());
    ASSERT_FALSE(Notes().empty());
    EXPECT_EQ(Notes().front(),
              "opens (modal) \"Name the Preset\": 1 button \"OK\", 2 button \"Cancel\", 3 static text \"A name for "
              "the new preset\", 4 text edit \"Preset 1\"");
}

// Under Windows-1252 a name typed with characters the page lacks reads with "?" in their place, and
// whole as the host's edit held it; a cancelled request answers its default both ways.
TEST_F(NameRequests, TheTypedNameIsAlsoGivenWhole)
{
    // Twelve bytes for ten characters: CE A9 is a capital omega, which Windows-1252 lacks, and C3
    // A9 is an e with an acute accent, which it has as E9. The narrow name is therefore ten bytes,
    // with one "?" for the two bytes of the omega.
    const std::string typed = "\xCE\xA9mega caf\xC3\xA9";  // UTF-8
    User().Add(DialogAction::SetItemText(kNameField, typed)).Add(DialogAction::ClickItem(kNameOK));
    NameRequest request(nullptr, "", "", "Default");
    // The whole name is asked for first here and the narrow one after it; one scripted dialog
    // serves both.
    EXPECT_EQ(request.GetWholeName(), GS::UniString(typed.c_str(), GS::kCharCodeUTF8));
    EXPECT_EQ(request.GetName(), "?mega caf\xE9");

    User().Add(DialogAction::SetItemText(kNameField, typed)).Add(DialogAction::ClickItem(kNameCancel));
    NameRequest cancelled(nullptr, "", "", "Default");
    EXPECT_EQ(cancelled.GetWholeName(), GS::UniString("Default"));
    EXPECT_TRUE(cancelled.WasCancelled());
}

TEST_F(NameRequests, CancelOrTheCloseBoxLeavesTheDefaultAndMarksTheRequestCancelled)
{
    for (const DialogAction& leave : {DialogAction::ClickItem(kNameCancel), DialogAction::Close()}) {
        SCOPED_TRACE(standin::Describe(standin::Step(leave)));
        // Text is typed before leaving so that the edit no longer holds the default; a request
        // that read the edit after a cancel would answer the typed text and fail.
        User().Add(DialogAction::SetItemText(kNameField, "typed, then thought better of")).Add(leave);
        NameRequest request(nullptr, "", "", "Default");
        EXPECT_EQ(request.GetName(), "Default");
        EXPECT_TRUE(request.WasCancelled());
        EXPECT_TRUE(request.WasAsked());
    }
}

TEST_F(NameRequests, ASecondGetNameAnswersTheFirstAnswerWithoutAsking)
{
    User().Add(DialogAction::SetItemText(kNameField, "Roof")).Add(DialogAction::ClickItem(kNameOK));
    NameRequest answered(nullptr, "", "", "Default");
    EXPECT_EQ(answered.GetName(), "Roof");
    EXPECT_EQ(answered.GetName(), "Roof");
    // The count runs over the whole test, so it is 1 after the first request's two calls and 2
    // after the second's.
    EXPECT_EQ(CountOpened(), 1u);

    User().Add(DialogAction::ClickItem(kNameCancel));
    NameRequest cancelled(nullptr, "", "", "Default");
    EXPECT_EQ(cancelled.GetName(), "Default");
    EXPECT_EQ(cancelled.GetName(), "Default");
    EXPECT_TRUE(cancelled.WasCancelled());
    EXPECT_EQ(CountOpened(), 2u) << "the strict user would also fail on a dialog nobody scripted";
}

TEST_F(NameRequests, ARefusedNameShowsTheErrorAndKeepsTheDialogOpenForAnotherTry)
{
    // The steps stand in the order they are needed: the alert answer comes right after the refused
    // OK, since the alert has to be dismissed before the user can type again in the dialog that
    // stayed open.
    User()
        .Add(DialogAction::SetItemText(kNameField, "taken"))
        .Add(DialogAction::ClickItem(kNameOK))
        .Add(standin::AlertAnswer{1})
        .Add(DialogAction::SetItemText(kNameField, "free"))
        .Add(DialogAction::ClickItem(kNameOK));
    Refuser validator({"taken"});
    NameRequest request(&validator, "", "", "Default");
    EXPECT_EQ(request.GetName(), "free");
    EXPECT_FALSE(request.WasCancelled());
    EXPECT_EQ(validator.asked, (std::vector<std::string>{"taken", "free"}));
    // The default error text is offered afresh with each check, even for "free", which is accepted
    // and never shows it.
    EXPECT_EQ(validator.offeredError,
              (std::vector<std::string>{"Sorry, this name is unsuitable.", "Sorry, this name is unsuitable."}));

    ASSERT_EQ(standin::GetShownAlerts().size(), 1u);
    const standin::ShownAlert& alert = standin::GetShownAlerts().front();
    EXPECT_EQ(alert.request.title, "Error");
    EXPECT_EQ(alert.request.message, "Sorry, this name is unsuitable.");
    const std::vector<std::string> notes = Notes();
    // The opening note is skipped. A refused click is answered 0 and the dialog stays; an accepted
    // one is answered 1 and the closing note follows.
    EXPECT_EQ(std::vector<std::string>(notes.begin() + 1, notes.end()),
              (std::vector<std::string>{"text of item 4 \"taken\"", "click item 1: answered 0",
                                        "text of item 4 \"free\"", "click item 1: answered 1", "closes: 1"}));
}

TEST_F(NameRequests, AValidatorMayChangeTheErrorOrRefuseWithoutAWord)
{
    struct Case {
        const char* name;
        const char* error;
        size_t alerts;
    };
    // The validator's text decides about the alert: its own text is shown in place of the
    // framework's, an empty one shows no alert at all.
    for (const Case& c : {Case{"its own text", "A preset of that name exists.", 1},
                          Case{"no text", "", 0}}) {
        SCOPED_TRACE(c.name);
        // Alerts add up across the rows; without clearing, the second row would find the first
        // row's alert where it expects none.
        standin::ClearShownAlerts();
        User().Add(DialogAction::SetItemText(kNameField, "taken")).Add(DialogAction::ClickItem(kNameOK));
        // Only a row that shows an alert queues an answer for it, between OK and Cancel. In the
        // other row nothing would take that answer.
        if (c.alerts != 0)
            User().Add(standin::AlertAnswer{1});
        // The refused OK leaves the dialog open, so the user needs another way out.
        User().Add(DialogAction::ClickItem(kNameCancel));
        Refuser validator({"taken"}, c.error);
        NameRequest request(&validator, "", "", "Default");
        EXPECT_EQ(request.GetName(), "Default");
        EXPECT_TRUE(request.WasCancelled()) << "the refused name never became the answer";
        ASSERT_EQ(standin::GetShownAlerts().size(), c.alerts);
        if (c.alerts != 0) {
            EXPECT_EQ(standin::GetShownAlerts().front().request.message, c.error);
        }
    }
}

}  // namespace
