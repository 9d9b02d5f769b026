/*
 * Checks the scripted user, which answers the host's alerts, dialogs, file choices and input
 * prompts from a queue of steps. A request takes the next step if it fits; otherwise it gets a
 * cautious answer, and in strict mode this becomes a problem. Finish returns the problems together
 * with the steps left over and empties the script, so it comes last in a scenario. The final test
 * checks how such a user is installed for the host.
 */
#include "standin/libs/ScriptedUser.h"

#include "standin/libs/User.h"

#include <gtest/gtest.h>

namespace {

using standin::AlertAnswer;
using standin::DialogAction;
using standin::FileChoice;
using standin::MenuChoice;
using standin::PointInput;
using standin::ScriptedUser;

// Buttons are counted from 1, so answer 1 is OK and answer 2 is Cancel.
standin::AlertRequest Confirmation()
{
    standin::AlertRequest request;
    request.title = "Confirmation";
    request.message = "Delete?";
    request.buttons = {"OK", "Cancel"};
    return request;
}

TEST(ScriptedUser, UnscriptedInteractionsGetTheCautiousAnswer)
{
    ScriptedUser user(false);
    EXPECT_TRUE(user.ChooseFile({}).cancel);
    EXPECT_EQ(user.AnswerAlert(Confirmation()), 2) << "Cancel of a confirmation";
    standin::AlertRequest notice;
    notice.buttons = {"OK"};
    // With a single button there is nothing to cancel, so the cautious answer is that button.
    EXPECT_EQ(user.AnswerAlert(notice), 1);
    EXPECT_EQ(user.ActInDialog({}).kind, DialogAction::Kind::Close);
    EXPECT_TRUE(user.GiveInput({}).cancel);
    EXPECT_FALSE(user.WatchProgress({}).has_value()) << "letting a progress window run is no interaction";
    EXPECT_FALSE(user.NextAction().has_value());
    // The five are the file choice, two alerts, the dialog and the input prompt. The progress
    // window and the empty NextAction add nothing.
    EXPECT_EQ(user.GetLog().size(), 5u) << "each cautious answer is logged";
    EXPECT_TRUE(user.Finish().empty()) << "not strict: no problems";
}

TEST(ScriptedUser, StrictModeReportsUnscriptedInteractionsAndLeftOverSteps)
{
    ScriptedUser user(true);
    user.Add(AlertAnswer{1}).Add(FileChoice::Choose("C:\\a.txt"));
    EXPECT_TRUE(user.ChooseFile({}).cancel) << "an alert answer is next, not a file choice";
    EXPECT_EQ(user.GetRemainingCount(), 2u) << "a step of another kind stays";
    // The alert answer is still first in the queue and is taken now, which leaves the file choice
    // to be reported as left over.
    EXPECT_EQ(user.AnswerAlert(Confirmation()), 1);
    std::vector<std::string> problems = user.Finish();
    ASSERT_EQ(problems.size(), 2u);
    EXPECT_NE(problems[0].find("unscripted open dialog"), std::string::npos) << problems[0];
    EXPECT_NE(problems[1].find("left over: file choice C:\\a.txt"), std::string::npos) << problems[1];
    EXPECT_TRUE(user.Finish().empty()) << "finishing forgets the script";

    // Finish drops the script and the problems but not the strict mode, so this new alert is
    // reported on its own.
    EXPECT_EQ(user.AnswerAlert(Confirmation()), 2);
    EXPECT_EQ(user.Finish(), std::vector<std::string>{"unscripted alert \"Confirmation\" \"Delete?\" (no answer left in "
                                                      "this step)"});
}

TEST(ScriptedUser, StepsAreTakenInOrderAndCheckedAgainstTheInteraction)
{
    ScriptedUser user(true);
    user.Add(DialogAction::SetItemText(3, "name", 32600))
        .Add(AlertAnswer{5})
        .Add(PointInput::Give(PointInput::Kind::Line, {{0, 0, 0}, {1, 2, 0}}))
        .Add(standin::ProgressCancel{3})
        .Add(MenuChoice{32500, 2, {}})
        .Add(DialogAction::Close(32600));

    standin::DialogRequest dialog;
    dialog.dialogId = 32600;
    DialogAction action = user.ActInDialog(dialog);
    EXPECT_EQ(action.kind, DialogAction::Kind::SetItemText);
    EXPECT_EQ(action.text, "name");
    // The step is used up although its button 5 does not exist among two. Otherwise it would block
    // the steps behind it.
    EXPECT_EQ(user.AnswerAlert(Confirmation()), 2) << "a button the alert lacks gives the cautious one";
    standin::InputRequest point;
    point.kind = PointInput::Kind::Point;
    EXPECT_TRUE(user.GiveInput(point).cancel) << "a line is scripted, a point is asked";
    standin::InputRequest line;
    line.kind = PointInput::Kind::Line;
    // The line step stayed in the queue when a point was asked for, and now fits.
    EXPECT_EQ(user.GiveInput(line).points.size(), 2u);
    EXPECT_EQ(user.WatchProgress({}), 3);
    std::optional<standin::Step> next = user.NextAction();
    ASSERT_TRUE(next.has_value());
    EXPECT_EQ(std::get<MenuChoice>(*next).item, 2);
    dialog.dialogId = 1;
    // The cautious close carries the id of the dialog that asked, 1, while the scripted close for
    // 32600 stays and shows up as left over.
    EXPECT_EQ(user.ActInDialog(dialog).dialogId, 1) << "a step meant for another dialog is not taken";
    std::vector<std::string> problems = user.Finish();
    ASSERT_EQ(problems.size(), 4u);
    EXPECT_NE(problems[0].find("has no button 5"), std::string::npos);
    EXPECT_NE(problems[1].find("unscripted input prompt"), std::string::npos);
    EXPECT_NE(problems[2].find("unscripted dialog 1"), std::string::npos);
    EXPECT_NE(problems[3].find("left over: dialog action close in dialog 32600"), std::string::npos) << problems[3];
}

TEST(ScriptedUser, TheHostAsksTheInstalledUserOrTheCautiousOne)
{
    ScriptedUser user(false);
    user.Add(FileChoice::Choose("C:\\x"));
    standin::User* previous = standin::InstallUser(&user);
    EXPECT_EQ(standin::GetUser().ChooseFile({}).path, "C:\\x");
    // Puts the former user back before the local `user` goes out of scope, since the host would
    // otherwise keep a pointer to a destroyed object.
    EXPECT_EQ(standin::InstallUser(previous), &user);
    EXPECT_NE(&standin::GetUser(), &user);
}

}  // namespace
