// What the tests of the preset manager share: the module started with three record types registered (as
// an add-on would register them), the project's presets, the manager opened as the host asks for it,
// and a look at the open manager before each of the user's actions in it.
#pragma once

#include "tests/presets/PresetTesting.h"
#include "framework/presets/PresetDatabase.h"
#include "framework/presets/PresetEditor.h"
#include "framework/runtime/Addon.h"
#include "framework/runtime/Event.h"
#include "standin/libs/Alerts.h"
#include "standin/libs/Dialogs.h"
#include "standin/libs/PopUps.h"
#include "standin/libs/User.h"
#include "standin/libs/io/HostPath.h"
#include "standin/sim/ModuleData.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace presetmanagertest {

using morvaine::Guid;
using morvaine::PresetDatabase;
using presettest::Key;
using presettest::TestPreset;
using standin::DialogAction;

constexpr int32_t kManager = 32604;
constexpr const char* kBeamType = "beamPreset";
// The items of the manager.
constexpr int16_t kOK = 1;
constexpr int16_t kCancel = 2;
constexpr int16_t kNew = 4;
constexpr int16_t kDelete = 5;
constexpr int16_t kRestore = 6;
constexpr int16_t kImport = 7;
constexpr int16_t kExport = 8;
constexpr int16_t kStatus = 9;
constexpr int16_t kName = 11;
constexpr int16_t kType = 12;
constexpr int16_t kList = 14;
// The status pop-up's items.
constexpr int32_t kAll = 1;
constexpr int32_t kCurrent = 2;
constexpr int32_t kDeleted = 3;

// The open manager as the user sees it before an action: the list's rows ("> " before a selected one,
// " (i)" after a deleted one's italics, " (red)" after a highlighted one's), the enabled buttons among
// Delete, Restore and Export, the item with the focus, the name field's text, the items of the type
// pop-up and the chosen type and status ("*" before each), the title and the least size.
struct Look {
    std::vector<std::string> rows;
    std::string buttons;
    int16_t focus = 0;
    std::string name;
    std::vector<std::string> types;
    std::string status;
    std::string title;
    int16_t minWidth = 0;
    int16_t minHeight = 0;
    std::map<int16_t, standin::ItemRect> rects;
    int16_t nameColumnWidth = 0;
    int32_t redraws = 0;
};

// Forwards every interaction to the scripted user, and before each action in the manager takes a look
// at it.
class WatchingUser : public standin::User {
public:
    WatchingUser(standin::User& inner, std::function<void()> look) : inner_(inner), look_(std::move(look)) {}

    standin::FileChoice ChooseFile(const standin::FileRequest& request) override
    {
        fileRequests.push_back(request);
        return inner_.ChooseFile(request);
    }
    int32_t AnswerAlert(const standin::AlertRequest& request) override { return inner_.AnswerAlert(request); }
    DialogAction ActInDialog(const standin::DialogRequest& request) override
    {
        if (request.dialogId == kManager)
            look_();
        return inner_.ActInDialog(request);
    }
    standin::PointInput GiveInput(const standin::InputRequest& request) override { return inner_.GiveInput(request); }
    standin::ToolSettings SetToolSettings(const standin::ToolSettingsRequest& request) override
    {
        return inner_.SetToolSettings(request);
    }
    standin::ObjectSettings EditObjectSettings(const standin::ObjectSettingsRequest& request) override
    {
        return inner_.EditObjectSettings(request);
    }
    std::optional<int32_t> WatchProgress(const standin::ProgressRequest& request) override
    {
        return inner_.WatchProgress(request);
    }
    std::optional<standin::Step> NextAction() override { return inner_.NextAction(); }
    void Misstep(const std::string& what) override { inner_.Misstep(what); }

    std::vector<standin::FileRequest> fileRequests;

private:
    standin::User& inner_;
    std::function<void()> look_;
};

class Managers : public presettest::StartedPresetFixture {
protected:
    void SetUp() override
    {
        StartedPresetFixture::SetUp();
        // The types sort otherwise by their names than by their display names. Legacy files name the
        // doors "T".
        Start([](testsupport::TestAddon&) {
            presettest::RegisterType(kBeamType, "Steel Beams");
            presettest::RegisterType(presettest::kDoorType, "Doors", "T");
            presettest::RegisterType(presettest::kWallType, "Walls");
        });
        ASSERT_NE(ProjectPresets(), nullptr);
        previousUser_ = standin::InstallUser(&watcher_);
        standin::ClearShownAlerts();
    }
    void TearDown() override
    {
        standin::InstallUser(previousUser_);
        StartedPresetFixture::TearDown();
    }

