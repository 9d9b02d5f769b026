// Objects and lamps: the angle a mirrored object shows and keeps, sizes as factors of the part's
// defaults (and a default of nought that must not make them infinite), the pens and fills by part, the
// part changed only for object and lamp parts, new objects from the host's defaults, the elevation over
// the storey the second visibility record names, the host's quantities, and the host's settings dialog.
#include "tests/element/PartTesting.h"
#include "framework/elements/Beam.h"
#include "framework/elements/Column.h"
#include "framework/elements/ElementClasses.h"
#include "framework/elements/KindRecord.h"
#include "framework/elements/Object.h"
#include "framework/elements/Wall.h"
#include "framework/element/Gable.h"
#include "framework/element/GableMemo.h"
#include "framework/library/ComponentVuve.h"
#include "framework/project/AttributeVuve.h"
#include "framework/project/Fill.h"
#include "framework/project/Pattern.h"
#include "framework/project/Pen.h"
#include "framework/runtime/ElementId.h"
#include "framework/runtime/ElementVuve.h"
#include "framework/runtime/ParameterList.h"
#include "framework/geometry/Cube.h"
#include "framework/geometry/MorPoint.h"
#include "framework/geometry/MorPolygon.h"
#include "framework/foundation/Guid.h"
#include "standin/libs/User.h"
#include "standin/sim/Elements.h"
#include "standin/sim/Storeys.h"
#include "host/acapi/Element.h"
#include "host/acapi/ElementMemo.h"
#include "host/acapi/Errors.h"
#include "host/acapi/Library.h"
#include "host/acapi/Quantities.h"
#include "host/gs/UniString.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <numbers>
#include <optional>
#include <string>

// The tests of this file share a unity batch with others: their helpers keep to a namespace of their own.
namespace objectkindstest {
namespace {

using morvaine::ComponentVuve;
using morvaine::element_id;
using morvaine::ElementVuve;
using morvaine::Lamp;
using morvaine::Object;
using morvaine::String;

constexpr double kPi = std::numbers::pi;
constexpr int32_t kWindowPart = 2;

class Objects : public elementtest::PartFixture {
protected:
    void SetUp() override
    {
        PartFixture::SetUp();
        morvaine::RegisterBuiltInElementKinds();
        morvaine::RegisterModelElementCreators();
        chair_ = AddPart(Object::kPartType, "Chair", 0.5, 0.4,
                         {sim::RealParameter("A", 0.5, 2), sim::RealParameter("B", 0.4, 2),
                          sim::RealParameter("zzyzx", 0.9, 2)});
        fixed_ = AddPart(Object::kPartType, "Cupboard", 0.8, 0.6,
                         {sim::RealParameter("A", 0.8, 2), sim::RealParameter("B", 0.6, 2)}, 1);
        flat_ = AddPart(Object::kPartType, "Flat", 0.0, 0.0,
                        {sim::RealParameter("A", 0.0, 2), sim::RealParameter("B", 0.0, 2)});
        lampPart_ = AddPart(Lamp::kPartType, "Spot", 0.2, 0.2, {sim::RealParameter("A", 0.2, 2)});
        window_ = AddPart(kWindowPart, "Casement", 1.0, 1.2, {});
    }

    static ComponentVuve Part(int32_t index, int32_t type = Object::kPartType)
    {
        return ComponentVuve(index, type, nullptr);
    }
    // An object of a record as the host would give it, not in any drawing.
    static Object FromRecord(const API_ObjectType& fields, int32_t part = 0)
    {
        API_Element record;
        record.object = fields;
        record.header.typeID = Object::kType;
        record.object.libInd = static_cast<uint32_t>(part);
        return Object(record, ElementVuve(element_id(Object::kType, 0), 0));
    }

