// The preset manager: the user-data dialog of the project's preset database, whose list shows the presets
// of one record type at a time, chosen in a pop-up of the registered types' display names. Besides the
// presets files of the database it imports the legacy preset files.
#pragma once

#include "framework/presets/PresetDatabase.h"
#include "framework/presets/UserDataListDialog.h"
#include "framework/runtime/ItemSubscriber.h"
#include "framework/foundation/String.h"
#include "framework/foundation/UserDatabaseCollection.h"

#include <cstdint>
#include <map>

namespace morvaine {

class PopupMenu;
class PresetDialog;
class StaticText;

extern template class UserDataDialog<PresetDatabase, UserDatabaseCollection, PresetDialog,
                                     UserDataListView<PresetDatabase>>;
extern template class UserDataListDialog<PresetDatabase, UserDatabaseCollection, PresetDialog>;

// Shows the presets of the record type whose display name the type pop-up shows.
class PresetTypeFilter : public PresetDatabase::Filter {
public:
    // Fills the pop-up with the registered types' display names, sorted, makes the first type (in
    // type-name order) the current one and selects its display name. The pop-up is not owned.
    explicit PresetTypeFilter(PopupMenu& popUp);

    bool Accept(const PresetDatabase::Entry& entry) const override;

private:
    PopupMenu& popUp_;
    std::map<String, String> displayNames_;  // type → display name
};

class PresetDialog : public UserDataListDialog<PresetDatabase, UserDatabaseCollection, PresetDialog> {
public:
    static constexpr uint16_t kDialogResource = 32604;
    static constexpr uint16_t kTypeItem = 12;
    static constexpr uint16_t kTypeLabelItem = 13;
    static constexpr uint16_t kListItem = 14;
    // The preset layer's texts: the record word and the names of the file types.
    static constexpr int16_t kPresetStrings = 32707;
    static constexpr int16_t kRecordWordText = 1;
    static constexpr int16_t kPresetsFileText = 4;
    static constexpr int16_t kLegacyFileText = 5;
    static constexpr const char* kPresetsExtension = "presets";
    static constexpr const char* kLegacyExtension = "dat";
    // The notice of an import: "$1 presets were imported from the selected file.".
    static constexpr int16_t kFrameworkStrings = 32700;
    static constexpr int16_t kImportedText = 27;
    // The smallest the dialog's content may become.
    static constexpr int16_t kMinimumWidth = 468;
    static constexpr int16_t kMinimumHeight = 363;

    // Another type chosen: that type becomes the current one and the list is filled again.
    class TypePicker : public ItemSubscriber {
    public:
        bool Handle(ItemEvent& event) override;
    };

    PresetDialog();
    ~PresetDialog() override;

    // The title after the add-on's product name, the minimum size, the type pop-up and its filter.
    void OnInitialize() override;
    void OnClose() override;
    int16_t GetStringListId() const override { return kPresetStrings; }
    int16_t GetFileTypeItem() const override { return kPresetsFileText; }
    String GetFileExtension() const override { return kPresetsExtension; }
    // Also moves the type pop-up and its label.
    void LayoutControls(int16_t dx, int16_t dy) override;
    // For import, also the legacy preset files.
    void GetFileTypes(std::vector<String>& names, std::vector<String>& extensions, bool forExport) override;
    // Reads legacy preset files as well, and tells the user how many presets a file read brought (none
    // included); a cancelled read tells nothing.
    FileImport ImportFile(UserDatabaseCollection& collection, DataFile& file, const String& typeName,
                          const String& extension) override;

    PopupMenu* GetTypeMenu() const { return typeMenu_; }

private:
    TypePicker typePicker_;
    PopupMenu* typeMenu_ = nullptr;
    StaticText* typeLabel_ = nullptr;
};

}  // namespace morvaine
