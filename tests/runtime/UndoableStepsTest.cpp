/*
 * Checks how nested undoable sessions share one step of the host. Opening returns a number the
 * caller must hand back when closing: the outermost call gets a positive number and opens a host
 * step, while a nested one gets 0, and closing 0 leaves the step open. The environment is a shared
 * object that keeps the numbering from step to step, so the tests also follow the numbers through
 * a reset and a refusal.
 */
#include "tests/support/RuntimeTesting.h"
#include "framework/runtime/HostEnvironment.h"
#include "standin/sim/Undo.h"
#include "host/acapi/Errors.h"

#include <gtest/gtest.h>

namespace {

using morvaine::HostEnvironment;
using sim::Family;

class UndoableSteps : public testsupport::RuntimeFixture {
protected:
    HostEnvironment& environment = HostEnvironment::Get();
};

TEST_F(UndoableSteps, OnlyTheOutermostPairOpensAndClosesTheHostsStep)
{
    EXPECT_EQ(environment.OpenUndoableSession("Place Annotation"), 1u);
    EXPECT_EQ(environment.OpenUndoableSession("Inner"), 0u);
    environment.CloseUndoableSession(0);
    EXPECT_TRUE(host_.Undo().IsStepOpen());
    environment.CloseUndoableSession(1);
    EXPECT_FALSE(host_.Undo().IsStepOpen());
    // Numbers run on from step to step, so the second outer step is 2.
    EXPECT_EQ(environment.OpenUndoableSession("Again"), 2u);
    environment.CloseUndoableSession(2);

    ASSERT_EQ(host_.Undo().GetSteps().size(), 2u);
    EXPECT_EQ(host_.Undo().GetSteps()[0].name, "Place Annotation");
    EXPECT_EQ(host_.CountCalls(Family::Function, sim::kOpenUndoableSession), 2u);
    EXPECT_EQ(host_.CountCalls(Family::Function, sim::kCloseUndoableSession), 2u);
}

TEST_F(UndoableSteps, AResetNumbersFromOneAgainButKeepsAnOpenStep)
{
    environment.CloseUndoableSession(environment.OpenUndoableSession("First"));
    uint32_t open = environment.OpenUndoableSession("Second");
    EXPECT_EQ(open, 2u);
    // The reset comes while step 2 is open. The environment still knows of that step, so a new
    // open counts as nested, and the old number 2 still closes it.
    environment.Reset();
    EXPECT_EQ(environment.OpenUndoableSession("Nested after the reset"), 0u);
    environment.CloseUndoableSession(open);
    EXPECT_FALSE(host_.Undo().IsStepOpen());
    environment.Reset();
    EXPECT_EQ(environment.OpenUndoableSession("Third"), 1u);
}

TEST_F(UndoableSteps, ARefusedStepGivesNoNumberAndItsCloseDoesNothing)
{
    // The failure applies to the next opening only; the one further down succeeds.
    host_.FailCall(Family::Function, sim::kOpenUndoableSession, acapi::kErrGeneral);
    uint32_t refused = environment.OpenUndoableSession("Refused");
    EXPECT_EQ(refused, HostEnvironment::kUndoRefused);
    EXPECT_EQ(environment.GetOpenUndoNumber(), 0u);
    // The refused value can be passed on like any other number, so callers need no special case.
    environment.CloseUndoableSession(refused);
    EXPECT_EQ(host_.CountCalls(Family::Function, sim::kCloseUndoableSession), 0u);
    // The refusal took no number and left no step open: the next step is the first.
    EXPECT_EQ(environment.OpenUndoableSession("Accepted"), 1u);
    EXPECT_TRUE(host_.Undo().IsStepOpen());
}

}  // namespace