    // Inserts a record of the type into the project's presets under the key.
    static TestPreset& Insert(int key, const char* name, const char* type = kBeamType)
    {
        PresetDatabase::SelectRecordType(type, false);
        ProjectPresets()->InsertRecord(Guid(), name, Key(key));
        return *presettest::AsTest(ProjectPresets()->FindRecord(Key(key), false));
    }
    // The host asks for the preset manager; it runs through the actions scripted.
    void OpenManager(const std::vector<standin::Step>& steps)
    {
        for (const standin::Step& step : steps)
            User().Add(step);
        looks_.clear();
        morvaine::Event event(morvaine::PresetEditor::kEditKey);
        EXPECT_TRUE(morvaine::GetAddon()->Publish(event));
    }
    static DialogAction Select(std::vector<int32_t> rows) { return DialogAction::SelectListRows(kList, std::move(rows)); }
    static DialogAction Status(int32_t item) { return DialogAction::SelectListRows(kStatus, {item}); }
    static DialogAction Click(int16_t item) { return DialogAction::ClickItem(item); }
    static DialogAction Type(const std::string& text) { return DialogAction::SetItemText(kName, text); }

    // The manager's dialog in the host; null when it is not open.
    static standin::HostDialog* Manager()
    {
        for (int16_t id : standin::GetDialogStore().GetDialogIds())
            if (standin::HostDialog* dialog = standin::GetDialogStore().FindDialog(id); dialog->resourceId == kManager)
                return dialog;
        return nullptr;
    }
    void TakeLook()
    {
        standin::HostDialog* dialog = Manager();
        ASSERT_NE(dialog, nullptr);
        Look look;
        for (const standin::ListRow& row : dialog->items[kList].listBox.rows) {
            std::string text = row.selected ? "> " : "";
            auto cell = row.texts.find(1);
            text += cell != row.texts.end() ? standin::ToUtf8(cell->second) : "";
            if (row.style == 32)
                text += " (i)";
            if (row.colour == standin::ListColour{65535, 0, 0})
                text += " (red)";
            look.rows.push_back(text);
        }
        for (auto [item, name] : {std::pair{kDelete, "delete"}, {kRestore, "restore"}, {kExport, "export"}})
            if (dialog->items[item].enabled)
                look.buttons += std::string(look.buttons.empty() ? "" : " ") + name;
        look.focus = dialog->focus;
        look.name = standin::ToUtf8(dialog->items[kName].text);
        look.types = PopUpTexts(*dialog, kType);
        for (const std::string& status : PopUpTexts(*dialog, kStatus))
            if (status[0] == '*')
                look.status = status.substr(1);
        look.title = dialog->title;
        look.minWidth = dialog->minWidth;
        look.minHeight = dialog->minHeight;
        for (const auto& [item, state] : dialog->items)
            look.rects[item] = state.rect;
        const std::vector<DGListTabData>& tabs = dialog->items[kList].listBox.tabs;
        look.nameColumnWidth = tabs.empty() ? 0 : static_cast<int16_t>(tabs[0].endPos - tabs[0].begPos);
        look.redraws = dialog->redraws;
        looks_.push_back(look);
    }
    // The texts of a pop-up's items, the chosen one marked "*".
    static std::vector<std::string> PopUpTexts(const standin::HostDialog& dialog, int16_t item)
    {
        std::vector<std::string> texts;
        const standin::PopUpState* popUp = standin::FindPopUp(dialog.id, item);
        for (size_t index = 0; popUp != nullptr && index < popUp->entries.size(); ++index)
            texts.push_back((popUp->selected == static_cast<int16_t>(index + 1) ? "*" : "") +
                            standin::ToUtf8(popUp->entries[index].text));
        return texts;
    }
    // The messages of the alerts shown since the last call, and forgets them.
    static std::vector<std::string> TakeAlerts()
    {
        std::vector<std::string> messages;
        for (const standin::ShownAlert& alert : standin::GetShownAlerts())
            messages.push_back(alert.request.message);
        standin::ClearShownAlerts();
        return messages;
    }
    // The names of the project's records of a type in key order, a deleted one marked " (deleted)".
    static std::vector<std::string> ProjectNames()
    {
        std::vector<std::string> names;
        for (auto at = ProjectPresets()->Begin(); at != ProjectPresets()->End(); ++at)
            names.push_back(presettest::Text(at->second->GetName()) + (at->second->IsDeleted() ? " (deleted)" : ""));
        return names;
    }
    // The project's module data under the empty name as text; empty when it has none.
    std::string StoredModuleData()
    {
        auto& records = host_.ModuleData().GetRecords();
        auto found = records.find("");
        return found == records.end() ? std::string() : std::string(found->second.bytes.begin(), found->second.bytes.end());
    }
    // A file under the host's root at a Windows path of drive C.
    std::filesystem::path HostPath(const std::string& relative) { return root_ / "drive_c" / relative; }
    void WriteFile(const std::string& relative, const std::string& bytes)
    {
        std::filesystem::create_directories(HostPath(relative).parent_path());
        std::ofstream(HostPath(relative), std::ios::binary) << bytes;
    }
    std::string ReadFile(const std::string& relative)
    {
        std::ifstream in(HostPath(relative), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

    std::vector<Look> looks_;
    WatchingUser watcher_{User(), [this] { TakeLook(); }};
    standin::User* previousUser_ = nullptr;
};

}  // namespace presetmanagertest
