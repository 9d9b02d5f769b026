// The user-data dialog's life, controls, list and working copy. Included by the file that instantiates
// the dialog.
#pragma once

#include "framework/presets/UserDataDialog.h"
#include "framework/runtime/Addon.h"
#include "framework/runtime/Button.h"
#include "framework/runtime/ControlVuve.h"
#include "framework/runtime/EditText.h"
#include "framework/runtime/ErrorAlert.h"
#include "framework/runtime/HostEnvironment.h"
#include "framework/runtime/InterfaceEvent.h"
#include "framework/runtime/ProjectServices.h"
#include "framework/runtime/ResourceText.h"
#include "framework/runtime/StaticText.h"
#include "framework/runtime/UserDataStatusMenu.h"
#include "framework/foundation/StringUtilities.h"

#include <initializer_list>
#include <memory>

namespace morvaine {

template <typename Database, typename Collection, typename DialogClass, typename View>
UserDataDialog<Database, Collection, DialogClass, View>::UserDataDialog(uint16_t resourceId, const String& recordName)
    : Dialog(resourceId, true, false, false), recordName_(recordName)
{
    // The dialog edits a deep copy: the project sees nothing of it before OK.
    if (auto* project = dynamic_cast<Database*>(HostEnvironment::Get().GetProject().GetPackage(Database::kType)))
        database_ = project->CloneFiltered(nullptr);
}

template <typename Database, typename Collection, typename DialogClass, typename View>
UserDataDialog<Database, Collection, DialogClass, View>::~UserDataDialog()
{
    // The dialog's handlers go before its controls, which the panel deletes.
    Unsubscribe(&resizeDialog_);
}

template <typename Database, typename Collection, typename DialogClass, typename View>
void UserDataDialog<Database, Collection, DialogClass, View>::OnInitialize()
{
    CreateControls();
    InitialiseStatus();
    SubscribeHandlers();
    Refresh(Key(), iterator());
}

template <typename Database, typename Collection, typename DialogClass, typename View>
void UserDataDialog<Database, Collection, DialogClass, View>::OnAccept(InterfaceEvent&)
{
    if (database_ == nullptr)
        return;
    iterator row = list_ != nullptr ? list_->Begin(kAllRows) : iterator();
    const Entry selected = GetSelectedEntry(row);
    // A deleted record cannot be the default: the database keeps the default it had.
    if (selected.record != nullptr && !selected.record->IsDeleted())
        database_->SetDefaultKey(selected.key);
    HostEnvironment::Get().GetProject().SetPackageCopy(*database_, true);
    if (Addon* addon = GetAddon())
        addon->SavePackages(Addon::kProjectStorage);
}

template <typename Database, typename Collection, typename DialogClass, typename View>
void UserDataDialog<Database, Collection, DialogClass, View>::OnClose()
{
    Unsubscribe(&resizeDialog_);
    okButton_ = nullptr;
    cancelButton_ = nullptr;
    insertButton_ = nullptr;
    deleteButton_ = nullptr;
    restoreButton_ = nullptr;
    importButton_ = nullptr;
    exportButton_ = nullptr;
    nameEdit_ = nullptr;
    statusLabel_ = nullptr;
    statusMenu_ = nullptr;
    list_ = nullptr;
}

template <typename Database, typename Collection, typename DialogClass, typename View>
auto UserDataDialog<Database, Collection, DialogClass, View>::GetSelectedEntry(iterator& row) -> Entry
{
    if (list_ == nullptr || row.IsEnd()) {
        row = iterator();
        return Entry{};
    }
    const uint16_t selected = list_->FindSelected(row->GetRow());
    row = iterator(new typename iterator::NodeType(list_, selected), kAllRows);
    if (row.IsEnd())
        return Entry{};
    const Key key = list_->GetRowKey(row);
    return Entry{key, GetRecord(key)};
}

template <typename Database, typename Collection, typename DialogClass, typename View>
void UserDataDialog<Database, Collection, DialogClass, View>::OnBeforeChange()
{
}

template <typename Database, typename Collection, typename DialogClass, typename View>
bool UserDataDialog<Database, Collection, DialogClass, View>::GetImportFilters(FilterList&)
{
    return true;
}

template <typename Database, typename Collection, typename DialogClass, typename View>
bool UserDataDialog<Database, Collection, DialogClass, View>::GetExportFilters(FilterList&)
{
    return true;
}

template <typename Database, typename Collection, typename DialogClass, typename View>
bool UserDataDialog<Database, Collection, DialogClass, View>::GetSelectedEntries(EntryList& entries)
{
    if (list_ == nullptr)
        return false;
    bool any = false;
    for (iterator row = list_->Begin(kSelectedOnly); !row.IsEnd(); ++row) {
        const Key key = list_->GetRowKey(row);
        entries.push_back(Entry{key, GetRecord(key)});
        any = true;
    }
    return any;
}

template <typename Database, typename Collection, typename DialogClass, typename View>
uint16_t UserDataDialog<Database, Collection, DialogClass, View>::GetNameColumn() const
{
    return 0;
}

template <typename Database, typename Collection, typename DialogClass, typename View>
Database* UserDataDialog<Database, Collection, DialogClass, View>::GetDatabase() const
{
    return database_.get();
}

template <typename Database, typename Collection, typename DialogClass, typename View>
auto UserDataDialog<Database, Collection, DialogClass, View>::GetRecord(const Key& key) -> RecordPointer
{
    return database_ != nullptr ? database_->GetRecord(key, true) : nullptr;
}

template <typename Database, typename Collection, typename DialogClass, typename View>
auto UserDataDialog<Database, Collection, DialogClass, View>::FindKeyByName(const String& name,
                                                                            const Key& excluded) const -> Key
{
    return database_ != nullptr ? database_->FindKeyByName(name, excluded) : Key();
}

template <typename Database, typename Collection, typename DialogClass, typename View>
String UserDataDialog<Database, Collection, DialogClass, View>::GetFileExtension() const
{
    return "xml";
}

template <typename Database, typename Collection, typename DialogClass, typename View>
bool UserDataDialog<Database, Collection, DialogClass, View>::ValidateName(const Key& key, String& name, bool quiet)
{
    Trim(name, " \t\r\n");
    if (name.IsEmpty())
        return false;
    if (!FindKeyByName(name, key).IsValid())
        return true;
    if (!quiet) {
        String message = ResourceText(kStrings, kNameUsedText);
        ReplaceAll(message, "$1", name);
        ErrorAlert().Show(message);
    }
    return false;
}

template <typename Database, typename Collection, typename DialogClass, typename View>
void UserDataDialog<Database, Collection, DialogClass, View>::CreateControls()
{
    // The dialog owns its controls and deletes them when it closes.
    okButton_ = new Button(ControlVuve(kOKItem, this));
    cancelButton_ = new Button(ControlVuve(kCancelItem, this));
    insertButton_ = new Button(ControlVuve(kInsertItem, this));
    deleteButton_ = new Button(ControlVuve(kDeleteItem, this));
    restoreButton_ = new Button(ControlVuve(kRestoreItem, this));
    importButton_ = new Button(ControlVuve(kImportItem, this));
    exportButton_ = new Button(ControlVuve(kExportItem, this));
    statusMenu_ = new UserDataStatusMenu(ControlVuve(kStatusItem, this));
    statusLabel_ = new StaticText(ControlVuve(kStatusLabelItem, this));
    nameEdit_ = new EditText(ControlVuve(nameEditItem_, this));
    AttachStatusFilter(*statusMenu_);
}

template <typename Database, typename Collection, typename DialogClass, typename View>
void UserDataDialog<Database, Collection, DialogClass, View>::InitialiseStatus()
{
    if (statusMenu_ != nullptr)
        statusMenu_->Fill(kOpeningStatus);
}

template <typename Database, typename Collection, typename DialogClass, typename View>
void UserDataDialog<Database, Collection, DialogClass, View>::SubscribeHandlers()
{
    insertButton_->Subscribe(&insertAttribute_);
    deleteButton_->Subscribe(&deleteAttribute_);
    restoreButton_->Subscribe(&restoreAttribute_);
    importButton_->Subscribe(&importAttribute_);
    exportButton_->Subscribe(&exportAttribute_);
    statusMenu_->Subscribe(&changeStatus_);
    if (list_ != nullptr)
        list_->Subscribe(&changeSelection_);
    nameEdit_->Subscribe(&editName_);
    Subscribe(&resizeDialog_);
}

template <typename Database, typename Collection, typename DialogClass, typename View>
void UserDataDialog<Database, Collection, DialogClass, View>::LayoutControls(int16_t dx, int16_t dy)
{
    const PanelPoint both(dx, dy);
    if (MovesDefaultButtons()) {
        for (Button* button : {okButton_, cancelButton_})
            if (button != nullptr)
                button->MoveBy(both, 0);
    }
    if (statusMenu_ != nullptr)
        statusMenu_->MoveBy(both, 0);
    if (statusLabel_ != nullptr)
        statusLabel_->MoveBy(both, 0);
    if (list_ != nullptr)
        list_->GrowBy(both, 0);
    const PanelPoint sideways(dx, 0);
    for (Button* button : {insertButton_, deleteButton_, restoreButton_, importButton_, exportButton_})
        if (button != nullptr)
            button->MoveBy(sideways, 0);
}

template <typename Database, typename Collection, typename DialogClass, typename View>
void UserDataDialog<Database, Collection, DialogClass, View>::LayoutColumns()
{
}

template <typename Database, typename Collection, typename DialogClass, typename View>
bool UserDataDialog<Database, Collection, DialogClass, View>::MovesDefaultButtons() const
{
    return true;
}

template <typename Database, typename Collection, typename DialogClass, typename View>
auto UserDataDialog<Database, Collection, DialogClass, View>::Refresh(const Key& key, const iterator& position)
    -> iterator
{
    LayoutColumns();
    iterator selected = FillList(key, position);
    UpdateButtons();
    return selected;
}

template <typename Database, typename Collection, typename DialogClass, typename View>
void UserDataDialog<Database, Collection, DialogClass, View>::UpdateButtons()
{
    RecordPointer record;
    if (list_ != nullptr) {
        const iterator first = list_->Begin(kSelectedOnly);
        if (!first.IsEnd())
            record = GetRecord(list_->GetRowKey(first));
    }
    if (restoreButton_ != nullptr)
        restoreButton_->Enable(record != nullptr && record->IsDeleted(), 0);
    if (deleteButton_ != nullptr)
        deleteButton_->Enable(record != nullptr && !record->IsDeleted(), 0);
    if (exportButton_ != nullptr)
        exportButton_->Enable(database_ != nullptr && database_->Begin() != database_->End(), 0);
}

template <typename Database, typename Collection, typename DialogClass, typename View>
void UserDataDialog<Database, Collection, DialogClass, View>::SetListView(View* view)
{
    list_ = view;
}

template <typename Database, typename Collection, typename DialogClass, typename View>
void UserDataDialog<Database, Collection, DialogClass, View>::SetNameEditItem(uint16_t item)
{
    nameEditItem_ = item;
}

template <typename Database, typename Collection, typename DialogClass, typename View>
EditText* UserDataDialog<Database, Collection, DialogClass, View>::GetNameEdit() const
{
    return nameEdit_;
}

template <typename Database, typename Collection, typename DialogClass, typename View>
uint16_t UserDataDialog<Database, Collection, DialogClass, View>::GetNameEditItem() const
{
    return nameEditItem_;
}

template <typename Database, typename Collection, typename DialogClass, typename View>
bool UserDataDialog<Database, Collection, DialogClass, View>::QueryFlag() const
{
    return false;
}

template <typename Database, typename Collection, typename DialogClass, typename View>
void UserDataDialog<Database, Collection, DialogClass, View>::GetFileTypes(std::vector<String>& names,
                                                                           std::vector<String>& extensions, bool)
{
    names.push_back(GetOwnFileTypeName());
    extensions.push_back(GetFileExtension());
}

template <typename Database, typename Collection, typename DialogClass, typename View>
auto UserDataDialog<Database, Collection, DialogClass, View>::InsertRecordAt(const iterator& row) -> Key
{
    if (database_ == nullptr)
        return Key();
    const Key templateKey = list_ != nullptr && !row.IsEnd() ? list_->GetRowKey(row) : Key();
    return database_->InsertRecord(templateKey, String(), Key());
}

template <typename Database, typename Collection, typename DialogClass, typename View>
void UserDataDialog<Database, Collection, DialogClass, View>::SetDeletedAt(const iterator& row, bool deleted)
{
    if (database_ != nullptr && list_ != nullptr)
        database_->SetDeleted(list_->GetRowKey(row), deleted);
}

template <typename Database, typename Collection, typename DialogClass, typename View>
void UserDataDialog<Database, Collection, DialogClass, View>::AppendToCollection(Collection& collection, bool copy,
                                                                                 const FilterList& filters)
{
    if (database_ != nullptr)
        database_->AppendTo(collection, copy, filters);
}

template <typename Database, typename Collection, typename DialogClass, typename View>
bool UserDataDialog<Database, Collection, DialogClass, View>::TakeDatabase(Collection& collection)
{
    std::unique_ptr<Package> package = collection.DetachPackage(Database::kType);
    auto* database = dynamic_cast<Database*>(package.get());
    if (database == nullptr)
        return false;
    package.release();
    database_.reset(database);
    return true;
}

template <typename Database, typename Collection, typename DialogClass, typename View>
Button* UserDataDialog<Database, Collection, DialogClass, View>::GetButton(uint16_t item) const
{
    switch (item) {
    case kOKItem: return okButton_;
    case kCancelItem: return cancelButton_;
    case kInsertItem: return insertButton_;
    case kDeleteItem: return deleteButton_;
    case kRestoreItem: return restoreButton_;
    case kImportItem: return importButton_;
    case kExportItem: return exportButton_;
    default: return nullptr;
    }
}

template <typename Database, typename Collection, typename DialogClass, typename View>
auto UserDataDialog<Database, Collection, DialogClass, View>::FindForEvent(InterfaceEvent& event) -> UserDataDialog*
{
    return dynamic_cast<UserDataDialog*>(event.GetPanel());
}

}  // namespace morvaine
