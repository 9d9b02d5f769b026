#include <gtest/gtest.h>

#include <cstring>

#include "host/acapi/Api.h"
#include "host/acapi/Errors.h"
#include "host/acapi/FunctionTable.h"
#include "host/acapi/Requests.h"
#include "standin/sim/Environment.h"
#include "standin/sim/Library.h"
#include "tests/support/HostFixture.h"

namespace {

using acapi::FourCC;
using sim::Family;
using SimulatedHost = testsupport::HostFixture;

TEST_F(SimulatedHost, AnEmptySlotAnswersMissingFunctionWithoutCalling)
{
    acapi::FunctionTable partial;
    partial.environment = host_.GetTable().environment;
    SetImportedFuncAddrs(&partial);
    EXPECT_EQ(ACAPI_Goodies(acapi::kGetTextLineLength), acapi::kErrMissingFunction);
    EXPECT_EQ(host_.CountCalls(Family::Goodies, acapi::kGetTextLineLength), 0u);
    SetImportedFuncAddrs(nullptr);
    EXPECT_EQ(ACAPI_Environment(acapi::kGetPreferences), acapi::kErrMissingFunction);
}

// An area whose handlers take the request's parameters by their own types.
class TypedArea {
public:
    GSErrCode Record(int32_t& value, const char* name, int32_t kind)
    {
        value += kind;
        seen_ = name != nullptr ? name : "(none)";
        return acapi::kNoError;
    }
    GSErrCode Count(const int32_t& value) const
    {
        return value > 0 ? acapi::kNoError : acapi::kErrGeneral;
    }
    using Callback = int32_t (*)(int32_t);
    GSErrCode CallBack(Callback callback, int32_t& value)
    {
        value = callback != nullptr ? callback(value) : -1;
        return acapi::kNoError;
    }

