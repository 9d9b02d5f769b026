/*
 * Checks the simulated host through the same ACAPI calls a module makes. A call passes through the
 * function table set by SetImportedFuncAddrs to the host, which logs it, answers with a planned
 * fault if there is one, and otherwise runs the handler registered for its family and selector.
 * The tests set up state through the host's parts (environment, library, registrations) and then
 * read it back through requests, so both sides must agree. Request parameters travel as untyped
 * pointers, which is why many calls cast integers and functions to void*.
 */
#include "tests/support/HostFixture.h"
#include "standin/libs/Resources.h"
#include "standin/sim/Environment.h"
#include "standin/sim/Library.h"
#include "standin/sim/Registrations.h"
#include "host/acapi/Api.h"
#include "host/acapi/Errors.h"
#include "host/acapi/FunctionTable.h"
#include "host/acapi/Module.h"
#include "host/acapi/Requests.h"
#include "host/gs/UniString.h"
#include "host/io/Location.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <vector>

namespace {

using acapi::FourCC;
using sim::Family;
using SimulatedHost = testsupport::HostFixture;

TEST_F(SimulatedHost, AnEmptySlotAnswersMissingFunctionWithoutCalling)
{
    acapi::FunctionTable partial;
    // Just the environment slot is filled, so the Goodies call finds its own slot empty and the
    // host's count for it stays 0.
    partial.environment = host_.GetTable().environment;
    SetImportedFuncAddrs(&partial);
    EXPECT_EQ(ACAPI_Goodies(acapi::kGetTextLineLength), acapi::kErrMissingFunction);
    EXPECT_EQ(host_.CountCalls(Family::Goodies, acapi::kGetTextLineLength), 0u);
    // Without a table even the environment call, whose slot was filled a moment ago, answers that
    // the function is missing.
    SetImportedFuncAddrs(nullptr);
    EXPECT_EQ(ACAPI_Environment(acapi::kGetPreferences), acapi::kErrMissingFunction);
}

// An area whose handlers take the request's parameters by their own types.
class TypedArea {
public:
    // Covers three ways of taking a parameter: a reference, which must be present, a pointer,
    // which may be null, and an integer carried in the pointer's own bits.
    GSErrCode Record(int32_t& value, const char* name, int32_t kind)
    {
        value += kind;
        seen_ = name != nullptr ? name : "(none)";
        return acapi::kNoError;
    }
    // A const method with a const reference, so that registration through a const object is
    // covered too.
    GSErrCode Count(const int32_t& value) const
    {
        return value > 0 ? acapi::kNoError : acapi::kErrGeneral;
    }
    using Callback = int32_t (*)(int32_t);
    // Takes a function pointer, which may be null like other pointers; the -1 shows that the
    // handler ran without one.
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
    // The 4 is passed as the pointer value itself, not as the address of a 4; the handler adds it
    // to 1 and leaves 5.
    EXPECT_EQ(ACAPI_Automate(FourCC("TYP1"), &value, name, reinterpret_cast<void*>(intptr_t{4})), acapi::kNoError);
    EXPECT_EQ(value, 5);
    EXPECT_EQ(area.seen_, "wall");
    // Null is a valid value for the last two parameters: the name arrives as a null pointer and
    // the kind as 0, so the value stays 5.
    EXPECT_EQ(ACAPI_Automate(FourCC("TYP1"), &value, nullptr, nullptr), acapi::kNoError);
    EXPECT_EQ(area.seen_, "(none)");
    // The reference is missing: the handler does not run.
    area.seen_.clear();
    // The name is given here, so a handler that ran by mistake would put "wall" into the emptied
    // text.
    EXPECT_EQ(ACAPI_Automate(FourCC("TYP1"), nullptr, name, nullptr), acapi::kErrBadParameter);
    EXPECT_EQ(area.seen_, "");

    EXPECT_EQ(ACAPI_Automate(FourCC("TYP2"), &value), acapi::kNoError);
    // A zero that is present reaches the handler, which refuses it with its own error; leaving the
    // parameter out gives the bad parameter error instead.
    int32_t zero = 0;
    EXPECT_EQ(ACAPI_Automate(FourCC("TYP2"), &zero), acapi::kErrGeneral);
    EXPECT_EQ(ACAPI_Automate(FourCC("TYP2")), acapi::kErrBadParameter);