    int32_t chair_ = 0;
    int32_t fixed_ = 0;
    int32_t flat_ = 0;
    int32_t lampPart_ = 0;
    int32_t window_ = 0;
};

// A mirrored object shows its rotation half a turn on; a result within the tolerance of a whole turn is
// the angle 0. Setting takes the angle into one turn, and a mirrored object keeps it half a turn back.
TEST_F(Objects, AMirroredObjectIsTurnedByHalfATurn)
{
    struct Row {
        const char* name;
        bool mirrored;
        double stored;
        double shown;
    };
    const Row shown[] = {
        {"plain", false, 1.0, 1.0},
        {"mirrored at 0", true, 0.0, kPi},
        {"mirrored at pi", true, kPi, 0.0},
        {"mirrored just short of pi", true, kPi - 1e-7, 0.0},
    };
    for (const Row& row : shown) {
        SCOPED_TRACE(row.name);
        API_ObjectType fields{};
        fields.mirrored = row.mirrored;
        fields.angle = row.stored;
        EXPECT_NEAR(FromRecord(fields).GetAngle(), row.shown, 1e-12);
    }

    const Row set[] = {
        {"plain, negative", false, 4.71238898038469, -kPi / 2},
        {"plain, beyond a turn", false, kPi / 2, 5 * kPi / 2},
        {"mirrored, 0", true, kPi, 0.0},
        {"mirrored, pi", true, 0.0, kPi},
    };
    for (const Row& row : set) {
        SCOPED_TRACE(row.name);
        API_ObjectType fields{};
        fields.mirrored = row.mirrored;
        Object object = FromRecord(fields);
        object.SetAngle(row.shown);
        EXPECT_NEAR(object.GetHostRecord().object.angle, row.stored, 1e-12);
        EXPECT_NEAR(std::fmod(object.GetAngle() + 2 * kPi, 2 * kPi), std::fmod(row.shown + 2 * kPi, 2 * kPi), 1e-12);
    }
}

// Without the fixed-size flag A and B are factors of the part's default sizes. A part whose default is
// nought leaves the factor as it was, whatever is set, so that no infinite factor reaches the host; the
// parameter takes the value all the same.
TEST_F(Objects, SizesAreFactorsOfThePartsDefaultsUnlessFixed)
{
    API_ObjectType fields{};
    fields.a = 2.0;
    fields.b = 3.0;
    Object ratio = FromRecord(fields, chair_);
    EXPECT_DOUBLE_EQ(ratio.GetA(), 1.0);
    EXPECT_DOUBLE_EQ(ratio.GetB(), 1.2);
    ratio.SetA(1.5);
    EXPECT_DOUBLE_EQ(ratio.GetHostRecord().object.a, 3.0);
    EXPECT_DOUBLE_EQ(ratio.ComponentParameterMemo::GetA(), 1.5);

    fields.fixedSize = 1;
    Object fixed = FromRecord(fields, chair_);
    EXPECT_DOUBLE_EQ(fixed.GetA(), 2.0);
    fixed.SetB(0.7);
    EXPECT_DOUBLE_EQ(fixed.GetHostRecord().object.b, 0.7);

    fields.fixedSize = 0;
    Object flat = FromRecord(fields, flat_);
    flat.SetA(1.5);
    flat.SetB(1e-9);
    EXPECT_DOUBLE_EQ(flat.GetHostRecord().object.a, 2.0);
    EXPECT_DOUBLE_EQ(flat.GetHostRecord().object.b, 3.0);
    EXPECT_DOUBLE_EQ(flat.ComponentParameterMemo::GetA(), 1.5);

    // A part without parameters has its default sizes all the same, read once.
    const int32_t plain = AddPart(Object::kPartType, "Plain", 0.6, 0.5, {});
    fields.a = 1.0;
    fields.b = 1.0;
    Object placed = FromRecord(fields, plain);
    EXPECT_DOUBLE_EQ(placed.GetA(), 0.6);
    const size_t asked = host_.CountCalls(sim::Family::LibPart, acapi::kGetLibPartParams);
    EXPECT_DOUBLE_EQ(placed.GetB(), 0.5);
    EXPECT_DOUBLE_EQ(placed.GetA(), 0.6);
    EXPECT_EQ(host_.CountCalls(sim::Family::LibPart, acapi::kGetLibPartParams), asked) << "read once";
    placed.SetA(1.2);
    EXPECT_DOUBLE_EQ(placed.GetA(), 1.2);
    EXPECT_DOUBLE_EQ(placed.GetHostRecord().object.a, 2.0);
}

TEST_F(Objects, PensAndFillsByPart)
{
    Object object = FromRecord(API_ObjectType{}, chair_);
    object.SetPen(morvaine::PenOfIndex(5), 0);
    const API_ObjectType& record = object.GetHostRecord().object;
    EXPECT_EQ(record.pen, 5);
    EXPECT_EQ(record.secondPen, 5);
    EXPECT_EQ(record.cutFillPen, 5);
    EXPECT_EQ(record.cutFillBackgroundPen, 5);

    struct Row {
        int32_t setPart;
        uint16_t API_ObjectType::*field;
        int32_t readPart;
    };
    const Row rows[] = {
        {1, &API_ObjectType::pen, 1},
        {6, &API_ObjectType::cutFillPen, 11},
        {11, &API_ObjectType::cutFillPen, 11},
        {8, &API_ObjectType::cutFillBackgroundPen, 12},
        {12, &API_ObjectType::cutFillBackgroundPen, 12},
        {10, &API_ObjectType::secondPen, 10},
    };
    int16_t pen = 10;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.setPart);
        const API_ObjectType before = object.GetHostRecord().object;
        object.SetPen(morvaine::PenOfIndex(++pen), row.setPart);
        API_ObjectType expected = before;
        expected.*row.field = static_cast<uint16_t>(pen);
        EXPECT_EQ(std::memcmp(&object.GetHostRecord().object, &expected, sizeof expected), 0) << "only its pen";
        EXPECT_EQ(object.GetPen(row.readPart).GetIndex().GetIndex(), pen);
    }
    EXPECT_EQ(object.GetPen(6).GetIndex().GetIndex(), 0) << "6 and 8 only name pens to set";
    object.SetPen(morvaine::PenOfIndex(40), 2);
    EXPECT_EQ(object.GetHostRecord().object.pen, 11);

