// Elements placed from library parts: a new one starts with its part's defaults, the parameters and
// gables go to the host in one memo and come back, the owner the host's parameter editing is told of,
// the part's source read once per link, and the part's name with the host's answer in its place.
#include "framework/element/ComponentElem.h"

#include "tests/element/PartTesting.h"
#include "framework/element/Gable.h"
#include "framework/library/ComponentSource.h"
#include "framework/library/ComponentVuve.h"
#include "framework/library/ParameterVuve.h"
#include "framework/runtime/Parameter.h"
#include "framework/foundation/String.h"
#include "standin/sim/Guids.h"
#include "standin/sim/Host.h"
#include "host/acapi/Element.h"
#include "host/acapi/ElementMemo.h"
#include "host/acapi/Errors.h"
#include "host/acapi/Library.h"
#include "host/acapi/Parameters.h"
#include "host/gs/Memory.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <optional>
#include <string>

// The tests of this file share a unity batch with others: their helpers keep to a namespace of their own.
namespace componentelemtest {
namespace {

using morvaine::ComponentElem;
using morvaine::ComponentVuve;
using morvaine::element_id;
using morvaine::ElementVuve;
using morvaine::Guid;
using elementtest::PlacedObject;
using sim::Family;

constexpr int32_t kObjectPart = 4;

API_Gable Plane(double d)
{
    API_Gable gable{};
    gable.b = 1.0;
    gable.d = d;
    return gable;
}

class ComponentElems : public elementtest::PartFixture {
protected:
    void SetUp() override
    {
        PartFixture::SetUp();
        morvaine::RegisterElementCreator(element_id(PlacedObject::kType, 0), &PlacedObject::Create, false);
        chair_ = AddPart(kObjectPart, "Chair", 0.6, 0.5,
                         {sim::RealParameter("A", 0.6, 2), sim::RealParameter("B", 0.5, 2),
                          sim::TextParameter("mat", "Wood")});
        plain_ = AddPart(kObjectPart, "Plain", 1.0, 1.0, {});
    }

    ComponentVuve Part(int32_t index) { return ComponentVuve(index, kObjectPart, nullptr); }
    // The object placed in the floor plan.
    std::unique_ptr<PlacedObject> Placed(int32_t index)
    {
        auto object = std::make_unique<PlacedObject>(Part(index), 0);
        EXPECT_TRUE(Plan().StoreElement(*object, false, true));
        return object;
    }
    // The parameters the host keeps in the element's memo.
    std::optional<sim::PartParameters> HostParameters(const Guid& guid)
    {
        API_ElementMemo memo{};
        EXPECT_EQ(ACAPI_Element_GetMemo(guid.GetHostGuid(), &memo, acapi::kMemoParameters), acapi::kNoError);
        std::optional<sim::PartParameters> parameters = sim::ReadParameterHandle(memo.params);
        ACAPI_DisposeElemMemoHdls(&memo);
        return parameters;
    }
    std::string Value(ComponentElem& element, const char* name)
    {
        morvaine::Parameter* parameter = element.GetParameters().Find(name);
        return parameter != nullptr ? std::string(parameter->GetValueText(0, 0).GetCString()) : "none";
    }

