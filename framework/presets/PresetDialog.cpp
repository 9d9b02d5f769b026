/*
 * Drives the preset list from one pop-up, whose selected display name decides both which records
 * the filter lets through and which registered type is current in the shared registry. Opening
 * creates the controls, then the filter that fills the pop-up, then the list; a later choice
 * selects the type again and refills the list. Import goes to the legacy reader or to the base
 * dialog, and the database is compared with a snapshot taken beforehand to count what came in.
 */
#include "framework/presets/PresetDialog.h"

#include "framework/presets/LegacyPresetImport.h"
#include "framework/presets/UserDataDialog.inl"
#include "framework/presets/UserDataDialogActions.inl"
#include "framework/presets/UserDataDialogFiles.inl"
#include "framework/presets/UserDataListDialog.inl"
#include "framework/runtime/Addon.h"
#include "framework/runtime/ControlVuve.h"
#include "framework/runtime/ItemEvent.h"
#include "framework/runtime/ItemMessage.h"
#include "framework/runtime/NotifyAlert.h"
#include "framework/runtime/PanelPoint.h"
#include "framework/runtime/PopupMenu.h"
#include "framework/runtime/ResourceText.h"
#include "framework/runtime/StaticText.h"
#include "framework/foundation/DataFile.h"
#include "framework/foundation/Guid.h"
#include "framework/foundation/Numbers.h"
#include "framework/foundation/StringUtilities.h"

#include <algorithm>
#include <map>
#include <memory>
#include <vector>