    object.SetFill(morvaine::Fill(morvaine::AttributeVuve(0, morvaine::Fill::kTypeCode, nullptr)), 0);
    EXPECT_EQ(object.GetFill(1), nullptr) << "fill 0 is ignored";
    object.SetFill(morvaine::Fill(morvaine::AttributeVuve(4, morvaine::Fill::kTypeCode, nullptr)), 1);
    EXPECT_EQ(object.GetFill(1), nullptr) << "part 1 takes no fill";
    object.SetFill(morvaine::Fill(morvaine::AttributeVuve(4, morvaine::Fill::kTypeCode, nullptr)), 3);
    for (int32_t part : {0, 1, 3}) {
        std::unique_ptr<morvaine::Pattern> fill = object.GetFill(part);
        ASSERT_NE(fill, nullptr) << part;
        EXPECT_EQ(fill->GetIndex().GetIndex(), 4);
    }
    EXPECT_EQ(object.GetFill(2), nullptr);
}

// Only an object or lamp part that the library gives as such becomes the object's part; type 0 is an
// object part.
TEST_F(Objects, ThePartChangesOnlyToObjectAndLampParts)
{
    API_ObjectType fields{};
    fields.a = 1.0;
    fields.b = 1.0;
    Object object = FromRecord(fields, chair_);
    object.SetComponentVuve(Part(window_, kWindowPart), true, true);
    EXPECT_EQ(object.GetLibraryPartIndex(), static_cast<uint32_t>(chair_));
    EXPECT_EQ(object.GetLibraryPart().GetIndex(), chair_);
    EXPECT_FALSE(object.IsFixedSize());

    object.SetComponentVuve(Part(window_, 0), true, true);
    EXPECT_EQ(object.GetLibraryPartIndex(), static_cast<uint32_t>(chair_)) << "a window part named as an object's";

    object.SetComponentVuve(Part(fixed_, 0), true, true);
    EXPECT_EQ(object.GetLibraryPartIndex(), static_cast<uint32_t>(fixed_));
    EXPECT_EQ(object.GetLibraryPart().GetIndex(), fixed_);
    EXPECT_TRUE(object.IsFixedSize());
    EXPECT_DOUBLE_EQ(object.GetA(), 0.8);
    EXPECT_DOUBLE_EQ(object.ComponentParameterMemo::GetB(), 0.6);

    object.SetComponentVuve(Part(lampPart_, Lamp::kPartType), false, false);
    EXPECT_EQ(object.GetLibraryPartIndex(), static_cast<uint32_t>(lampPart_));
}

