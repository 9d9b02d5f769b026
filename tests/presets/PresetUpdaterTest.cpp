// The preset updater over the stand-in: the host's request ('HOST', 'UEPR') runs the library
// configuration's presets over the selected library-part elements of the floor plan and stores those that
// changed, on a locked layer too, but not one whose layer lies outside the user's workspace; nothing
// without a selection; of two presets with one key parameter the
// later; and two presets on one element in the order of its parameters.
#include "framework/presets/PresetUpdater.h"

#include "tests/element/PartTesting.h"
#include "tests/library/LibraryTesting.h"
#include "tests/presets/PresetTesting.h"
#include "framework/presets/LibraryPresetList.h"
#include "framework/presets/Preset.h"
#include "framework/library/ComponentVuve.h"
#include "framework/project/ElementCreators.h"
#include "framework/project/Plan.h"
#include "framework/project/Project.h"
#include "framework/runtime/Addon.h"
#include "framework/runtime/ElementId.h"
#include "framework/runtime/Event.h"
#include "framework/runtime/MorvaineLibrary.h"
#include "standin/libs/Alerts.h"
#include "standin/sim/Attributes.h"
#include "standin/sim/Host.h"
#include "standin/sim/Library.h"
#include "standin/sim/PartParameters.h"
#include "standin/sim/Selection.h"
#include "host/acapi/Attributes.h"
#include "host/acapi/Element.h"
#include "host/acapi/ElementMemo.h"
#include "host/acapi/Errors.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace presetupdatertest {
namespace {

using elementtest::PlacedObject;
using morvaine::ComponentVuve;
using morvaine::element_id;
using morvaine::Guid;
using morvaine::Preset;
using morvaine::PresetDatabase;
using morvaine::PresetUpdater;
using morvaine::String;

constexpr int32_t kObjectPart = 4;
constexpr int16_t kDoorLayer = PlacedObject::kLayer;

// A preset whose four cells are the parameters named after the prefix.
Preset* MakePreset(const std::string& prefix, const std::string& statusName)
{
    auto* preset = new Preset(presettest::kWallType, String());
    preset->nameParameter.name = String((prefix + "Name").c_str());
    preset->echoParameter.name = String((prefix + "Echo").c_str());
    preset->keyParameter.name = String((prefix + "Key").c_str());
    preset->statusParameter.name = String(statusName.c_str());
    return preset;
}

class PresetUpdaters : public presettest::StartedPresetFixture {
protected:
    void SetUp() override
    {
        StartedPresetFixture::SetUp();
        Start([](testsupport::TestAddon&) { presettest::RegisterType(presettest::kWallType, "Walls"); });
        ASSERT_NE(ProjectPresets(), nullptr);
        morvaine::RegisterElementCreator(element_id(PlacedObject::kType, 0), &PlacedObject::Create, false);
        SetLayerFlags(0);
    }
    void TearDown() override
    {
        morvaine::ReleaseElementCreators();
        StartedPresetFixture::TearDown();
    }

    morvaine::Plan& Plan()
    {
        return *dynamic_cast<morvaine::Project&>(morvaine::HostEnvironment::Get().GetProject()).GetPlan();
    }
    // A part with the door preset's cells (status 8: detach) and one more pair of key and status cells;
    // an object of it placed in the floor plan.
    Guid Place(int16_t layer = kDoorLayer)
    {
        sim::LibraryPart part = librarytest::MakePart(kObjectPart, "Door " + std::to_string(parts_++));
        part.parameters = {sim::TextParameter("doorName", "Oak"),  sim::TextParameter("doorEcho", "Oak"),
                           sim::TextParameter("doorKey", "00000000-0000-0000-0000-000000000001"),
                           sim::RealParameter("doorStatus", 8, 1), sim::RealParameter("otherStatus", 8, 1),
                           sim::TextParameter("frameName", "Pine"), sim::TextParameter("frameEcho", "Pine"),
                           sim::TextParameter("frameKey", "00000000-0000-0000-0000-000000000002"),
                           sim::RealParameter("frameStatus", 8, 1)};
        const int32_t index = host_.Library().AddPart(part);
        PlacedObject object(ComponentVuve(index, kObjectPart, nullptr), 0);
        object.GetHostRecord().header.layer = layer;
        EXPECT_TRUE(Plan().StoreElement(object, false, true));
        return object.GetGuid();
    }
    void Select(const std::vector<Guid>& guids)
    {
        std::vector<GS::Guid> hostGuids;
        for (const Guid& guid : guids)
            hostGuids.push_back(guid.GetHostGuid());
        ASSERT_EQ(host_.Selection().Select(hostGuids, false), acapi::kNoError);
        // The drawing reads the selection once per event of the host; this is the next one.
        Plan().ClearCache();
    }
    // The cell of the host's parameter of the element, as text.
    std::string Cell(const Guid& guid, const char* name)
    {
        API_ElementMemo memo{};
        EXPECT_EQ(ACAPI_Element_GetMemo(guid.GetHostGuid(), &memo, acapi::kMemoParameters), acapi::kNoError);
        std::optional<sim::PartParameters> parameters = sim::ReadParameterHandle(memo.params);
        ACAPI_DisposeElemMemoHdls(&memo);
        if (!parameters)
            return "(none)";
        for (const sim::PartParameter& parameter : *parameters) {
            if (parameter.GetName() == name)
                return parameter.IsText() ? parameter.GetText() : std::to_string(static_cast<int>(parameter.GetReal()));
        }
        return "(missing)";
    }
    void Publish()
    {
        morvaine::Event event(PresetUpdater::kUpdateKey);
        EXPECT_TRUE(morvaine::GetAddon()->Publish(event));
    }
    void SetLayerFlags(uint16_t flags, int16_t index = kDoorLayer)
    {
        API_Attribute layer = sim::Attributes::MakeRecord(acapi::kAttrLayer, "Layer " + std::to_string(index), flags);
        layer.header.index = index;
        host_.Attributes().Put(layer);
    }
    uint16_t LayerFlags() { return host_.Attributes().Find(acapi::kAttrLayer, kDoorLayer)->header.flags; }

