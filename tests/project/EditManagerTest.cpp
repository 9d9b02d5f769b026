// The edit manager over the stand-in: elements on locked and hidden layers and locked elements made
// editable and put back, in the floor plan and in a worksheet; the remember flags; refusals and failed
// unlocks; the view switched back to; and a restore through a scope guard when the edit throws.
#include "framework/project/EditManager.h"

#include "tests/project/PolygonElement.h"
#include "tests/project/ProjectTesting.h"
#include "framework/project/AttrRefList.h"
#include "framework/project/Drawing.h"
#include "framework/project/Element.h"
#include "framework/project/ElementCreators.h"
#include "framework/project/ElementVuveList.h"
#include "framework/project/Plan.h"
#include "framework/project/Project.h"
#include "framework/project/Worksheet.h"
#include "framework/runtime/ElementVuve.h"
#include "framework/foundation/Guid.h"
#include "framework/foundation/ScopeExit.h"
#include "standin/sim/Databases.h"
#include "standin/sim/Elements.h"
#include "standin/sim/Host.h"
#include "host/acapi/Attributes.h"
#include "host/acapi/Database.h"
#include "host/acapi/Element.h"
#include "host/acapi/Errors.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace editmanagertest {

using morvaine::EditManager;
using morvaine::Element;
using morvaine::ElementVuve;
using morvaine::Guid;
using sim::Family;

constexpr int32_t kType = 5;
constexpr uint16_t kLockedHidden = acapi::kLayerLocked | acapi::kLayerHidden;

// Layer 2 "Walls" and a worksheet "Sheet"; the floor plan is current.
class EditManagers : public projecttest::AttributeFixture {
protected:
    void SetUp() override
    {
        AttributeFixture::SetUp();
        morvaine::RegisterBuiltInElementCreators();
        projecttest::PolygonElement::Register({kType});
        PutAttribute(acapi::kAttrLayer, 2, "Walls");
        sheet_ = MakeView(acapi::kDatabaseWorksheet, "Sheet");
    }
    void TearDown() override
    {
        morvaine::ReleaseElementCreators();
        AttributeFixture::TearDown();
    }

    morvaine::Drawing& Plan() { return *TheProject().GetPlan(); }
    morvaine::Drawing& Sheet() { return *TheProject().FindWorksheet(sheet_); }
    void SetLayerFlags(uint16_t flags) { PutAttribute(acapi::kAttrLayer, 2, "Walls", flags); }
    uint16_t LayerFlags() { return HostAttribute(acapi::kAttrLayer, 2)->header.flags; }
    // An element of the host in the database (the floor plan for the null Guid) on the layer.
    Guid Place(int16_t layer, bool locked, const Guid& database = Guid())
    {
        sim::Element element;
        element.type = kType;
        element.database = database.GetHostGuid();
        element.layer = layer;
        element.lockId = locked ? 1 : 0;
        sim::Element* added = host_.Elements().Add(element);
        return added != nullptr ? Guid(morvaine::String(added->guid.c_str())) : Guid();
    }
    std::unique_ptr<Element> Read(const Guid& guid, morvaine::Drawing& drawing)
    {
        return drawing.GetElement(ElementVuve(guid, &drawing));
    }
    bool HostLocked(const Guid& guid) { return HostElement(guid).lockId != 0; }
    // The indexes of the layers a list remembers; empty for no list.
    static std::vector<int> Indexes(const morvaine::AttrRefList* links)
    {
        std::vector<int> indexes;
        if (links != nullptr)
            for (const morvaine::AttributeVuve* link : *links)
                indexes.push_back(link->GetIndex().GetIndex());
        return indexes;
    }
    const sim::Database& HostCurrent() { return host_.Databases().GetCurrent(); }

    Guid sheet_;
};