// A part changed with the sizes kept keeps the lengths the object shows, whichever way the fixed-size
// flag goes: a factor of the former part's default becomes a length of a fixed-size part, a length
// becomes a factor of the new part's own default, and a default of nought leaves the record's values.
TEST_F(Objects, APartChangedWithItsSizesKeptKeepsTheirLengths)
{
    const int32_t table = AddPart(Object::kPartType, "Table", 1.0, 0.8,
                                  {sim::RealParameter("A", 1.0, 2), sim::RealParameter("B", 0.8, 2)});
    API_ObjectType fields{};
    fields.a = 2.0;
    fields.b = 3.0;
    Object object = FromRecord(fields, chair_);
    ASSERT_DOUBLE_EQ(object.GetA(), 1.0);
    ASSERT_DOUBLE_EQ(object.GetB(), 1.2);

    struct Step {
        const char* name;
        int32_t part;
        bool resetParameters;
        bool fixedSize;
        double recordA;
        double recordB;
    };
    const Step steps[] = {
        {"to a fixed-size part", fixed_, false, true, 1.0, 1.2},
        {"back to the ratio part", chair_, false, false, 2.0, 3.0},
        {"to a ratio part of other defaults", table, false, false, 1.0, 1.5},
        {"the same with its parameters reloaded", chair_, true, false, 2.0, 3.0},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        object.SetComponentVuve(Part(step.part), false, step.resetParameters);
        EXPECT_EQ(object.GetLibraryPartIndex(), static_cast<uint32_t>(step.part));
        EXPECT_EQ(object.IsFixedSize(), step.fixedSize);
        EXPECT_NEAR(object.GetA(), 1.0, 1e-12);
        EXPECT_NEAR(object.GetB(), 1.2, 1e-12);
        EXPECT_NEAR(object.GetHostRecord().object.a, step.recordA, 1e-12);
        EXPECT_NEAR(object.GetHostRecord().object.b, step.recordB, 1e-12);
    }

    // A part whose default is nought gives no factor for the length: the record keeps its values, to and
    // from that part.
    object.SetComponentVuve(Part(flat_), false, false);
    EXPECT_DOUBLE_EQ(object.GetHostRecord().object.a, 2.0);
    object.SetComponentVuve(Part(fixed_), false, false);
    EXPECT_DOUBLE_EQ(object.GetHostRecord().object.a, 2.0);

    // A part whose details the host refuses is not taken: its fixed-size flag is unknown.
    object.SetComponentVuve(Part(chair_), false, false);
    host_.FailCall(sim::Family::LibPart, acapi::kGetLibPartDetails, acapi::kErrGeneral);
    object.SetComponentVuve(Part(fixed_), false, false);
    EXPECT_EQ(object.GetLibraryPartIndex(), static_cast<uint32_t>(chair_));
    EXPECT_FALSE(object.IsFixedSize());
    EXPECT_NEAR(object.GetA(), 2.0, 1e-12);
    object.SetComponentVuve(Part(fixed_), false, false);
    EXPECT_EQ(object.GetLibraryPartIndex(), static_cast<uint32_t>(fixed_)) << "asked again";
    EXPECT_TRUE(object.IsFixedSize());
    EXPECT_NEAR(object.GetA(), 2.0, 1e-12);
}