    int32_t chair_ = 0;
    int32_t plain_ = 0;
};

TEST_F(ComponentElems, ANewElementStartsWithItsPartsDefaults)
{
    PlacedObject chair(Part(chair_), 0);
    EXPECT_EQ(chair.GetParameterCount(), 3u);
    EXPECT_EQ(Value(chair, "mat"), "Wood");
    EXPECT_EQ(chair.GetA(), 0.6);
    EXPECT_EQ(chair.GetB(), 0.5);
    EXPECT_EQ(chair.GetHeldDefaultA(), 0.6);
    EXPECT_EQ(chair.GetHeldDefaultB(), 0.5);
    EXPECT_EQ(chair.GetGableCount(), 0u);
    EXPECT_EQ(host_.CountCalls(Family::Element, acapi::kElementGetMemo), 0u) << "no host memo for a new element";

    // A part without parameters: a memo with neither part, and no bits.
    PlacedObject plain(Part(plain_), 0);
    uint32_t mask = 99;
    const morvaine::ElementMemoPtr memo = plain.CreateHostMemo(mask);
    ASSERT_NE(memo, nullptr);
    EXPECT_EQ(mask, 0u);
    EXPECT_EQ(memo->params, nullptr);
    EXPECT_EQ(memo->gables, nullptr);
}

// The parameters and gables go to the host in one memo, and a placed element reads them from the host's.
TEST_F(ComponentElems, PartsGoToTheHostInOneMemoAndComeBack)
{
    PlacedObject chair(Part(chair_), 0);
    chair.GetParameters().Find("mat")->SetValueText("Oak", 0, 0);
    chair.AddGable(std::make_unique<morvaine::Gable>(Plane(2.0)));
    chair.AddGable(std::make_unique<morvaine::Gable>(Plane(3.0)));
    uint32_t mask = 0;
    ASSERT_NE(chair.CreateHostMemo(mask), nullptr);
    EXPECT_EQ(mask, 0x6u);
    ASSERT_TRUE(Plan().StoreElement(chair, false, true));

    std::unique_ptr<PlacedObject> read = Read<PlacedObject>(chair.GetGuid());
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(Value(*read, "mat"), "Oak");
    ASSERT_EQ(read->GetGableCount(), 2u);
    EXPECT_EQ(read->GetGable(1)->GetRecord().d, 3.0);

    // While memos load all at once, the first load reads both parts.
    std::unique_ptr<PlacedObject> whole = Read<PlacedObject>(chair.GetGuid());
    ASSERT_NE(whole, nullptr);
    const size_t reads = host_.CountCalls(Family::Element, acapi::kElementGetMemo);
    whole->LoadAllMemos();
    EXPECT_EQ(host_.CountCalls(Family::Element, acapi::kElementGetMemo), reads + 1);
    EXPECT_TRUE(whole->GableMemo::GetLoadedFlag());
    EXPECT_TRUE(whole->ComponentParameterMemo::GetLoadedFlag());
    EXPECT_EQ(whole->GetGableCount(), 2u);
    EXPECT_EQ(host_.CountCalls(Family::Element, acapi::kElementGetMemo), reads + 1);

    // A copy owns its parts.
    std::unique_ptr<morvaine::Element> copy(read->Clone());
    auto& copied = dynamic_cast<PlacedObject&>(*copy);
    copied.RemoveGable(0);
    copied.GetParameters().Find("mat")->SetValueText("Elm", 0, 0);
    EXPECT_EQ(read->GetGableCount(), 2u);
    EXPECT_EQ(Value(*read, "mat"), "Oak");
}

// A memo read the host refuses is not taken as an element without gables and parameters: the parts
// stay unread, a change of a part that cannot be read changes nothing, and no store drops what the host
// holds.
TEST_F(ComponentElems, AMemoReadTheHostRefusesLeavesThePartsUnread)
{
    PlacedObject chair(Part(chair_), 0);
    chair.GetParameters().Find("mat")->SetValueText("Oak", 0, 0);
    ASSERT_TRUE(chair.AddGable(std::make_unique<morvaine::Gable>(Plane(2.0))));
    ASSERT_TRUE(chair.AddGable(std::make_unique<morvaine::Gable>(Plane(3.0))));
    ASSERT_TRUE(Plan().StoreElement(chair, false, true));
    const Guid guid = chair.GetGuid();
    const auto hostGables = [&guid] {
        API_ElementMemo memo{};
        EXPECT_EQ(ACAPI_Element_GetMemo(guid.GetHostGuid(), &memo, acapi::kMemoGables), acapi::kNoError);
        const size_t count =
            memo.gables != nullptr ? static_cast<size_t>(BMGetHandleSize(memo.gables)) / sizeof(API_Gable) : 0;
        ACAPI_DisposeElemMemoHdls(&memo);
        return count;
    };
    const auto hostMaterial = [this, &guid] {
        const std::optional<sim::PartParameters> held = HostParameters(guid);
        return held.has_value() && held->size() == 3 ? (*held)[2].GetText() : std::string("lost");
    };

    // A gable added: the refused read lets it in nowhere; asked again, the part is the host's.
    {
        std::unique_ptr<PlacedObject> read = Read<PlacedObject>(guid);
        ASSERT_NE(read, nullptr);
        host_.FailCall(Family::Element, acapi::kElementGetMemo, acapi::kErrGeneral);
        EXPECT_FALSE(read->AddGable(std::make_unique<morvaine::Gable>(Plane(4.0))));
        EXPECT_FALSE(read->GableMemo::GetLoadedFlag());
        ASSERT_TRUE(Plan().StoreElement(*read, false, true));
        EXPECT_EQ(hostGables(), 2u);
        EXPECT_EQ(hostMaterial(), "Oak");
        ASSERT_TRUE(read->AddGable(std::make_unique<morvaine::Gable>(Plane(4.0))));
        ASSERT_TRUE(Plan().StoreElement(*read, false, true));
        EXPECT_EQ(hostGables(), 3u);
        EXPECT_EQ(hostMaterial(), "Oak");
        ASSERT_TRUE(read->RemoveGable(2));
        ASSERT_TRUE(Plan().StoreElement(*read, false, true));
    }
    // A parameter changed: the first look finds nothing, the second the host's value.
    {
        std::unique_ptr<PlacedObject> read = Read<PlacedObject>(guid);
        ASSERT_NE(read, nullptr);
        host_.FailCall(Family::Element, acapi::kElementGetMemo, acapi::kErrGeneral);
        EXPECT_EQ(read->GetParameterCount(), 0u);
        EXPECT_EQ(Value(*read, "mat"), "Oak");
        read->GetParameters().Find("mat")->SetValueText("Pine", 0, 0);
        ASSERT_TRUE(Plan().StoreElement(*read, false, true));
        EXPECT_EQ(hostMaterial(), "Pine");
        EXPECT_EQ(hostGables(), 2u);
    }
    // Refused whenever asked, the store too: it names neither part, and the host keeps both.
    {
        std::unique_ptr<PlacedObject> read = Read<PlacedObject>(guid);
        ASSERT_NE(read, nullptr);
        host_.FailCall(Family::Element, acapi::kElementGetMemo, acapi::kErrGeneral, sim::Host::kAlways);
        EXPECT_EQ(read->GetGableCount(), 0u);
        EXPECT_EQ(read->GetParameterCount(), 0u);
        uint32_t mask = 99;
        const morvaine::ElementMemoPtr memo = read->CreateHostMemo(mask);
        ASSERT_NE(memo, nullptr);
        EXPECT_EQ(mask, 0u);
        const bool stored = Plan().StoreElement(*read, false, true);
        host_.ClearFaults();
        EXPECT_TRUE(stored);
        EXPECT_EQ(hostGables(), 2u);
        EXPECT_EQ(hostMaterial(), "Pine");
    }
}

// The owner record of the host's parameter editing: an element not created yet edits its tool's defaults
// and never names a Guid; a placed one names itself unless its defaults are asked for.
TEST_F(ComponentElems, TheParameterOwnerIsTheElementOrItsToolsDefaults)
{
    PlacedObject unplaced(Part(chair_), 3);
    std::unique_ptr<PlacedObject> placed = Placed(chair_);
    placed->SetVariation(3);
    struct Row {
        const char* name;
        ComponentElem* element;
        bool askDefaults;
        bool isDefault;
        bool namesGuid;
    };
    const Row rows[] = {
        {"not created", &unplaced, false, true, false},
        {"placed", placed.get(), false, false, true},
        {"placed, its defaults", placed.get(), true, true, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        API_ParamOwnerType owner{};
        owner.variationID = 77;
        bool isDefault = row.askDefaults;
        row.element->FillParameterOwner(owner, isDefault);
        EXPECT_EQ(owner.typeID, PlacedObject::kType);
        EXPECT_EQ(isDefault, row.isDefault);
        EXPECT_EQ(Guid(owner.guid), row.namesGuid ? row.element->GetGuid() : Guid());
        EXPECT_EQ(owner.variationID, row.isDefault ? 3u : 77u);
    }
}

TEST_F(ComponentElems, ParameterLinksChangeAPlacedElementsParametersInTheHost)
{
    std::unique_ptr<PlacedObject> chair = Placed(chair_);
    ASSERT_TRUE(chair->GetGuid().IsValid());
    chair->GetParameters().Find("mat")->SetValueText("Steel", 0, 0);
    ASSERT_TRUE(chair->ApplyParameterVuve(morvaine::ParameterVuve("mat"), false, false));
    const std::optional<sim::PartParameters> held = HostParameters(chair->GetGuid());
    ASSERT_TRUE(held.has_value());
    ASSERT_EQ(held->size(), 3u);
    EXPECT_EQ((*held)[2].GetText(), "Steel");
    EXPECT_EQ(host_.Library().GetPart(chair_)->FindParameter("mat")->GetText(), "Wood") << "the part keeps its own";
}

TEST_F(ComponentElems, TheSourceIsReadOncePerLink)
{
    PlacedObject object(Part(chair_), 0);
    const size_t reads = host_.CountCalls(Family::LibPart, acapi::kGetLibPart);
    ASSERT_NE(object.GetComponentSource(), nullptr);
    EXPECT_EQ(object.GetPartName(), "Chair");
    EXPECT_TRUE(object.HasComponentSource());
    EXPECT_EQ(host_.CountCalls(Family::LibPart, acapi::kGetLibPart), reads + 1);

    object.SetComponentVuve(Part(plain_), false, false);
    EXPECT_EQ(object.GetPartName(), "Plain");
    EXPECT_EQ(host_.CountCalls(Family::LibPart, acapi::kGetLibPart), reads + 2) << "the other part is read";

    // A copy reads its own.
    PlacedObject copy(object);
    EXPECT_EQ(copy.GetPartName(), "Plain");
    EXPECT_EQ(host_.CountCalls(Family::LibPart, acapi::kGetLibPart), reads + 3);
}

// Without a source the host names the part the element's record names ('GULN'); an element whose record
// names none has an empty name.
TEST_F(ComponentElems, WithoutASourceThePartNameIsTheHosts)
{
    const int32_t symbol = AddPart(acapi::kLibPartLabel, "Door tag", 1.0, 1.0, {});
    auto label = std::make_unique<morvaine::Label>(ComponentVuve(symbol, acapi::kLibPartLabel, nullptr));
    ASSERT_TRUE(Plan().StoreElement(*label, false, true));
    std::unique_ptr<PlacedObject> object = Placed(plain_);

    struct Row {
        const char* name;
        Guid guid;
        const char* partName;
    };
    const Row rows[] = {
        {"a symbol label", label->GetGuid(), "Door tag"},
        {"an element whose record names no part", object->GetGuid(), ""},
        {"an element the host lacks", Guid(sim::Guids::Nth(900)), ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        PlacedObject unbound(API_Element(), ElementVuve(row.guid, &Plan()));
        ASSERT_FALSE(unbound.HasComponentSource());
        EXPECT_EQ(unbound.GetPartName(), row.partName);
        EXPECT_EQ(unbound.GetPartID(), "");
    }
}

TEST_F(ComponentElems, ARedrawIsAskedOfTheHost)
{
    std::unique_ptr<PlacedObject> object = Placed(chair_);
    EXPECT_TRUE(object->RedrawElement());
    PlacedObject missing(API_Element(), ElementVuve(Guid(sim::Guids::Nth(900)), &Plan()));
    EXPECT_FALSE(missing.RedrawElement());
    EXPECT_EQ(host_.CountCalls(Family::Database, acapi::kRedrawElement), 2u);
}

}  // namespace
}  // namespace componentelemtest