TEST_F(EditManagers, AnElementOnALockedAndHiddenLayerIsEditedAndEverythingIsPutBack)
{
    SetLayerFlags(kLockedHidden);
    const Guid wall = Place(2, false);
    EditManager manager;
    std::unique_ptr<Element> element = Read(wall, Plan());
    ASSERT_NE(element, nullptr);
    EXPECT_FALSE(element->IsEditable());

    const size_t notices = host_.GetNotices().size();
    ASSERT_TRUE(manager.MakeEditable(*element, true, true));
    EXPECT_EQ(host_.CountCalls(Family::Attribute, acapi::kAttributeModify), 2u) << "unlocked, then shown";
    EXPECT_EQ(LayerFlags(), 0);
    EXPECT_EQ(Indexes(manager.GetUnlockedLayers()), std::vector<int>{2});
    EXPECT_EQ(Indexes(manager.GetShownLayers()), std::vector<int>{2});
    EXPECT_EQ(manager.GetUnlockedElements(), nullptr);
    EXPECT_TRUE(Plan().StoreElement(*element, false, false)) << "the host takes the edit";

    // The edit went on in another view; the one current at the start comes back.
    ASSERT_TRUE(TheProject().SetCurrentDatabase(&Sheet()));
    manager.Restore(true);
    EXPECT_EQ(LayerFlags(), kLockedHidden);
    EXPECT_EQ(HostCurrent().type, acapi::kDatabaseFloorPlan);
    EXPECT_EQ(manager.GetUnlockedLayers(), nullptr);
    EXPECT_EQ(manager.GetShownLayers(), nullptr);
    std::vector<std::string> told;
    for (size_t i = notices; i < host_.GetNotices().size(); ++i)
        if (host_.GetNotices()[i].text.rfind("attribute changed", 0) == 0)
            told.push_back(host_.GetNotices()[i].text);
    EXPECT_EQ(told, (std::vector<std::string>{
                        "attribute changed: layer 2 \"Walls\" hidden (was \"Walls\" hidden locked): unlocked",
                        "attribute changed: layer 2 \"Walls\" (was \"Walls\" hidden): shown",
                        "attribute changed: layer 2 \"Walls\" locked (was \"Walls\"): locked",
                        "attribute changed: layer 2 \"Walls\" hidden locked (was \"Walls\" locked): hidden",
                    }));

    // A second restore only switches back.
    const size_t stores = host_.CountCalls(Family::Attribute, acapi::kAttributeModify);
    manager.Restore(false);
    EXPECT_EQ(host_.CountCalls(Family::Attribute, acapi::kAttributeModify), stores);
}

// Each element is locked again through the view that holds it: the floor plan cannot reach a
// worksheet's elements.
TEST_F(EditManagers, LockedElementsAreLockedAgainInTheirOwnViews)
{
    const Guid onSheet = Place(1, true, sheet_);
    const Guid onPlan = Place(1, true);
    EditManager manager;
    std::unique_ptr<Element> sheetElement = Read(onSheet, Sheet());
    std::unique_ptr<Element> planElement = Read(onPlan, Plan());
    ASSERT_TRUE(manager.MakeEditable(*sheetElement, true, true));
    ASSERT_TRUE(manager.MakeEditable(*planElement, true, true));
    EXPECT_FALSE(HostLocked(onSheet));
    EXPECT_FALSE(HostLocked(onPlan));
    EXPECT_FALSE(sheetElement->IsLocked());
    ASSERT_NE(manager.GetUnlockedElements(), nullptr);
    EXPECT_EQ(manager.GetUnlockedElements()->size(), 2u);
    EXPECT_EQ(manager.GetUnlockedLayers(), nullptr);

    manager.Restore(false);
    EXPECT_TRUE(HostLocked(onSheet));
    EXPECT_TRUE(HostLocked(onPlan));
    EXPECT_EQ(host_.CountCalls(Family::Tool, acapi::kToolLock), 2u) << "one lock per view";
    EXPECT_EQ(manager.GetUnlockedElements(), nullptr);
}

// An edit may delete an element it made editable: the others are locked again all the same.
TEST_F(EditManagers, AnElementDeletedDuringTheEditDoesNotKeepTheOthersUnlocked)
{
    const Guid kept = Place(1, true);
    const Guid deleted = Place(1, true);
    EditManager manager;
    ASSERT_TRUE(manager.MakeEditable(*Read(kept, Plan()), true, true));
    ASSERT_TRUE(manager.MakeEditable(*Read(deleted, Plan()), true, true));
    ASSERT_TRUE(Plan().DeleteElement(ElementVuve(deleted, &Plan())));
    manager.Restore(false);
    EXPECT_TRUE(HostLocked(kept));
    EXPECT_EQ(manager.GetUnlockedElements(), nullptr);
}

TEST_F(EditManagers, WithoutRememberingOnlyTheViewIsSwitchedBack)
{
    SetLayerFlags(kLockedHidden);
    const Guid wall = Place(2, true);
    EditManager manager;
    std::unique_ptr<Element> element = Read(wall, Plan());
    ASSERT_TRUE(manager.MakeEditable(*element, false, false));
    EXPECT_EQ(LayerFlags(), 0);
    EXPECT_FALSE(HostLocked(wall));
    EXPECT_EQ(manager.GetUnlockedLayers(), nullptr);
    EXPECT_EQ(manager.GetShownLayers(), nullptr);
    EXPECT_EQ(manager.GetUnlockedElements(), nullptr);

    ASSERT_TRUE(TheProject().SetCurrentDatabase(&Sheet()));
    manager.Restore(true);
    EXPECT_EQ(LayerFlags(), 0);
    EXPECT_FALSE(HostLocked(wall));
    EXPECT_EQ(HostCurrent().type, acapi::kDatabaseFloorPlan);
}