// The user picks another part in the host's settings dialog and changes a parameter: the object keeps
// the sizes it showed before under the new part's fixed-size flag.
TEST_F(Objects, APartPickedInTheSettingsDialogKeepsTheSizes)
{
    Object chair(Part(chair_));
    ASSERT_DOUBLE_EQ(chair.GetA(), 0.5);
    User().Add(standin::ObjectSettings::Accept({{"part", std::to_string(fixed_)}}, {{"zzyzx", "1.1"}}));
    ASSERT_TRUE(chair.OpenSettingsDialog());
    EXPECT_EQ(chair.GetLibraryPartIndex(), static_cast<uint32_t>(fixed_));
    EXPECT_TRUE(chair.IsFixedSize());
    EXPECT_DOUBLE_EQ(chair.GetA(), 0.5);
    EXPECT_DOUBLE_EQ(chair.GetB(), 0.4);
    EXPECT_DOUBLE_EQ(chair.GetZzyzx(), 1.1);
}

TEST_F(Objects, NewObjectsAndLampsTakeTheHostsDefaultsForTheirPart)
{
    Object chair(Part(chair_));
    const API_ObjectType& record = chair.GetHostRecord().object;
    EXPECT_EQ(chair.GetElementID().GetType(), Object::kType);
    EXPECT_FALSE(chair.GetGuid().IsValid());
    EXPECT_TRUE(chair.GetHostRecord().header.hasMemo);
    EXPECT_EQ(record.libInd, static_cast<uint32_t>(chair_));
    EXPECT_FALSE(chair.IsFixedSize());
    EXPECT_DOUBLE_EQ(record.a, 1.0);
    EXPECT_DOUBLE_EQ(chair.GetB(), 0.4);

    Object cupboard("Cupboard", nullptr);
    EXPECT_EQ(cupboard.GetLibraryPartIndex(), static_cast<uint32_t>(fixed_));
    EXPECT_TRUE(cupboard.IsFixedSize());
    EXPECT_DOUBLE_EQ(cupboard.GetHostRecord().object.a, 0.8);

    // A part name as a host field gives it, whatever the system code page can hold.
    const int32_t chest = AddPart(Object::kPartType, "Κομό 箪笥", 0.9, 0.5, {});
    Object byHostName(GS::UniString(u"Κομό 箪笥"), nullptr);
    EXPECT_EQ(byHostName.GetLibraryPartIndex(), static_cast<uint32_t>(chest));
    EXPECT_EQ(Object(String(GS::UniString(u"Κομό 箪笥")), nullptr).GetLibraryPartIndex(), 0u)
        << "the page's form names no part";

    Object unnamed(ComponentVuve{});
    EXPECT_TRUE(unnamed.IsFixedSize()) << "no valid part";

    Lamp spot(Part(lampPart_, Lamp::kPartType));
    EXPECT_EQ(spot.GetElementID().GetType(), Lamp::kType);
    EXPECT_EQ(spot.GetHostRecord().header.typeID, Lamp::kType);
    EXPECT_EQ(spot.GetLibraryPartIndex(), static_cast<uint32_t>(lampPart_));
    EXPECT_TRUE(spot.GetHostRecord().header.hasMemo);

    // Stored and read back, each as its kind.
    chair.GetHostRecord().header.layer = 1;
    spot.GetHostRecord().header.layer = 1;
    ASSERT_TRUE(Plan().StoreElement(chair, true, true));
    ASSERT_TRUE(Plan().StoreElement(spot, true, true));
    std::unique_ptr<Object> readChair = Read<Object>(chair.GetGuid());
    ASSERT_NE(readChair, nullptr);
    EXPECT_EQ(dynamic_cast<Lamp*>(readChair.get()), nullptr);
    EXPECT_DOUBLE_EQ(readChair->GetA(), 0.5);
        EXPECT_DOUBLE_EQ(readChair->GetHeight(), 0.9);
    std::unique_ptr<Lamp> readSpot = Read<Lamp>(spot.GetGuid());
    ASSERT_NE(readSpot, nullptr);
    EXPECT_EQ(readSpot->GetLibraryPart().GetIndex(), lampPart_);
    std::unique_ptr<morvaine::Element> copy(readSpot->Clone());
    EXPECT_NE(dynamic_cast<Lamp*>(copy.get()), nullptr);
}

