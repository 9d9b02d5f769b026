// Shells and free-form elements: each read back as its kind and class, changed and stored without the
// host losing the shape data it keeps in their memos; the reference point from the element's box; the
// shells' class kept through the host's defaults; the profiles a copy owns; a free-form element's surfaces
// by index beside its surfaces by part.
#include "tests/elements/DraftingTesting.h"
#include "tests/elements/ShapeTesting.h"
#include "framework/elements/FreeForm.h"
#include "framework/elements/Shell.h"
#include "framework/project/AttributeVuve.h"
#include "framework/project/Body.h"
#include "framework/project/Fill.h"
#include "framework/project/Finish.h"
#include "framework/project/FinishLookup.h"
#include "framework/project/LineStyle.h"
#include "framework/runtime/AttributeIndex.h"
#include "framework/geometry/MorPoint.h"
#include "framework/geometry/MorPolygon.h"
#include "framework/geometry/PolyPoint.h"
#include "framework/foundation/Guid.h"
#include "standin/sim/Components3D.h"
#include "standin/sim/ElementMemos.h"
#include "standin/sim/Elements.h"
#include "standin/sim/Host.h"
#include "standin/sim/Model3D.h"
#include "host/acapi/Element.h"
#include "host/acapi/Quantities.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <tuple>
#include <utility>
#include <vector>