TEST_F(EditManagers, AnElementThatCannotBeMadeEditableIsRefused)
{
    // Editable already: nothing is touched or remembered.
    {
        const Guid free = Place(1, false);
        EditManager manager;
        EXPECT_TRUE(manager.MakeEditable(*Read(free, Plan()), true, true));
        EXPECT_EQ(manager.GetUnlockedLayers(), nullptr);
        EXPECT_EQ(manager.GetShownLayers(), nullptr);
        EXPECT_EQ(manager.GetUnlockedElements(), nullptr);
        EXPECT_EQ(host_.CountCalls(Family::Attribute, acapi::kAttributeModify), 0u);
        EXPECT_EQ(host_.CountCalls(Family::Tool, acapi::kToolUnlock), 0u);
    }
    // Outside the user's workspace: refused, nothing stored.
    {
        SetLayerFlags(acapi::kLayerOutsideWorkspace | acapi::kLayerLocked);
        const Guid away = Place(2, false);
        EditManager manager;
        EXPECT_FALSE(manager.MakeEditable(*Read(away, Plan()), true, true));
        EXPECT_EQ(host_.CountCalls(Family::Attribute, acapi::kAttributeModify), 0u);
    }
    // The element cannot be unlocked: false, and the layer unlocked before stays remembered.
    {
        SetLayerFlags(acapi::kLayerLocked);
        const Guid stuck = Place(2, true);
        EditManager manager;
        std::unique_ptr<Element> element = Read(stuck, Plan());
        host_.FailCall(Family::Tool, acapi::kToolUnlock, acapi::kErrGeneral);
        EXPECT_FALSE(manager.MakeEditable(*element, true, true));
        EXPECT_TRUE(HostLocked(stuck));
        EXPECT_TRUE(element->IsLocked());
        EXPECT_EQ(manager.GetUnlockedElements(), nullptr);
        EXPECT_EQ(Indexes(manager.GetUnlockedLayers()), std::vector<int>{2});
        manager.Restore(false);
        EXPECT_EQ(LayerFlags(), acapi::kLayerLocked);
    }
    // The layer cannot be unlocked: false, and showing it leaves it locked.
    {
        SetLayerFlags(kLockedHidden);
        const Guid wall = Place(2, false);
        EditManager manager;
        host_.FailCall(Family::Attribute, acapi::kAttributeModify, acapi::kErrGeneral);
        EXPECT_FALSE(manager.MakeEditable(*Read(wall, Plan()), true, true));
        EXPECT_EQ(LayerFlags(), acapi::kLayerLocked);
        EXPECT_EQ(manager.GetUnlockedLayers(), nullptr);
        EXPECT_EQ(Indexes(manager.GetShownLayers()), std::vector<int>{2});
        manager.Restore(false);
        EXPECT_EQ(LayerFlags(), kLockedHidden);
    }
    // The layer cannot be shown: false as well, and the layer is not remembered.
    {
        SetLayerFlags(acapi::kLayerHidden);
        const Guid wall = Place(2, false);
        EditManager manager;
        host_.FailCall(Family::Attribute, acapi::kAttributeModify, acapi::kErrGeneral);
        EXPECT_FALSE(manager.MakeEditable(*Read(wall, Plan()), true, true));
        EXPECT_EQ(LayerFlags(), acapi::kLayerHidden);
        EXPECT_EQ(manager.GetShownLayers(), nullptr);
        EXPECT_EQ(manager.GetUnlockedLayers(), nullptr);
    }
}

// The manager keeps the view's key, not its Drawing: it finds the view again after the project's
// caches were dropped between events.
TEST_F(EditManagers, TheViewIsFoundAgainInALaterEvent)
{
    ASSERT_TRUE(TheProject().SetCurrentDatabase(&Sheet()));
    EditManager manager;
    const EditManager copy(manager);
    TheProject().Reset();
    ASSERT_TRUE(TheProject().SetCurrentDatabase(TheProject().GetPlanDrawing()));
    EditManager(copy).Restore(true);
    EXPECT_EQ(HostCurrent().type, acapi::kDatabaseWorksheet);
    EXPECT_EQ(Guid(HostCurrent().guid), sheet_);
}

// An edit that throws still puts the layer back through the caller's scope guard.
TEST_F(EditManagers, AScopeGuardRestoresWhenTheEditThrows)
{
    SetLayerFlags(kLockedHidden);
    const Guid wall = Place(2, false);
    try {
        EditManager manager;
        const auto restore = morvaine::MakeScopeExit([&manager] { manager.Restore(true); });
        ASSERT_TRUE(manager.MakeEditable(*Read(wall, Plan()), true, true));
        EXPECT_EQ(LayerFlags(), 0);
        throw std::runtime_error("the edit failed");
    } catch (const std::runtime_error&) {
    }
    EXPECT_EQ(LayerFlags(), kLockedHidden);
}

}  // namespace editmanagertest