// A new object takes its part's fixed-size flag from details that read; details the host refuses say
// nothing of the part, and the flag of the tool's default record stays (here a fixed size).
TEST_F(Objects, TheFixedSizeFlagComesOnlyFromDetailsThatRead)
{
    API_Element settings;
    settings.header.typeID = Object::kType;
    settings.object.fixedSize = 1;
    API_Element mask;
    mask.object.fixedSize = acapi::kMaskTakeField;
    ASSERT_EQ(ACAPI_Element_ChangeDefaults(&settings, nullptr, &mask), acapi::kNoError);
    struct Row {
        const char* name;
        int32_t part;
        bool refused;
        bool fixed;
        double a;
    };
    const Row rows[] = {
        {"a part of factors, its details read", chair_, false, false, 0.5},
        {"a part of fixed size, its details refused", fixed_, true, true, 0.8},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        if (row.refused)
            host_.FailCall(sim::Family::LibPart, acapi::kGetLibPartDetails, acapi::kErrGeneral);
        Object object(Part(row.part));
        EXPECT_EQ(object.IsFixedSize(), row.fixed);
        EXPECT_DOUBLE_EQ(object.GetA(), row.a);
    }
}

// A placed object whose sizes change is stored with its parameters as the host gave them: a text and a
// description the system code page cannot hold stay whole in the host.
TEST_F(Objects, AStoredObjectKeepsTheHostsTextsOfItsParameters)
{
    const std::u16string description = u"Υλικό";
    sim::PartParameter material = sim::TextParameter("mat", "Ξύλο δρυός 漢字");
    description.copy(material.record.uDescname, description.size());
    const int32_t chest = AddPart(Object::kPartType, "Chest", 0.9, 0.5,
                                  {sim::RealParameter("A", 0.9, 2), sim::RealParameter("B", 0.5, 2), material});
    Object placed{Part(chest)};
    placed.GetHostRecord().header.layer = 1;
    const morvaine::Guid guid = StoreNew(placed);
    ASSERT_TRUE(guid.IsValid());

    std::unique_ptr<Object> read = Read<Object>(guid);
    ASSERT_NE(read, nullptr);
    read->SetA(1.2);
    ASSERT_TRUE(Plan().StoreElement(*read, false, true));
    API_ElementMemo memo{};
    ASSERT_EQ(ACAPI_Element_GetMemo(guid.GetHostGuid(), &memo, acapi::kMemoParameters), acapi::kNoError);
    std::optional<sim::PartParameters> parameters = sim::ReadParameterHandle(memo.params);
    ACAPI_DisposeElemMemoHdls(&memo);
    ASSERT_TRUE(parameters.has_value());
    ASSERT_EQ(parameters->size(), 3u);
    EXPECT_DOUBLE_EQ((*parameters)[0].GetReal(), 1.2);
    EXPECT_EQ((*parameters)[2].GetText(), "Ξύλο δρυός 漢字");
    EXPECT_EQ(std::u16string((*parameters)[2].record.uDescname), description);
}