namespace morvaine {

// The header declares both instantiations extern, so units that include it rely on the definitions
// made here from the .inl files.
template class UserDataDialog<PresetDatabase, UserDatabaseCollection, PresetDialog, UserDataListView<PresetDatabase>>;
template class UserDataListDialog<PresetDatabase, UserDatabaseCollection, PresetDialog>;

namespace {

String PresetText(int16_t item) { return ResourceText(PresetDialog::kPresetStrings, item); }

// The records of a database by key, to tell afterwards which ones an import brought.
using RecordSnapshot = std::map<Guid, const PresetRecord*>;

// The pointers are only compared, never followed, and do not keep the records alive. A null
// database gives an empty snapshot.
RecordSnapshot TakeSnapshot(const PresetDatabase* database)
{
    RecordSnapshot snapshot;
    if (database != nullptr) {
        for (auto at = database->Begin(); at != database->End(); ++at)
            snapshot.emplace(at->first, at->second.get());
    }
    return snapshot;
}

// The records that are new since the snapshot, or took the place of the one a key held.
uint32_t CountChangedRecords(const RecordSnapshot& before, const PresetDatabase& database)
{
    // With A and B held before, an import that puts another record object under B and adds C
    // counts 2. A record changed in place keeps its pointer and does not count.
    uint32_t count = 0;
    for (auto at = database.Begin(); at != database.End(); ++at) {
        if (at->second == nullptr)
            continue;
        const auto was = before.find(at->first);
        if (was == before.end() || was->second != at->second.get())
            ++count;
    }
    return count;
}

}  // namespace

// ---- The type filter -----------------------------------------------------------------------------------------

PresetTypeFilter::PresetTypeFilter(PopupMenu& popUp) : popUp_(popUp), displayNames_(PresetDatabase::GetDisplayNames())
{
    popUp_.DeleteItems(0, static_cast<int16_t>(popUp_.GetRows()));
    // With no registered type the pop-up stays empty and Accept refuses every record.
    if (displayNames_.empty())
        return;
    std::vector<String> names;
    for (const auto& [type, displayName] : displayNames_)
        names.push_back(displayName);
    std::sort(names.begin(), names.end());
    for (const String& name : names)
        popUp_.AppendItem(name, 0, 0);
    // The map is ordered by type name, so this entry need not be the pop-up's top row: with type A
    // shown as "Zinc" and B as "Ash", Ash is listed first but Zinc is selected.
    const auto& [firstType, firstName] = *displayNames_.begin();
    PresetDatabase::SelectRecordType(firstType, false);
    popUp_.SelectByText(firstName, 0);
}

// The selected text is read at each call, so a new choice needs only a refill, not a new filter.
// The pop-up must therefore outlive the filter's use.
bool PresetTypeFilter::Accept(const PresetDatabase::Entry& entry) const
{
    if (entry.record == nullptr)
        return false;
    const auto found = displayNames_.find(entry.record->GetType());
    return found != displayNames_.end() && found->second == popUp_.GetSelectedText();
}

// ---- The dialog ----------------------------------------------------------------------------------------------

PresetDialog::PresetDialog() : UserDataListDialog(kDialogResource, PresetText(kRecordWordText), 0, 1) {}

PresetDialog::~PresetDialog() = default;

void PresetDialog::OnInitialize()
{
    const Addon* addon = GetAddon();
    SetTitle((addon != nullptr ? addon->GetProductName() : String()) + " " + GetTitle());
    SetMinimumSize(PanelPoint(kMinimumWidth, kMinimumHeight), 0);
    // The dialog owns the controls and deletes them when it closes.
    typeMenu_ = new PopupMenu(ControlVuve(kTypeItem, this), 0, PopupMenu::kHostPopUp);
    typeLabel_ = new StaticText(ControlVuve(kTypeLabelItem, this));
    SetListItem(kListItem);
    UserDataListDialog::OnInitialize();
    if (GetListView() != nullptr)
        GetListView()->AddFilter(std::make_shared<PresetTypeFilter>(*typeMenu_));
    // Subscribed only after the filter has filled the pop-up and selected its item, so that set-up
    // does not reach the picker.
    typeMenu_->Subscribe(&typePicker_);
    FillList(Guid(), iterator());
}

void PresetDialog::OnClose()
{
    // Cleared because the controls go with the dialog; the null pointers make LayoutControls,
    // ImportFile and the type picker pass over them.
    typeMenu_ = nullptr;
    typeLabel_ = nullptr;
    UserDataListDialog::OnClose();
}

void PresetDialog::LayoutControls(int16_t dx, int16_t dy)
{
    const PanelPoint offset(dx, dy);
    if (typeMenu_ != nullptr)
        typeMenu_->MoveBy(offset, 0);
    if (typeLabel_ != nullptr)
        typeLabel_->MoveBy(offset, 0);
    UserDataListDialog::LayoutControls(dx, dy);
}

void PresetDialog::GetFileTypes(std::vector<String>& names, std::vector<String>& extensions, bool forExport)
{
    UserDataListDialog::GetFileTypes(names, extensions, forExport);
    if (forExport)
        return;
    // The two lists run in parallel, so name and extension are added together; ImportFile
    // recognises a legacy file by this same pair.
    names.push_back(PresetText(kLegacyFileText));
    extensions.push_back(kLegacyExtension);
}

FileImport PresetDialog::ImportFile(UserDatabaseCollection& collection, DataFile& file, const String& typeName,
                                    const String& extension)
{
    auto* database = dynamic_cast<PresetDatabase*>(collection.FindPackage(PresetDatabase::kType));
    // Must be taken before either import path changes the database, or the new records would count
    // as old.
    const RecordSnapshot before = TakeSnapshot(database);
    FileImport imported = FileImport::kUnreadable;
    if (typeName == PresetText(kLegacyFileText) && extension == kLegacyExtension) {
        if (database != nullptr)
            imported = ImportLegacyPresetFile(*database, file);
        // The legacy import chooses the types of the records it makes; the list shows the pop-up's type.
        if (typeMenu_ != nullptr)
            PresetDatabase::SelectRecordType(typeMenu_->GetSelectedText(), true);
    } else {
        imported = UserDataListDialog::ImportFile(collection, file, typeName, extension);
    }
    // The notice counts what the file brought: the records it added and those it replaced, not the
    // records the database held before. A file read that brought nothing says so too.
    if (imported == FileImport::kImported && database != nullptr) {
        String message = ResourceText(kFrameworkStrings, kImportedText);
        ReplaceAll(message, "$1", NumberToString(CountChangedRecords(before, *database)));
        NotifyAlert().Show(message);
    }
    return imported;
}

bool PresetDialog::TypePicker::Handle(ItemEvent& event)
{
    // The picker holds no pointer to its dialog and finds it through the event's panel.
    auto* dialog = dynamic_cast<PresetDialog*>(event.GetPanel());
    if (dialog == nullptr || dialog->typeMenu_ == nullptr)
        return false;
    event.Reply(std::make_shared<ItemMessage>(0));
    // The type is made current before the refill, so the registry and the list agree on it.
    PresetDatabase::SelectRecordType(dialog->typeMenu_->GetSelectedText(), true);
    dialog->FillList(Guid(), iterator());
    // Nothing is selected after the refill, so neither Delete nor Restore applies.
    dialog->UpdateButtons();
    return true;
}

}  // namespace morvaine
