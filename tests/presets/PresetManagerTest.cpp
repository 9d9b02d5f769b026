// The preset manager driven by the user: how it opens, the pop-ups that choose the presets shown, adding,
// deleting and restoring presets, renaming them, what OK and Cancel hand to the project, and how its
// controls follow a resize.
#include "tests/presets/PresetManagerTesting.h"
#include "framework/presets/PresetDatabase.h"
#include "framework/foundation/String.h"
#include "standin/libs/Alerts.h"
#include "standin/libs/Dialogs.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace presetmanagertest {
namespace {

using Rows = std::vector<std::string>;

constexpr const char* kNameUsed = "The name 'Alpha' has already been used - please choose a unique name";

class PresetManagers : public Managers {
protected:
    // Beams: names equal but for letter case (listed in key order), a deleted and a highlighted record;
    // and a door.
    void SetUp() override
    {
        Managers::SetUp();
        Insert(1, "beta").material = "oak";
        Insert(2, "alpha").material = "steel";
        Insert(3, "Alpha");
        Insert(4, "Old").deleted = true;
        Insert(5, "Hot").highlighted = true;
        Insert(6, "Oak", presettest::kDoorType);
        before_ = ProjectNames();
    }

    std::vector<std::string> before_;
};

TEST_F(PresetManagers, TheManagerOpensOnTheCurrentPresetsOfTheFirstType)
{
    OpenManager({Click(kCancel)});
    ASSERT_EQ(looks_.size(), 1u);
    const Look& look = looks_[0];
    EXPECT_EQ(look.title, "ZEX Rara Preset Manager");
    EXPECT_EQ(look.minWidth, 468);
    EXPECT_EQ(look.minHeight, 363);
    EXPECT_EQ(look.types, (Rows{"Doors", "*Steel Beams", "Walls"})) << "sorted; the first type by its name";
    EXPECT_EQ(look.status, "Current");
    EXPECT_EQ(look.rows, (Rows{"alpha", "Alpha", "beta", "Hot (red)"}));
    EXPECT_EQ(look.buttons, "export") << "nothing selected";
    EXPECT_EQ(ProjectNames(), before_);
}

// Another type or status fills the list again, with nothing selected.
TEST_F(PresetManagers, ThePopUpsChooseThePresetsShown)
{
    OpenManager({Select({3}), DialogAction::SelectListRows(kType, {1}), Status(kAll),
                 DialogAction::SelectListRows(kType, {2}), Status(kDeleted), Click(kCancel)});
    ASSERT_EQ(looks_.size(), 6u);
    EXPECT_EQ(looks_[1].rows, (Rows{"alpha", "Alpha", "> beta", "Hot (red)"}));
    EXPECT_EQ(looks_[1].buttons, "delete export");
    EXPECT_EQ(looks_[2].rows, (Rows{"Oak"})) << "the doors";
    EXPECT_EQ(looks_[2].buttons, "export") << "the selection went with the refill";
    EXPECT_EQ(looks_[3].rows, (Rows{"Oak"}));
    EXPECT_EQ(looks_[4].rows, (Rows{"alpha", "Alpha", "beta", "Hot (red)", "Old (i)"}));
    EXPECT_EQ(looks_[5].rows, (Rows{"Old (i)"}));
    EXPECT_EQ(looks_[5].status, "Deleted");
}

// A copy of the first selected preset under a unique name, or a new "Untitled" one, is selected with the
// focus in the name field; the project has them after OK.
TEST_F(PresetManagers, NewAddsACopyOfTheFirstSelectedPresetOrAnUntitledOne)
{
    OpenManager({Select({3}), Click(kNew), Select({1, 3}), Click(kNew), Select({}), Click(kNew), Select({}),
                 Click(kNew), Click(kOK)});
    ASSERT_EQ(looks_.size(), 9u);
    EXPECT_EQ(looks_[2].rows, (Rows{"alpha", "Alpha", "beta", "> beta1", "Hot (red)"}));
    EXPECT_EQ(looks_[2].focus, kName);
    EXPECT_EQ(looks_[2].name, "beta1");
    EXPECT_EQ(looks_[2].buttons, "delete export");
    EXPECT_EQ(looks_[4].rows, (Rows{"alpha", "Alpha", "> alpha1", "beta", "beta1", "Hot (red)"}))
        << "a copy of the first selected only";
    EXPECT_EQ(looks_[6].rows, (Rows{"alpha", "Alpha", "alpha1", "beta", "beta1", "Hot (red)", "> Untitled"}));
    EXPECT_EQ(looks_[8].rows,
              (Rows{"alpha", "Alpha", "alpha1", "beta", "beta1", "Hot (red)", "Untitled", "> Untitled1"}));

    const auto copy = [](const char* name) {
        const Guid key = ProjectPresets()->FindKeyByName(name, Guid());
        return presettest::AsTest(ProjectPresets()->FindRecord(key, false));
    };
    ASSERT_NE(copy("beta1"), nullptr);
    EXPECT_EQ(copy("beta1")->material, "oak");
    ASSERT_NE(copy("alpha1"), nullptr);
    EXPECT_EQ(copy("alpha1")->material, "steel");
    ASSERT_NE(copy("Untitled1"), nullptr);
    EXPECT_EQ(copy("Untitled1")->GetType(), kBeamType);
    EXPECT_EQ(ProjectNames().size(), before_.size() + 4);
}

// Delete and Restore mark every selected preset and fill the list again: under "Current" a deleted row
// goes and the row that comes to its place is selected (none past the end); "All" and "Deleted" show
// deleted presets in italics. The buttons follow the selected preset's state.
TEST_F(PresetManagers, DeleteAndRestoreMarkTheSelectedPresets)
{
    OpenManager({Select({1, 2}), Click(kDelete), Select({2}), Click(kDelete), Status(kAll), Select({5}),
                 Click(kRestore), Status(kDeleted), Click(kOK)});
    ASSERT_EQ(looks_.size(), 9u);
    EXPECT_EQ(looks_[2].rows, (Rows{"> beta", "Hot (red)"}));
    EXPECT_EQ(looks_[2].buttons, "delete export");
    EXPECT_EQ(looks_[4].rows, (Rows{"beta"})) << "the place was past the end";
    EXPECT_EQ(looks_[4].buttons, "export");
    EXPECT_EQ(looks_[5].rows, (Rows{"alpha (i)", "Alpha (i)", "beta", "Hot (i) (red)", "Old (i)"}));
    EXPECT_EQ(looks_[6].rows, (Rows{"alpha (i)", "Alpha (i)", "beta", "Hot (i) (red)", "> Old (i)"}));
    EXPECT_EQ(looks_[6].buttons, "restore export");
    EXPECT_EQ(looks_[7].rows, (Rows{"alpha (i)", "Alpha (i)", "beta", "Hot (i) (red)", "> Old"}));
    EXPECT_EQ(looks_[7].buttons, "delete export");
    EXPECT_EQ(looks_[8].rows, (Rows{"alpha (i)", "Alpha (i)", "Hot (i) (red)"}));
    EXPECT_EQ(ProjectNames(), (Rows{"beta", "alpha (deleted)", "Alpha (deleted)", "Old", "Hot (deleted)", "Oak"}));
}

// Export needs a record in the working copy, a deleted one will do.
TEST_F(Managers, ExportIsEnabledWhileThereIsAnyPreset)
{
    OpenManager({Click(kCancel)});
    Insert(1, "Gone").deleted = true;
    OpenManager({Click(kCancel)});
    ASSERT_EQ(looks_.size(), 1u);
    EXPECT_EQ(looks_[0].buttons, "export");
    ProjectPresets()->Clear();
    OpenManager({Click(kCancel)});
    EXPECT_EQ(looks_[0].buttons, "");
}

// The name field renames the selected preset: blanks around the name go; a name another preset has is
// refused with a message, and one of blanks only silently; a refused name leaves the old one in the cell.
TEST_F(PresetManagers, TheNameFieldRenamesTheSelectedPreset)
{
    OpenManager({Select({3}), Type("  Gamma\t "), Type("Alpha"), standin::AlertAnswer{1}, Type("  "),
                 Click(kOK)});
    ASSERT_EQ(looks_.size(), 5u);
    EXPECT_EQ(looks_[1].name, "beta") << "the selected preset's name";
    EXPECT_EQ(looks_[2].rows, (Rows{"alpha", "Alpha", "> Gamma", "Hot (red)"}));
    EXPECT_EQ(looks_[2].name, "Gamma");
    EXPECT_EQ(looks_[3].rows, looks_[2].rows);
    EXPECT_EQ(looks_[3].name, "Gamma");
    EXPECT_EQ(looks_[4].rows, looks_[2].rows);
    EXPECT_EQ(looks_[4].name, "Gamma");
    EXPECT_EQ(TakeAlerts(), (Rows{kNameUsed}));
    EXPECT_EQ(presettest::Text(ProjectPresets()->FindRecord(Key(1), false)->GetName()), "Gamma");
}

// OK stores the working copy with the selected live preset as its default; a deleted one selected, or
// none, leaves the copy's default null. The add-on writes the project's module data.
TEST_F(PresetManagers, OKStoresTheWorkingCopyWithTheSelectedDefault)
{
    struct Case {
        const char* name;
        std::vector<standin::Step> steps;
        std::string defaultElement;
    };
    const std::string alpha = "<default>" + presettest::Text(Key(3).GetString()) + "</default>";
    const Case cases[] = {
        {"a live preset", {Select({2}), Click(kOK)}, alpha},
        {"a deleted preset", {Status(kAll), Select({5}), Click(kOK)}, ""},
        {"none", {Click(kOK)}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        host_.ModuleData().GetRecords().clear();
        PresetDatabase* before = ProjectPresets();
        OpenManager(c.steps);
        EXPECT_NE(ProjectPresets(), before) << "a copy took its place";
        EXPECT_EQ(ProjectNames(), before_);
        const std::string stored = StoredModuleData();
        EXPECT_NE(stored.find("<presetDatabase>"), std::string::npos);
        EXPECT_EQ(stored.find("<default>") != std::string::npos, !c.defaultElement.empty());
        if (!c.defaultElement.empty()) {
            EXPECT_NE(stored.find(c.defaultElement), std::string::npos);
        }
    }
}

TEST_F(PresetManagers, CancelLeavesTheProjectsPresetsAlone)
{
    PresetDatabase* before = ProjectPresets();
    OpenManager({Select({1}), Click(kNew), Select({1}), Click(kDelete), Select({1}), Type("Other"), Click(kCancel)});
    EXPECT_EQ(ProjectPresets(), before);
    EXPECT_EQ(ProjectNames(), before_);
    EXPECT_TRUE(StoredModuleData().empty());
}

// A resize moves the pop-ups, their labels and OK and Cancel with the corner, grows the list, moves the
// action buttons sideways and keeps the name field as wide as the name column; the redraw that follows
// redraws the dialog.
TEST_F(PresetManagers, TheControlsFollowAResize)
{
    OpenManager({DialogAction::Resize(568, 413), Click(kCancel)});
    ASSERT_EQ(looks_.size(), 2u);
    const auto moved = [&](int16_t item) {
        const standin::ItemRect& was = looks_[0].rects.at(item);
        const standin::ItemRect& now = looks_[1].rects.at(item);
        return std::to_string(now.left - was.left) + " " + std::to_string(now.top - was.top) + " " +
               std::to_string((now.right - now.left) - (was.right - was.left)) + " " +
               std::to_string((now.bottom - now.top) - (was.bottom - was.top));
    };
    for (int16_t item : {kOK, kCancel, kStatus, int16_t{10}, kType, int16_t{13}})
        EXPECT_EQ(moved(item), "100 50 0 0") << "item " << item;
    for (int16_t item : {kNew, kDelete, kRestore, kImport, kExport})
        EXPECT_EQ(moved(item), "100 0 0 0") << "item " << item;
    EXPECT_EQ(moved(kList), "0 0 100 50");
    EXPECT_EQ(looks_[0].nameColumnWidth, 336 - 26 - 4);
    EXPECT_EQ(looks_[1].nameColumnWidth, 436 - 26 - 4);
    const standin::ItemRect& name = looks_[1].rects.at(kName);
    EXPECT_EQ(name.right - name.left, looks_[1].nameColumnWidth);
    EXPECT_GT(looks_[1].redraws, looks_[0].redraws);
}

}  // namespace
}  // namespace presetmanagertest