// The elevation is kept above the storey the second visibility record's offset reaches from the home
// storey; the absolute elevation adds that storey's level.
TEST_F(Objects, TheElevationIsAboveTheStoreyTheOffsetReaches)
{
    ASSERT_EQ(host_.Storeys().Set(1, "First Floor", 3.0, 3.0), acapi::kNoError);
    Object chair(Part(chair_));
    chair.GetHostRecord().header.layer = 1;
    chair.GetHostRecord().object.level = 0.9;
    ASSERT_TRUE(Plan().StoreElement(chair, true, true));
    std::unique_ptr<Object> read = Read<Object>(chair.GetGuid());
    ASSERT_NE(read, nullptr);
    EXPECT_DOUBLE_EQ(read->GetElevation(true), 0.9);

    read->GetHostRecord().object.storeyOffset.offset = 1;
    EXPECT_DOUBLE_EQ(read->GetElevation(true), 3.9);
    EXPECT_DOUBLE_EQ(read->GetElevation(false), 0.9);
    read->SetReferencePoint(morvaine::MorPoint(2.0, 1.0, 4.5));
    EXPECT_DOUBLE_EQ(read->GetHostRecord().object.level, 1.5);
    const morvaine::MorPoint point = read->GetReferencePoint();
    EXPECT_DOUBLE_EQ(point.GetX(), 2.0);
    EXPECT_DOUBLE_EQ(point.GetY(), 1.0);
    EXPECT_DOUBLE_EQ(point.GetZ(), 4.5);
    EXPECT_EQ(read->GetStoreyVisibility().GetOffset(), 1);
}

// The user changes the object in the host's own dialog: accepted, the record and the parameters come
// back; cancelled, nothing changes.
TEST_F(Objects, TheSettingsDialogChangesTheObjectWhenAccepted)
{
    Object chair(Part(chair_));
    User().Add(standin::ObjectSettings::Accept({{"pen", "5"}}, {{"zzyzx", "1.1"}}));
    EXPECT_TRUE(chair.OpenSettingsDialog());
    EXPECT_EQ(chair.GetHostRecord().object.pen, 5);
    EXPECT_DOUBLE_EQ(chair.GetZzyzx(), 1.1);
    EXPECT_EQ(chair.GetLibraryPartIndex(), static_cast<uint32_t>(chair_));

    const API_Element before = chair.GetHostRecord();
    User().Add(standin::ObjectSettings::Cancel());
    EXPECT_FALSE(chair.OpenSettingsDialog());
    EXPECT_EQ(std::memcmp(chair.GetHostRecord().bytes, before.bytes, sizeof before.bytes), 0);
    EXPECT_DOUBLE_EQ(chair.GetZzyzx(), 1.1);
}

// The plan polygon is the A by B rectangle about the centre of the box the host gives the object.
TEST_F(Objects, ThePolygonIsTheSizesAboutTheBoxCentre)
{
    Object chair(Part(chair_));
    chair.GetHostRecord().header.layer = 1;
    ASSERT_TRUE(Plan().StoreElement(chair, true, true));
    HostElement(chair.GetGuid()).SetBox({1.0, 2.0, 0.0}, {3.0, 3.0, 0.8});
    const std::unique_ptr<morvaine::MorPolygon> polygon = chair.GetPolygon();
    ASSERT_NE(polygon, nullptr);
    EXPECT_NEAR(polygon->GetArea(true, false), 0.5 * 0.4, 1e-12);
    const std::unique_ptr<morvaine::Cube> bounds = polygon->GetBounds();
    EXPECT_NEAR(bounds->GetMin().GetX(), 1.75, 1e-12);
    EXPECT_NEAR(bounds->GetMin().GetY(), 2.3, 1e-12);
    EXPECT_NEAR(bounds->GetMax().GetX(), 2.25, 1e-12);
    EXPECT_NEAR(bounds->GetMax().GetY(), 2.7, 1e-12);
}