    // The value is still 5 from the first calls, so doubling it gives 10.
    EXPECT_EQ(ACAPI_Automate(FourCC("TYP3"), reinterpret_cast<void*>(&Doubled), &value), acapi::kNoError);
    EXPECT_EQ(value, 10);
    EXPECT_EQ(ACAPI_Automate(FourCC("TYP3"), nullptr, &value), acapi::kNoError);
    EXPECT_EQ(value, -1);
}

TEST_F(SimulatedHost, UnknownRequestsAreRefusedAndEveryCallIsLogged)
{
    // No handler is registered under this selector; the refused call must still be in the log,
    // with its error as the result.
    EXPECT_EQ(ACAPI_Automate(FourCC("NONE")), acapi::kErrBadSelector);
    ASSERT_EQ(host_.GetLog().size(), 1u);
    EXPECT_EQ(host_.GetLog()[0].family, Family::Automate);
    EXPECT_EQ(sim::SelectorText(host_.GetLog()[0].selector), "NONE");
    EXPECT_EQ(host_.GetLog()[0].result, acapi::kErrBadSelector);
}

// The host knows a module by the id its "MDID" resource holds, and only when the resource holds a whole
// id; the module's own location is the file it was loaded from, in the add-ons folder.
TEST_F(SimulatedHost, TheModuleIsKnownByTheIdItCarriesAndTheFileItWasLoadedFrom)
{
    using Bytes = std::vector<unsigned char>;
    // The resource's data as the resource compiler writes them: the length of what follows, then that.
    auto withLength = [](uint32_t length, Bytes bytes) {
        // The length is four bytes with the lowest first; as only the low one is filled, it must
        // stay below 256.
        Bytes data{static_cast<unsigned char>(length), 0, 0, 0};
        data.insert(data.end(), bytes.begin(), bytes.end());
        return data;
    };
    // Both halves of the id are stored lowest byte first: 44 33 22 11 is read as 0x11223344, and
    // the next four bytes as 0x55667788.
    const Bytes id{0x44, 0x33, 0x22, 0x11, 0x88, 0x77, 0x66, 0x55};
    struct Case {
        const char* name;
        Bytes data;  // empty: the module has no such resource
        bool read;
    };
    // At least eight bytes must be both announced and present. A ninth byte is ignored, while an
    // announced length of 16 over eight bytes of data is refused although a whole id is there.
    const std::vector<Case> cases = {
        {"a whole id", withLength(8, id), true},
        {"an id with more after it", withLength(9, Bytes{0x44, 0x33, 0x22, 0x11, 0x88, 0x77, 0x66, 0x55, 9}), true},
        {"no resource", Bytes{}, false},
        {"half an id", withLength(4, Bytes{0x44, 0x33, 0x22, 0x11}), false},
        {"a length that runs past the data", withLength(16, id), false},
    };
    const char anchor = 0;
    // The address of a local serves as the module handle under which the resources are registered
    // and then read.
    const auto module = reinterpret_cast<HMODULE>(const_cast<char*>(&anchor));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const standin::Resource resource{FourCC("MDID"), acapi::kModuleIdResource, c.data.data(),
                                         static_cast<uint32_t>(c.data.size())};
        const standin::ResourceTable table{&resource, c.data.empty() ? 0u : 1u};
        standin::RegisterResources(module, &table);
        // The id is set to 1 and 2 before each read, so a failed read can be seen to leave the
        // known id as it was.
        host_.Registrations().SetModuleId(API_ModulID{1, 2});
        EXPECT_EQ(host_.Registrations().ReadModuleId(module), c.read);
        const API_ModulID& known = host_.Registrations().GetModuleId();
        EXPECT_EQ(known.developerID, c.read ? 0x11223344u : 1u);
        EXPECT_EQ(known.localID, c.read ? 0x55667788u : 2u);
        // The table and its resource are locals of this pass, so the registration is withdrawn
        // before they go out of scope.
        standin::RegisterResources(module, nullptr);
    }

    // No file before the host loaded the module from one; then that file, made when first asked for.
    IO::Location location;
    EXPECT_EQ(ACAPI_GetOwnLocation(&location), acapi::kErrGeneral);
    host_.Registrations().SetModuleFileName("Tool.apx");
    ASSERT_EQ(ACAPI_GetOwnLocation(&location), acapi::kNoError);
    GS::UniString path;
    ASSERT_EQ(location.ToPath(&path), acapi::kNoError);
    EXPECT_EQ(path.ToCStr(), "C:\\Program Files\\Host\\Add-Ons\\Tool.apx");
    // The host's drive C is the folder drive_c under the test's root, which is where the file must
    // have appeared.
    EXPECT_TRUE(std::filesystem::exists(root_ / "drive_c" / "Program Files" / "Host" / "Add-Ons" / "Tool.apx"));
}

