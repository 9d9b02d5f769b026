/*
 * Sets units in the simulated host's environment and checks what the unit code makes of them: a
 * factor from metres, square metres or cubic metres to the unit, and a kind number for it.
 * Quantities are turned into text through the same settings, but only once a project hook reports
 * a project. That hook is shared state outside the fixture, so it is saved before a test and put
 * back after it. The choice of decimals is plain arithmetic and is tested without a host.
 */
#include "framework/foundation/Units.h"

#include "tests/support/HostFixture.h"
#include "framework/foundation/Numbers.h"
#include "standin/sim/Environment.h"
#include "host/acapi/Errors.h"
#include "host/acapi/Requests.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace morvaine {
namespace {

using sim::Family;

class UnitsTest : public testsupport::HostFixture {
protected:
    void SetUp() override
    {
        HostFixture::SetUp();
        // Saved after the base has set up the host, so what is restored is the hook a test really
        // starts with.
        previousHook_ = GetProjectExistsHook();
    }
    void TearDown() override
    {
        InstallProjectExistsHook(previousHook_);
        HostFixture::TearDown();
    }

    ProjectExistsHook previousHook_ = nullptr;
};

struct UnitCase {
    int32_t hostUnit;
    double factor;
    int32_t kind;
};

TEST_F(UnitsTest, ReadsLengthUnits)
{
    // Several host units may share a factor and a kind, such as 3 and 5, both feet. A unit without
    // a conversion of its own, here 8, reads as metres.
    const UnitCase cases[] = {
        {0, 1.0, 0},
        {1, 100.0, 1},
        {2, 1000.0, 2},
        {3, 3.280839895013123, 3},
        {5, 3.280839895013123, 3},
        {6, 39.37007874015748, 4},
        {7, 39.37007874015748, 4},
        {8, 1.0, 0},
    };
    for (const UnitCase& c : cases) {
        SCOPED_TRACE(c.hostUnit);
        host_.Environment().SetLengthUnit(c.hostUnit);
        UnitPreferences preferences;
        ReadUnitPreferences(preferences);
        EXPECT_DOUBLE_EQ(preferences.length.factor, c.factor);
        EXPECT_EQ(preferences.length.kind, c.kind);
    }
}

TEST_F(UnitsTest, ReadsAreaUnits)
{
    // Host numbers are not shared between the three quantities: 9 is square feet here but gives
    // 1.3079 for volumes, and 2 is a factor of 10000 here but 1000 for lengths.
    const UnitCase cases[] = {
        {1, 1.0, 0},
        {2, 10000.0, 1},
        {3, 1000000.0, 2},
        {9, 10.76391041670972, 3},
        {5, 1550.0031000062, 4},
        {4, 1.0, 0},
    };
    for (const UnitCase& c : cases) {
        SCOPED_TRACE(c.hostUnit);
        host_.Environment().SetAreaUnit(c.hostUnit);
        UnitPreferences preferences;
        ReadUnitPreferences(preferences);
        // The tolerance grows with the factor, since the factors run from 1 to a million and a
        // fixed one could not suit both ends.
        EXPECT_NEAR(preferences.area.factor, c.factor, c.factor * 1e-12);
        EXPECT_EQ(preferences.area.kind, c.kind);
    }
}

TEST_F(UnitsTest, ReadsVolumeUnits)
{
    const UnitCase cases[] = {
        {0, 1.0, 0},
        {1, 1.0e6, 1},  // cubic centimetres
        {2, 1.0e9, 2},  // cubic millimetres
        {9, 1.307950619314392, 3},
        {3, 35.31466672148859, 4},
        {5, 35.31466672148859, 4},
        {6, 61023.74409473229, 5},
        {7, 61023.74409473229, 5},
        {10, 264.172051, 6},
        {8, 1.0, 0},
    };
    for (const UnitCase& c : cases) {
        SCOPED_TRACE(c.hostUnit);
        host_.Environment().SetVolumeUnit(c.hostUnit);
        UnitPreferences preferences;
        ReadUnitPreferences(preferences);
        EXPECT_NEAR(preferences.volume.factor, c.factor, c.factor * 1e-12);
        EXPECT_EQ(preferences.volume.kind, c.kind);
    }
}

TEST_F(UnitsTest, AUnitTheHostRefusesStaysAtTheDefault)
{
    host_.Environment().SetLengthUnit(2);
    host_.Environment().SetAreaUnit(9);
    host_.Environment().SetVolumeUnit(10);
    // The last argument limits the refusal to one call. Length is asked for first, so it alone is
    // refused.
    host_.FailCall(Family::Environment, acapi::kGetPreferences, acapi::kErrGeneral, 1);

    UnitPreferences preferences;
    // Values left from before show that a refused unit is set to the default and not merely
    // skipped.
    preferences.length = {5.0, 5};
    ReadUnitPreferences(preferences);
    EXPECT_EQ(preferences.length.factor, 1.0);
    EXPECT_EQ(preferences.length.kind, 0);
    EXPECT_EQ(preferences.area.kind, 3);
    EXPECT_EQ(preferences.volume.kind, 6);
    // Three calls show that the refusal did not stop the reading of area and volume.
    EXPECT_EQ(host_.CountCalls(Family::Environment, acapi::kGetPreferences), 3u);
}

TEST_F(UnitsTest, UsesMetricUnits)
{
    for (int32_t unit : {0, 1, 2}) {
        host_.Environment().SetLengthUnit(unit);
        EXPECT_TRUE(UsesMetricUnits()) << unit;
    }
    for (int32_t unit : {3, 4, 5, 6, 7}) {
        host_.Environment().SetLengthUnit(unit);
        EXPECT_FALSE(UsesMetricUnits()) << unit;
    }
    // A refused request leaves the zeroed record, which reads as metres.
    host_.FailCall(Family::Environment, acapi::kGetPreferences, acapi::kErrGeneral, 1);
    EXPECT_TRUE(UsesMetricUnits());
}

TEST_F(UnitsTest, QuantitiesAreConvertedOnlyInAnImperialProject)
{
    host_.Environment().SetLengthUnit(3);  // feet
    // No project layer installed: there is no project, so nothing is converted.
    EXPECT_EQ(QuantityToString(2.0, false, 0.0), "2");
    // The hook is asked before the host: without a project no preference is requested at all, even
    // though feet are set.
    EXPECT_EQ(host_.CountCalls(Family::Environment, acapi::kGetPreferences), 0u);

    InstallProjectExistsHook([] { return false; });
    EXPECT_EQ(QuantityToString(2.0, false, 0.0), "2");

    InstallProjectExistsHook([] { return true; });
    // The second argument chooses the quantity: false converts square metres to square feet, true
    // cubic metres to cubic feet. The third is the rounding step, and 0 leaves the value
    // unrounded.
    EXPECT_EQ(QuantityToString(1.0, false, 0.0), "10.7639");
    EXPECT_EQ(QuantityToString(1.0, true, 0.0), "35.3147");
    // Snapped in square metres before the conversion.
    EXPECT_EQ(QuantityToString(1.26, false, 0.5), NumberToString(1.5 * kSquareFeetPerSquareMetre));

    host_.Environment().SetLengthUnit(2);
    EXPECT_EQ(QuantityToString(1.26, true, 0.5), "1.5");
}

TEST(GetDecimalsForUnit, DecimalsThatShowTheStep)
{
    struct Case {
        int32_t kind;
        double step;
        int16_t decimals;
    };
    // The step is in metres and the decimals are for the displayed unit: 0.0001 m needs 4 in
    // metres but 2 in centimetres, where it is 0.01, and 1 in millimetres. The sign of the step is
    // ignored, a step of 0 gives 4 like 0.0001, and an unknown kind counts as metres. Large steps,
    // NAN and INFINITY give 0, never a negative count.
    const Case cases[] = {
        {0, 0.001, 3}, {0, 1.0, 0},    {1, 0.01, 0},   {0, 0.0001, 4}, {0, 0.0, 4},     {1, 0.0001, 2},
        {2, 0.0001, 1}, {3, 0.0001, 3}, {4, 0.0001, 2}, {9, 0.0001, 4}, {0, -0.001, 3},  {0, 100.0, 0},
        {0, 1e-6, 6},   {0, 0.0005, 3}, {0, NAN, 0},    {0, INFINITY, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.kind) + " " + std::to_string(c.step));
        EXPECT_EQ(GetDecimalsForUnit(c.kind, c.step), c.decimals);
    }
}

}  // namespace
}  // namespace morvaine