    std::string seen_;
};

int32_t Doubled(int32_t value) { return 2 * value; }

TEST_F(SimulatedHost, TypedHandlersTakeTheirParametersAsTheirTypesAndRefuseAMissingReference)
{
    TypedArea area;
    host_.On(Family::Automate, FourCC("TYP1"), area, &TypedArea::Record);
    host_.On(Family::Automate, FourCC("TYP2"), static_cast<const TypedArea&>(area), &TypedArea::Count);
    host_.On(Family::Automate, FourCC("TYP3"), area, &TypedArea::CallBack);

    int32_t value = 1;
    char name[] = "wall";
    EXPECT_EQ(ACAPI_Automate(FourCC("TYP1"), &value, name, reinterpret_cast<void*>(intptr_t{4})), acapi::kNoError);
    EXPECT_EQ(value, 5);
    EXPECT_EQ(area.seen_, "wall");
    EXPECT_EQ(ACAPI_Automate(FourCC("TYP1"), &value, nullptr, nullptr), acapi::kNoError);
    EXPECT_EQ(area.seen_, "(none)");
    // The reference is missing: the handler does not run.
    area.seen_.clear();
    EXPECT_EQ(ACAPI_Automate(FourCC("TYP1"), nullptr, name, nullptr), acapi::kErrBadParameter);
    EXPECT_EQ(area.seen_, "");

    EXPECT_EQ(ACAPI_Automate(FourCC("TYP2"), &value), acapi::kNoError);
    int32_t zero = 0;
    EXPECT_EQ(ACAPI_Automate(FourCC("TYP2"), &zero), acapi::kErrGeneral);
    EXPECT_EQ(ACAPI_Automate(FourCC("TYP2")), acapi::kErrBadParameter);

    EXPECT_EQ(ACAPI_Automate(FourCC("TYP3"), reinterpret_cast<void*>(&Doubled), &value), acapi::kNoError);
    EXPECT_EQ(value, 10);
    EXPECT_EQ(ACAPI_Automate(FourCC("TYP3"), nullptr, &value), acapi::kNoError);
    EXPECT_EQ(value, -1);
}

TEST_F(SimulatedHost, UnknownRequestsAreRefusedAndEveryCallIsLogged)
{
    EXPECT_EQ(ACAPI_Automate(FourCC("NONE")), acapi::kErrBadSelector);
    ASSERT_EQ(host_.GetLog().size(), 1u);
    EXPECT_EQ(host_.GetLog()[0].family, Family::Automate);
    EXPECT_EQ(sim::SelectorText(host_.GetLog()[0].selector), "NONE");
    EXPECT_EQ(host_.GetLog()[0].result, acapi::kErrBadSelector);
}

TEST_F(SimulatedHost, FaultsAnswerOnceOrAlways)
{
    acapi::LengthUnitPrefs prefs{};
    host_.FailCall(Family::Environment, acapi::kGetPreferences, acapi::kErrGeneral);
    EXPECT_EQ(ACAPI_Environment(acapi::kGetPreferences, &prefs, reinterpret_cast<void*>(acapi::kPrefsLengthUnits)),
              acapi::kErrGeneral);
    EXPECT_EQ(ACAPI_Environment(acapi::kGetPreferences, &prefs, reinterpret_cast<void*>(acapi::kPrefsLengthUnits)),
              acapi::kNoError);
    host_.FailCall(Family::Environment, acapi::kGetPreferences, acapi::kErrCancel, sim::Host::kAlways);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(ACAPI_Environment(acapi::kGetPreferences, &prefs, nullptr), acapi::kErrCancel);
    host_.ClearFaults();
    EXPECT_EQ(ACAPI_Environment(acapi::kGetPreferences, &prefs, nullptr), acapi::kNoError);
}

TEST_F(SimulatedHost, WorkingUnitPreferencesCarryTheUnitsATestSets)
{
    host_.Environment().SetLengthUnit(2);
    host_.Environment().SetAreaUnit(9);
    host_.Environment().SetVolumeUnit(10);
    acapi::LengthUnitPrefs length{};
    acapi::AreaUnitPrefs area{};
    acapi::VolumeUnitPrefs volume{};
    ASSERT_EQ(ACAPI_Environment(acapi::kGetPreferences, &length, reinterpret_cast<void*>(acapi::kPrefsLengthUnits)), 0);
    ASSERT_EQ(ACAPI_Environment(acapi::kGetPreferences, &area, reinterpret_cast<void*>(acapi::kPrefsAreaUnits)), 0);
    ASSERT_EQ(ACAPI_Environment(acapi::kGetPreferences, &volume, reinterpret_cast<void*>(acapi::kPrefsVolumeUnits)), 0);
    EXPECT_EQ(length.lengthUnit, 2);
    EXPECT_EQ(area.areaUnit, 9);
    EXPECT_EQ(volume.volumeUnit, 10);
    EXPECT_EQ(host_.GetLog()[1].detail, "area");
}

TEST_F(SimulatedHost, TextWidthDependsOnFontFaceSizeAndCharacters)
{
    acapi::TextLineLengthRecord record{};
    record.size = 2.0;
    record.text = "abcd";
    double width = 0;
    ASSERT_EQ(ACAPI_Goodies(acapi::kGetTextLineLength, &record, &width), 0);
    EXPECT_DOUBLE_EQ(width, 4 * 0.6 * 2.0);
    record.face = 1;
    record.font = 2;
    ASSERT_EQ(ACAPI_Goodies(acapi::kGetTextLineLength, &record, &width), 0);
    EXPECT_DOUBLE_EQ(width, 4 * 0.6 * 2.0 * 1.1 * 1.2);
    record.text = nullptr;
    EXPECT_NE(ACAPI_Goodies(acapi::kGetTextLineLength, &record, &width), 0);
}

TEST_F(SimulatedHost, LibraryPartIdentifierRelations)
{
    const char* kWall = "{11111111-0000-0000-0000-000000000000}";
    const char* kPart = "{22222222-0000-0000-0000-000000000000}";
    const char* kDoor = "{33333333-0000-0000-0000-000000000000}";
    host_.Library().AddSubtype(kDoor, kPart);
    host_.Library().AddSubtype("{44444444-0000-0000-0000-000000000000}", kDoor);
    auto subtype = [](const char* child, const char* parent) {
        return ACAPI_Goodies(acapi::kIsLibPartSubtype, const_cast<char*>(child), const_cast<char*>(parent));
    };
    EXPECT_EQ(subtype(kDoor, kPart), 0);
    EXPECT_EQ(subtype("{44444444-0000-0000-0000-000000000000}-{55555555-0000-0000-0000-000000000000}", kPart), 0);
    EXPECT_EQ(subtype(kDoor, kDoor), 0);
    EXPECT_EQ(subtype("33333333-0000-0000-0000-000000000000", kPart), 0) << "a GUID without braces";
    EXPECT_NE(subtype(kPart, kDoor), 0);
    EXPECT_NE(subtype(kWall, kPart), 0);
    EXPECT_NE(subtype("not an id", kPart), 0);

    auto compare = [](const char* a, const char* b) {
        return ACAPI_Goodies(acapi::kCompareLibPartIds, const_cast<char*>(a), const_cast<char*>(b));
    };
    const char* kOld = "{11111111-0000-0000-0000-000000000000}-{00000000-0000-0000-0000-000000000001}";
    const char* kNew = "{11111111-0000-0000-0000-000000000000}-{00000000-0000-0000-0000-000000000002}";
    EXPECT_EQ(compare(kOld, kOld), acapi::kNoError);
    EXPECT_EQ(compare(kOld, kNew), acapi::kErrLibPartOlder);
    EXPECT_EQ(compare(kNew, kOld), acapi::kErrLibPartNewer);
    EXPECT_EQ(compare(kOld, kPart), acapi::kErrGeneral);
    EXPECT_EQ(compare("x", kOld), acapi::kErrGeneral);
}

}  // namespace