// Each quantity asks the host for its own field of the object's quantities.
TEST_F(Objects, QuantitiesAreTheHostsFields)
{
    Object chair(Part(chair_));
    chair.GetHostRecord().header.layer = 1;
    ASSERT_TRUE(Plan().StoreElement(chair, true, true));
    API_ElementQuantity values;
    values.object.surface = 2.5;
    values.object.volume = 0.25;
    HostElement(chair.GetGuid()).SetQuantities(values);
    EXPECT_DOUBLE_EQ(chair.GetQuantity16(), 2.5);
    EXPECT_DOUBLE_EQ(chair.GetQuantity17(), 2.5);
    EXPECT_DOUBLE_EQ(chair.GetQuantity18(), 0.25);
}

// Gables the host held and the element removed leave the host with the store; a new element without
// gables writes none, and one stored as it was read keeps its own. Every kind that carries gables alike.
TEST_F(Objects, RemovedGablesLeaveTheHost)
{
    struct Row {
        const char* name;
        std::function<std::unique_ptr<morvaine::Element>()> make;
    };
    const Row rows[] = {
        {"wall", [] { return std::make_unique<morvaine::Wall>(); }},
        {"column", [] { return std::make_unique<morvaine::Column>(); }},
        {"beam",
         [] {
             auto beam = std::make_unique<morvaine::Beam>();
             beam->SetEndPoint(morvaine::MorPoint(4.0, 0.0, 0.0));
             return beam;
         }},
        {"object",
         [this] {
             auto object = std::make_unique<Object>(Part(chair_));
             object->GetHostRecord().header.layer = 1;
             return object;
         }},
    };
    const auto gables = [](morvaine::Element& element) -> morvaine::GableMemo& {
        return dynamic_cast<morvaine::GableMemo&>(element);
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const std::unique_ptr<morvaine::Element> made = row.make();
        for (double d : {1.0, 2.0}) {
            API_Gable record{};
            record.d = d;
            ASSERT_TRUE(gables(*made).AddGable(std::make_unique<morvaine::Gable>(record)));
        }
        const morvaine::Guid guid = StoreNew(*made);
        ASSERT_TRUE(guid.IsValid());

        // Stored as read, the gables stay.
        std::unique_ptr<morvaine::Element> read = Read<morvaine::Element>(guid);
        ASSERT_NE(read, nullptr);
        ASSERT_TRUE(Plan().StoreElement(*read, false, true));
        read = Read<morvaine::Element>(guid);
        ASSERT_EQ(gables(*read).GetGableCount(), 2u);

        // Both removed: none in the host.
        ASSERT_TRUE(gables(*read).RemoveGable(1));
        ASSERT_TRUE(gables(*read).RemoveGable(0));
        ASSERT_TRUE(Plan().StoreElement(*read, false, true));
        EXPECT_EQ(gables(*Read<morvaine::Element>(guid)).GetGableCount(), 0u);
    }
}

// A placed element's parameters set to an empty list leave the host with the store; stored as read, the
// host keeps them.
TEST_F(Objects, AnEmptiedParameterListLeavesTheHost)
{
    Object chair(Part(chair_));
    chair.GetHostRecord().header.layer = 1;
    const morvaine::Guid guid = StoreNew(chair);
    ASSERT_TRUE(guid.IsValid());

    std::unique_ptr<Object> read = Read<Object>(guid);
    ASSERT_NE(read, nullptr);
    ASSERT_TRUE(Plan().StoreElement(*read, false, true));
    read = Read<Object>(guid);
    ASSERT_EQ(read->GetParameterCount(), 3u);

    read->SetParameters(morvaine::ParameterList());
    ASSERT_TRUE(Plan().StoreElement(*read, false, true));
    EXPECT_EQ(Read<Object>(guid)->GetParameterCount(), 0u);
    API_ElementMemo memo{};
    ASSERT_EQ(ACAPI_Element_GetMemo(guid.GetHostGuid(), &memo, acapi::kMemoParameters), acapi::kNoError);
    EXPECT_EQ(memo.params, nullptr);
    ACAPI_DisposeElemMemoHdls(&memo);
}

}  // namespace
}  // namespace objectkindstest
