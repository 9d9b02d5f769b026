/*
 * Checks that progress windows created while another is open share one host window. The object
 * that opens the host window owns it, and the others stay silent and send the host nothing. The
 * simulated host counts calls per selector and keeps title, phases and value, so the tests compare
 * what an object reports with what reached the host. Whether a window is open is state shared
 * between the objects, so the order of creating and destroying them decides the results.
 */
#include "framework/runtime/ProgressWindow.h"

#include "tests/support/RuntimeTesting.h"
#include "standin/sim/ProcessWindow.h"
#include "host/acapi/Errors.h"
#include "host/acapi/ProcessWindow.h"

#include <gtest/gtest.h>

namespace {

using morvaine::ProgressWindow;
using sim::Family;

class Progress : public testsupport::RuntimeFixture {
protected:
    size_t Calls(uint32_t selector) const { return host_.CountCalls(Family::Interface, selector); }
};

TEST_F(Progress, NestedWindowsOpenOneHostWindowAndTheInnerOnesStaySilent)
{
    auto outer = ProgressWindow::Create("Update Annotation", 3);
    ASSERT_TRUE(outer->OwnsWindow());
    EXPECT_EQ(host_.ProcessWindow().GetTitle(), "Update Annotation");
    EXPECT_EQ(host_.ProcessWindow().GetPhaseCount(), 3);
    {
        auto inner = ProgressWindow::Create("Gathering annotations", 1);
        EXPECT_FALSE(inner->OwnsWindow());
        inner->NextPhase("Inner phase", 10);
        inner->Step();
        inner->SetValue(4);
        EXPECT_FALSE(inner->IsCancelled());
    }
    EXPECT_TRUE(host_.ProcessWindow().IsOpen());
    EXPECT_EQ(Calls(acapi::kOpenProcessWindow), 1u);
    // The counts are unsigned, so a sum of zero means that each of the four is zero.
    EXPECT_EQ(Calls(acapi::kStartProcessPhase) + Calls(acapi::kIncreaseProcessValue) +
                  Calls(acapi::kSetProcessValue) + Calls(acapi::kIsProcessCancelled),
              0u);

    outer->NextPhase("Finding annotations", 20);
    outer->Step();
    outer->Increase(2);
    // Step adds one and Increase adds two to a phase that began at zero, which gives 3. SetValue
    // then replaces that value, so the next check expects 10 and not 13.
    EXPECT_EQ(host_.ProcessWindow().GetValue(), 3);
    outer->SetValue(10);
    EXPECT_EQ(host_.ProcessWindow().GetValue(), 10);
}

TEST_F(Progress, TheOwnerClosesTheWindowEvenWhileASilentOneLivesOn)
{
    auto outer = ProgressWindow::Create("Outer", 1);
    auto inner = ProgressWindow::Create("Inner", 1);
    outer.reset();
    EXPECT_FALSE(host_.ProcessWindow().IsOpen());
    EXPECT_FALSE(ProgressWindow::IsWindowOpen());
    // The silent one never takes the window over, and the next window opens it again.
    inner->NextPhase("Still silent", 1);
    EXPECT_EQ(Calls(acapi::kStartProcessPhase), 0u);
    auto next = ProgressWindow::Create("Next", 1);
    EXPECT_TRUE(next->OwnsWindow());
    // Destroying a silent window must leave the host window alone, which by now belongs to another
    // owner.
    inner.reset();
    EXPECT_TRUE(host_.ProcessWindow().IsOpen());
}

TEST_F(Progress, AScriptedCancelIsSeenAtTheQueryAfterTheScriptedCount)
{
    // With a count of 2 the first two queries answer false and the third true. The fourth shows
    // that the cancel stays set.
    User().Add(standin::ProgressCancel{2});
    auto window = ProgressWindow::Create("ZEX Annotator", 1);
    EXPECT_FALSE(window->IsCancelled());
    EXPECT_FALSE(window->IsCancelled());
    EXPECT_TRUE(window->IsCancelled());
    EXPECT_TRUE(window->IsCancelled());
}

TEST_F(Progress, SkippingPhasesStartsEmptyPhasesOfOneStep)
{
    auto window = ProgressWindow::Create("Review Annotation", 5);
    window->SkipPhases(3);
    window->SkipPhases(0);
    window->SkipPhases(-1);
    ASSERT_EQ(host_.ProcessWindow().GetPhases().size(), 3u);
    for (const sim::ProcessWindow::Phase& phase : host_.ProcessWindow().GetPhases()) {
        EXPECT_EQ(phase.text, "");
        EXPECT_EQ(phase.steps, 1);
    }
}

TEST_F(Progress, AWindowTheHostWouldNotOpenIsSilentAndTheNextOneTriesAgain)
{
    // The failure is used up by one call, so the second Create succeeds without a reset.
    host_.FailCall(Family::Interface, acapi::kOpenProcessWindow, acapi::kErrGeneral);
    auto refused = ProgressWindow::Create("Refused", 1);
    EXPECT_FALSE(refused->OwnsWindow());
    EXPECT_FALSE(ProgressWindow::IsWindowOpen());
    auto accepted = ProgressWindow::Create("Accepted", 1);
    EXPECT_TRUE(accepted->OwnsWindow());
    refused.reset();
    EXPECT_TRUE(host_.ProcessWindow().IsOpen());
}

}  // namespace