namespace shellstest {
namespace {

using morvaine::AttributeIndex;
using morvaine::Element;
using morvaine::Extrusion;
using morvaine::Finish;
using morvaine::FreeForm;
using morvaine::MorPoint;
using morvaine::MorPolygon;
using morvaine::Morph;
using morvaine::PolyPoint;
using morvaine::Profile;
using morvaine::Sweep;
using shapetest::Index;
using shapetest::PenOf;

morvaine::LineStyle LineStyleOf(int16_t index)
{
    return morvaine::LineStyle(morvaine::AttributeVuve(index, morvaine::LineStyle::kTypeCode, nullptr));
}

std::unique_ptr<MorPolygon> Triangle()
{
    auto triangle = std::make_unique<MorPolygon>(3, 0, true);
    for (const auto& [x, y] : {std::pair{0.0, 0.0}, {1.0, 0.0}, {0.0, 1.0}})
        triangle->push_back(new PolyPoint(MorPoint(x, y, 0.0), 0.0, 0));
    return triangle;
}

class Shells : public shapetest::ShapeFixture {
protected:
    // A shell of the class, or a free-form element, as the host keeps it: with shape data of its own in
    // its memo and a box.
    morvaine::Guid AddShape(int32_t type, int32_t shellClass)
    {
        API_Element record = draftingtest::RecordOfType(type);
        record.header.hasMemo = true;
        if (type == acapi::kShellType)
            record.shell.shellClass = shellClass;
        sim::MemoParts memo;
        memo.Set(9, {1, 2, 3});
        memo.Set(26, {4, 5});
        const morvaine::Guid guid = AddHost(record, memo);
        HostElement(guid).SetBox(API_Coord3D{3.0, 1.0, 0.0}, API_Coord3D{1.0, 2.0, 4.0});
        return guid;
    }
};

// What the registry makes of each record, and the element id its link carries.
TEST_F(Shells, EachShellClassAndTheFreeFormElementComeBackAsTheirKinds)
{
    struct Row {
        const char* name;
        int32_t type;
        int32_t shellClass;
        std::function<bool(const Element&)> isKind;
        uint16_t elementId;
    };
    const Row rows[] = {
        {"extruded", acapi::kShellType, 0, [](const Element& e) { return dynamic_cast<const Extrusion*>(&e) != nullptr; }, 0x002B},
        {"revolved", acapi::kShellType, 1, [](const Element& e) { return dynamic_cast<const Sweep*>(&e) != nullptr; }, 0x012B},
        {"ruled", acapi::kShellType, 2, [](const Element& e) { return dynamic_cast<const Morph*>(&e) != nullptr; }, 0x022B},
        {"free form", acapi::kMorphType, 0, [](const Element& e) { return dynamic_cast<const FreeForm*>(&e) != nullptr; }, 0x002D},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const morvaine::Guid guid = AddShape(row.type, row.shellClass);
        std::unique_ptr<Element> element = ReadElement(guid);
        ASSERT_NE(element, nullptr);
        EXPECT_TRUE(row.isKind(*element));
        EXPECT_EQ(element->GetElementID().GetValue(), row.elementId);

        // The reference point is the box's lowest corner.
        const MorPoint reference = element->GetReferencePoint();
        EXPECT_EQ(std::make_tuple(reference.GetX(), reference.GetY(), reference.GetZ()), std::make_tuple(1.0, 1.0, 0.0));

        // Changed and stored, the record takes the change and the host keeps the shape data.
        const sim::MemoParts before = HostMemo(guid);
        element->SetPen(PenOf(7), 0);
        element->SetLineStyle(LineStyleOf(3), 0);
        element->SetFinish(Finish(AttributeIndex(9, 1)), 1);
        ASSERT_TRUE(Plan().StoreElement(*element, false, true));
        EXPECT_EQ(HostMemo(guid), before);
        const API_Element stored = HostRecord(guid);
        if (row.type == acapi::kShellType) {
            EXPECT_EQ(std::tie(stored.shell.contPen, stored.shell.pen6, stored.shell.pen8, stored.shell.pen10,
                               stored.shell.cutFillPen, stored.shell.cutFillBackgroundPen),
                      std::make_tuple(7, 7, 7, 7, 7, 7));
            EXPECT_EQ(std::tie(stored.shell.contLineType, stored.shell.secondLineType), std::make_tuple(3, 3));
            EXPECT_EQ(stored.shell.surfaces[0].index, 9);
            EXPECT_EQ(stored.shell.shellClass, row.shellClass);
        } else {
            EXPECT_EQ(std::tie(stored.morph.contPen, stored.morph.pen6, stored.morph.cutFillBackgroundPen),
                      std::make_tuple(7, 7, 7));
            EXPECT_EQ(std::tie(stored.morph.contLineType, stored.morph.secondLineType), std::make_tuple(3, 3));
            EXPECT_EQ(stored.morph.surface.index, 9);
        }
    }
}

// The shell tool's defaults of every class start from its first class's settings: a new shell of another
// class holds its own class whatever they say.
TEST_F(Shells, ANewShellHoldsItsClassWhateverTheDefaults)
{
    Extrusion extrusion;
    extrusion.SetPen(PenOf(4), 1);
    ASSERT_TRUE(extrusion.StoreAsDefaults());
    Sweep sweep;
    EXPECT_EQ(sweep.GetShellClass(), 1);
    EXPECT_EQ(sweep.GetElementID().GetValue(), 0x012B);
    EXPECT_EQ(Index(sweep.GetPen(1)), 4) << "the defaults were taken";
    Morph morph;
    EXPECT_EQ(morph.GetShellClass(), 2);

    const morvaine::Guid guid = StoreNew(sweep);
    ASSERT_TRUE(guid.IsValid());
    EXPECT_EQ(HostRecord(guid).shell.shellClass, 1);
    std::unique_ptr<Sweep> read = Read<Sweep>(guid);
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->GetShellClass(), 1);
}

TEST_F(Shells, AShellsLineTypesFillAndQuantities)
{
    PutMaterial(2, 5, 31, 32, 6);
    Extrusion shell;
    API_ShellType& record = shell.GetHostRecord().shell;
    record.material = 2;
    shell.SetLineStyle(LineStyleOf(4), 1);
    shell.SetLineStyle(LineStyleOf(5), 3);
    EXPECT_EQ(std::tie(record.contLineType, record.secondLineType), std::make_tuple(4, 5));
    EXPECT_EQ(Index(shell.GetLineStyle(2)), 0);
    EXPECT_EQ(Index(shell.GetLineStyle(3)), 5);

    const API_ShellType before = record;
    shell.SetFill(morvaine::Fill(morvaine::AttributeVuve(7, morvaine::Fill::kTypeCode, nullptr)), 0);
    EXPECT_EQ(std::memcmp(&before, &record, sizeof before), 0);
    ASSERT_NE(shell.GetFill(3), nullptr);
    EXPECT_EQ(Index(*shell.GetFill(3)), 5);
    EXPECT_EQ(Index(shell.GetPen(12)), 32) << "the material's until the shell's own apply";
    EXPECT_EQ(Index(shell.GetFinish(6)), 6) << "the material's surface: not overridden";

    shell.SetProfilePolygon(Triangle());
    const morvaine::Guid guid = StoreNew(shell);
    ASSERT_TRUE(guid.IsValid());
    API_ElementQuantity given;
    given.shell = API_ShellQuantity{1.0, 2.0, 4.0, 8.0, 16.0, 32.0};
    HostElement(guid).SetQuantities(given);
    EXPECT_EQ(std::make_tuple(shell.GetQuantity14(), shell.GetQuantity15(), shell.GetQuantity16(), shell.GetQuantity18()),
              std::make_tuple(1.0, 2.0, 4.0, 32.0));
    EXPECT_EQ(shell.GetQuantity17(), 7.0);
}

TEST_F(Shells, ACopyOfAShellOwnsItsProfiles)
{
    auto shell = std::make_unique<Morph>();
    shell->SetPolygon(Triangle());
    shell->SetProfilePolygon(Triangle());
    std::unique_ptr<Element> copy(shell->Clone());
    auto* morph = dynamic_cast<Morph*>(copy.get());
    ASSERT_NE(morph, nullptr);
    EXPECT_NE(morph->GetProfilePolygon(), shell->GetProfilePolygon());
    shell.reset();
    ASSERT_NE(morph->GetProfilePolygon(), nullptr);
    EXPECT_EQ(morph->GetProfilePolygon()->GetSize(), 3);
    EXPECT_EQ(morph->GetElementID().GetValue(), 0x022B);

    // A shell whose profile is not valid writes no memo; otherwise an empty one that names no part.
    uint32_t mask = 1;
    EXPECT_NE(morph->CreateHostMemo(mask), nullptr);
    EXPECT_EQ(mask, 0u);
    morph->SetProfilePolygon(std::make_unique<MorPolygon>());
    EXPECT_EQ(morph->CreateHostMemo(mask), nullptr);
}

// A shell stands where its body is: the bottom of its bounds, from its 3D model or from the host's box
// when it has none, is its absolute elevation, and measured from its storey it is that less the storey's
// level. The reference point stands at the same height.
TEST_F(Shells, AShellsElevationIsTheBottomOfItsBody)
{
    AddStorey(3.0);
    sim::BodyShape body = sim::UnitCube();
    for (auto& vertex : body.vertices)
        vertex.z += 4.0;
    for (const bool withModel : {false, true}) {
        SCOPED_TRACE(withModel ? "from its 3D model" : "from the host's box");
        API_Element record = draftingtest::RecordOfType(acapi::kShellType);
        record.header.floorInd = 1;
        const morvaine::Guid guid = AddHost(record);
        HostElement(guid).SetBox(API_Coord3D{0.0, 0.0, 4.0}, API_Coord3D{1.0, 1.0, 5.0});
        if (withModel) {
            ASSERT_TRUE(host_.Model3D().Components().SetBodies(guid.GetHostGuid(), {body}));
        }
        std::unique_ptr<Element> shell = ReadElement(guid);
        ASSERT_NE(shell, nullptr);
        EXPECT_DOUBLE_EQ(shell->GetElevation(false), 1.0);
        EXPECT_DOUBLE_EQ(shell->GetElevation(true), 4.0);
        EXPECT_DOUBLE_EQ(shell->GetReferencePoint().GetZ(), 4.0);
    }
}

TEST_F(Shells, AFreeFormsSurfacesByIndexStandBesideItsSurfacesByPart)
{
    PutMaterial(2, 5, 31, 32, 6);
    FreeForm form;
    form.GetHostRecord().morph.material = 2;
    form.GetFinishList()->push_back(AttributeIndex(12, 1));
    morvaine::FinishLookup& lookup = form;
    EXPECT_EQ(Index(lookup.GetFinish(int32_t{0})), 12);
    EXPECT_EQ(Index(lookup.GetFinish(int32_t{1})), 0) << "out of range";
    EXPECT_EQ(Index(lookup.GetFinish(AttributeIndex(0))), 12);

    // By part: the record's surface when it overrides the material's, else the material's.
    Element& element = form;
    EXPECT_EQ(Index(element.GetFinish(0)), 6);
    element.SetFinish(Finish(AttributeIndex(8, 1)), 1);
    EXPECT_EQ(Index(element.GetFinish(1)), 8);
    EXPECT_EQ(Index(element.GetFinish(5)), 6);
    EXPECT_EQ(Index(lookup.GetFinish(int32_t{0})), 12) << "the list is apart from the record";

    // A copy shares the list.
    std::unique_ptr<Element> copy(form.Clone());
    dynamic_cast<morvaine::BodyMemo&>(*copy).SetFinish(Finish(AttributeIndex(13)), 0);
    EXPECT_EQ(Index(lookup.GetFinish(int32_t{0})), 13);
    form.morvaine::BodyMemo::SetFinish(Finish(AttributeIndex(14)), 3);
    EXPECT_EQ(form.GetFinishCount(), 1);

    // The host's memo cannot carry bodies.
    uint32_t mask = 1;
    EXPECT_NE(form.CreateHostMemo(mask), nullptr);
    EXPECT_EQ(mask, 0u);
    form.GetBodies()->push_back(std::make_shared<morvaine::Body>(nullptr, &form));
    EXPECT_EQ(form.GetBodyCount(), 1);
    EXPECT_EQ(form.GetBody(1), nullptr);
    EXPECT_EQ(form.CreateHostMemo(mask), nullptr);
    EXPECT_EQ(mask, 0u);
}

TEST_F(Shells, AFreeFormsElevationAndQuantities)
{
    AddStorey(3.0);
    API_Element record = draftingtest::RecordOfType(acapi::kMorphType);
    record.header.floorInd = 1;
    record.morph.level = 0.5;
    const morvaine::Guid guid = AddHost(record);
    std::unique_ptr<FreeForm> form = Read<FreeForm>(guid);
    ASSERT_NE(form, nullptr);
    EXPECT_DOUBLE_EQ(form->GetElevation(true), 3.5);
    form->SetElevation(5.0, true);
    EXPECT_DOUBLE_EQ(form->GetHostRecord().morph.level, 2.0);
    form->SetElevation(5.0, false);
    EXPECT_DOUBLE_EQ(form->GetHostRecord().morph.level, 5.0);

    API_ElementQuantity given;
    given.morph = API_MorphQuantity{2.5, 7.5};
    HostElement(guid).SetQuantities(given);
    EXPECT_EQ(form->GetQuantity17(), 2.5);
    EXPECT_EQ(form->GetQuantity16(), 2.5);
    EXPECT_EQ(form->GetQuantity18(), 7.5);
}

}  // namespace
}  // namespace shellstest