TEST_F(SimulatedHost, FaultsAnswerOnceOrAlways)
{
    acapi::LengthUnitPrefs prefs{};
    // Without a count the fault is used up by one call, so the same request succeeds the second
    // time.
    host_.FailCall(Family::Environment, acapi::kGetPreferences, acapi::kErrGeneral);
    EXPECT_EQ(ACAPI_Environment(acapi::kGetPreferences, &prefs, reinterpret_cast<void*>(acapi::kPrefsLengthUnits)),
              acapi::kErrGeneral);
    EXPECT_EQ(ACAPI_Environment(acapi::kGetPreferences, &prefs, reinterpret_cast<void*>(acapi::kPrefsLengthUnits)),
              acapi::kNoError);
    // A fault planned with kAlways outlasts any number of calls and ends with ClearFaults.
    host_.FailCall(Family::Environment, acapi::kGetPreferences, acapi::kErrCancel, sim::Host::kAlways);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(ACAPI_Environment(acapi::kGetPreferences, &prefs, nullptr), acapi::kErrCancel);
    host_.ClearFaults();
    EXPECT_EQ(ACAPI_Environment(acapi::kGetPreferences, &prefs, nullptr), acapi::kNoError);
}

TEST_F(SimulatedHost, WorkingUnitPreferencesCarryTheUnitsATestSets)
{
    // Three different numbers, so that an answer taken from the wrong unit would be noticed.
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
    // Entry 1 is the second of the three requests; its detail names the kind of preferences asked
    // for.
    EXPECT_EQ(host_.GetLog()[1].detail, "area");
}

TEST_F(SimulatedHost, TextWidthDependsOnFontFaceSizeAndCharacters)
{
    acapi::TextLineLengthRecord record{};
    record.size = 2.0;
    record.text = "abcd";
    double width = 0;
    ASSERT_EQ(ACAPI_Goodies(acapi::kGetTextLineLength, &record, &width), 0);
    // Four characters at 0.6 of the size 2.0 make 4.8; the face and font set below multiply that
    // by 1.1 and 1.2, giving 6.336.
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
    // The door is a subtype of the part, and the GUID of fours a subtype of the door, so the part
    // is reached from it in two steps.
    host_.Library().AddSubtype(kDoor, kPart);
    host_.Library().AddSubtype("{44444444-0000-0000-0000-000000000000}", kDoor);
    auto subtype = [](const char* child, const char* parent) {
        return ACAPI_Goodies(acapi::kIsLibPartSubtype, const_cast<char*>(child), const_cast<char*>(parent));
    };
    EXPECT_EQ(subtype(kDoor, kPart), 0);
    // Of an identifier made of two GUIDs the first decides the relation: the GUID of fives was not
    // registered anywhere.
    EXPECT_EQ(subtype("{44444444-0000-0000-0000-000000000000}-{55555555-0000-0000-0000-000000000000}", kPart), 0);
    // A part counts as its own subtype, but the relation does not run from parent to child.
    EXPECT_EQ(subtype(kDoor, kDoor), 0);
    EXPECT_EQ(subtype("33333333-0000-0000-0000-000000000000", kPart), 0) << "a GUID without braces";
    EXPECT_NE(subtype(kPart, kDoor), 0);
    EXPECT_NE(subtype(kWall, kPart), 0);
    EXPECT_NE(subtype("not an id", kPart), 0);

    auto compare = [](const char* a, const char* b) {
        return ACAPI_Goodies(acapi::kCompareLibPartIds, const_cast<char*>(a), const_cast<char*>(b));
    };
    // The two identifiers share their first GUID and differ in the second, where ...01 ranks as
    // older than ...02. The answer describes the first argument, so swapping the two turns older
    // into newer.
    const char* kOld = "{11111111-0000-0000-0000-000000000000}-{00000000-0000-0000-0000-000000000001}";
    const char* kNew = "{11111111-0000-0000-0000-000000000000}-{00000000-0000-0000-0000-000000000002}";
    EXPECT_EQ(compare(kOld, kOld), acapi::kNoError);
    EXPECT_EQ(compare(kOld, kNew), acapi::kErrLibPartOlder);
    EXPECT_EQ(compare(kNew, kOld), acapi::kErrLibPartNewer);
    // Identifiers with different first GUIDs have no order, and neither has a text that is no
    // identifier; both give the general error.
    EXPECT_EQ(compare(kOld, kPart), acapi::kErrGeneral);
    EXPECT_EQ(compare("x", kOld), acapi::kErrGeneral);
}

}  // namespace