    int parts_ = 0;
};

TEST_F(PresetUpdaters, TheSelectedElementsAreUpdatedAndStoredOnTheirLockedLayer)
{
    LibraryPresets().push_back(MakePreset("door", "doorStatus"));
    const Guid selected = Place();
    const Guid other = Place();
    SetLayerFlags(acapi::kLayerLocked);
    Select({selected});

    Publish();
    EXPECT_EQ(Cell(selected, "doorStatus"), "9") << "detached";
    EXPECT_EQ(Cell(selected, "doorEcho"), "");
    EXPECT_EQ(Cell(selected, "doorKey"), "");
    EXPECT_EQ(Cell(other, "doorStatus"), "8") << "not selected";
    EXPECT_EQ(Cell(selected, "frameStatus"), "8") << "no preset has the frame's key";
    EXPECT_EQ(LayerFlags() & acapi::kLayerLocked, acapi::kLayerLocked) << "locked again after the store";
}

// An element that cannot be made editable is passed over without a word; the elements after it are still
// updated and stored.
TEST_F(PresetUpdaters, AnElementThatCannotBeMadeEditableIsNotStoredAndTheOthersAre)
{
    constexpr int16_t kFarLayer = 2;
    LibraryPresets().push_back(MakePreset("door", "doorStatus"));
    SetLayerFlags(0, kFarLayer);
    const Guid first = Place();
    const Guid far = Place(kFarLayer);
    const Guid last = Place();
    SetLayerFlags(acapi::kLayerOutsideWorkspace, kFarLayer);
    Select({first, far, last});

    Publish();
    EXPECT_EQ(Cell(first, "doorStatus"), "9");
    EXPECT_EQ(Cell(far, "doorStatus"), "8") << "not stored";
    EXPECT_EQ(Cell(last, "doorStatus"), "9");
    EXPECT_TRUE(standin::GetShownAlerts().empty());
}

TEST_F(PresetUpdaters, WithoutASelectionNothingIsStored)
{
    LibraryPresets().push_back(MakePreset("door", "doorStatus"));
    const Guid placed = Place();
    Select({});
    Publish();
    EXPECT_EQ(Cell(placed, "doorStatus"), "8");
}

TEST_F(PresetUpdaters, OfTwoPresetsWithOneKeyParameterTheLaterRuns)
{
    LibraryPresets().push_back(MakePreset("door", "otherStatus"));
    LibraryPresets().push_back(MakePreset("door", "doorStatus"));
    const Guid placed = Place();
    Select({placed});
    Publish();
    EXPECT_EQ(Cell(placed, "doorStatus"), "9");
    EXPECT_EQ(Cell(placed, "otherStatus"), "8");

    // A preset that does not accept the element's variation leaves the earlier one in place.
    LibraryPresets().back()->subtypes = {7};
    const Guid second = Place();
    Select({second});
    Publish();
    EXPECT_EQ(Cell(second, "otherStatus"), "9");
    EXPECT_EQ(Cell(second, "doorStatus"), "8");
}

TEST_F(PresetUpdaters, TwoPresetsOnOneElementRunInTheOrderOfItsParameters)
{
    // Detaching makes the key the database's default, so the last preset to run leaves its key there.
    ProjectPresets()->InsertRecord(Guid(), "Oak", presettest::Key(1));
    ProjectPresets()->InsertRecord(Guid(), "Pine", presettest::Key(2));
    LibraryPresets().push_back(MakePreset("frame", "frameStatus"));
    LibraryPresets().push_back(MakePreset("door", "doorStatus"));
    const Guid placed = Place();
    Select({placed});
    Publish();
    EXPECT_EQ(Cell(placed, "doorStatus"), "9");
    EXPECT_EQ(Cell(placed, "frameStatus"), "9");
    EXPECT_EQ(ProjectPresets()->GetDefaultKey(), presettest::Key(2)) << "the frame's key parameter comes later";
}

}  // namespace
}  // namespace presetupdatertest
