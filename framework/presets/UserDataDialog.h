// The modal dialog in which the user edits the records of a user database of the project: a list of the
// records (filtered by their status, and by whatever a derived dialog adds), buttons that add, delete,
// restore, import and export records, and an edit field on the list's name column that renames the
// selected record. The dialog works on a deep copy of the project's database and hands a copy of it back
// to the project only when the user presses OK.
//
// Written once for any user database: Database is the database class (also the project's package),
// Collection the root of the database's files, DialogClass the concrete dialog and View the list
// control. Each control that changes something is served by one handler, a member of the dialog.
#pragma once

#include "framework/presets/EditAttribute.h"
#include "framework/presets/FileImport.h"
#include "framework/runtime/ActionSubscriber.h"
#include "framework/runtime/Dialog.h"
#include "framework/runtime/Forward.h"
#include "framework/runtime/ItemEvent.h"
#include "framework/runtime/ItemSubscriber.h"
#include "framework/runtime/ResizeSubscriber.h"
#include "framework/foundation/Forward.h"
#include "framework/foundation/String.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace morvaine {

template <typename Database, typename Collection, typename DialogClass, typename View>
class UserDataDialog : public Dialog {
public:
    using Entry = typename Database::Entry;
    using Key = typename Database::KeyType;
    using RecordPointer = typename Database::RecordPointer;
    using FilterList = typename Database::FilterList;
    using EntryList = std::vector<Entry>;
    using iterator = typename View::iterator;

    // The dialog's items.
    static constexpr uint16_t kOKItem = 1;
    static constexpr uint16_t kCancelItem = 2;
    static constexpr uint16_t kInsertItem = 4;
    static constexpr uint16_t kDeleteItem = 5;
    static constexpr uint16_t kRestoreItem = 6;
    static constexpr uint16_t kImportItem = 7;
    static constexpr uint16_t kExportItem = 8;
    static constexpr uint16_t kStatusItem = 9;
    static constexpr uint16_t kStatusLabelItem = 10;
    static constexpr uint16_t kNameEditItem = 11;

    // The framework's texts of the user-data dialogs: the status items, the name already used, the file
    // dialogs' titles and the failures to read or write a file.
    static constexpr int16_t kStrings = 32703;
    static constexpr int16_t kNameUsedText = 10;
    static constexpr int16_t kImportTitleText = 11;
    static constexpr int16_t kExportTitleText = 12;
    static constexpr int16_t kReadFailedText = 14;
    static constexpr int16_t kWriteFailedText = 15;
    // The status the dialog opens with: "Current".
    static constexpr uint16_t kOpeningStatus = 1;

    // ---- The handlers ----
    // Adds a copy of the first selected record, or a new record when none is selected.
    class InsertAttribute : public ActionSubscriber {
    public:
        bool Handle(ActionEvent& event) override;
    };
    // Marks every selected record deleted.
    class DeleteAttribute : public ActionSubscriber {
    public:
        bool Handle(ActionEvent& event) override;
    };
    // Clears the deleted mark of every selected record.
    class RestoreAttribute : public ActionSubscriber {
    public:
        bool Handle(ActionEvent& event) override;
    };
    // Merges the records of a file the user picks into the working copy.
    class ImportAttribute : public ActionSubscriber {
    public:
        bool Handle(ActionEvent& event) override;
    };
    // Writes the working copy to a file the user picks.
    class ExportAttribute : public ActionSubscriber {
    public:
        bool Handle(ActionEvent& event) override;
    };
    // Fills the list again under the status chosen, with nothing selected.
    class ChangeStatus : public ItemSubscriber {
    public:
        bool Handle(ItemEvent& event) override;
    };
    // Renames the first selected record to the name edit field's text, when that name is acceptable.
    class EditName : public EditAttribute<Database, UserDataDialog, View, ItemSubscriber, ItemEvent> {
    public:
        EditName() : EditAttribute<Database, UserDataDialog, View, ItemSubscriber, ItemEvent>(true, true) {}
        bool Edit(UserDataDialog& dialog, const Entry& entry, iterator& row) override;
    };
    // The buttons follow the list's selection.
    class ChangeSelection : public ItemSubscriber {
    public:
        bool Handle(ItemEvent& event) override;
    };
    // Moves and grows the controls with the dialog.
    class ResizeDialog : public ResizeSubscriber {
    public:
        bool Handle(ResizeEvent& event) override;
    };

    // A closed modal dialog of the resource, with a working copy of the project's database (none when
    // the project holds no such database). recordName is the word for one record in the file dialogs'
    // titles.
    UserDataDialog(uint16_t resourceId, const String& recordName);
    UserDataDialog(const UserDataDialog&) = delete;
    UserDataDialog& operator=(const UserDataDialog&) = delete;
    // Deletes the working copy and closes the dialog, which deletes its controls.
    ~UserDataDialog() override;

    // ---- Dialog ----
    // CreateControls, InitialiseStatus, SubscribeHandlers, then the list filled.
    void OnInitialize() override;
    // Stores the working copy into the project, the first selected live record as its default, and has
    // the add-on write its packages into the project.
    void OnAccept(InterfaceEvent& event) override;
    // The controls go with the dialog.
    void OnClose() override;

    // ---- The dialog's operations ----
    // The entry of the first selected row at or after the row, which moves there (to the end when there
    // is none; the entry is empty then).
    virtual Entry GetSelectedEntry(iterator& row);
    // Called before each change of the working copy; nothing here.
    virtual void OnBeforeChange();
    // The filters of the records a file takes in or gives out; false cancels the import or export.
    virtual bool GetImportFilters(FilterList& filters);
    virtual bool GetExportFilters(FilterList& filters);
    // Appends the entry of every selected row; whether any was appended.
    virtual bool GetSelectedEntries(EntryList& entries);
    virtual uint16_t GetNameColumn() const;
    virtual Database* GetDatabase() const;
    // The working copy's record of the key; a key it lacks gets a deleted placeholder.
    virtual RecordPointer GetRecord(const Key& key);
    virtual Key FindKeyByName(const String& name, const Key& excluded) const;
    // The string list and item of the dialog's own file type, and its extension.
    virtual int16_t GetStringListId() const = 0;
    virtual int16_t GetFileTypeItem() const = 0;
    virtual String GetFileExtension() const;
    // Trims blanks, tabs and line ends from both ends of the name (in place) and tells whether the
    // record of the key may take it: not when it is empty (silently), nor when another record has it
    // (with an alert unless quiet).
    virtual bool ValidateName(const Key& key, String& name, bool quiet);
    virtual void CreateControls();
    // Gives the list the filter of the status pop-up.
    virtual void AttachStatusFilter(UserDataStatusMenu& menu) = 0;
    // Fills the status pop-up and shows the current records.
    virtual void InitialiseStatus();
    virtual void SubscribeHandlers();
    // Moves and grows the controls after the dialog's size changed by (dx, dy).
    virtual void LayoutControls(int16_t dx, int16_t dy);
    virtual void LayoutColumns();
    virtual bool MovesDefaultButtons() const;
    // Lays the columns out, fills the list (see FillList) and sets the buttons; answers the selected row.
    virtual iterator Refresh(const Key& key, const iterator& position);
    // Restore is enabled for a deleted record selected, Delete for a live one; Export while the working
    // copy holds any record.
    virtual void UpdateButtons();
    virtual void SetListView(View* view);
    virtual void SetNameEditItem(uint16_t item);
    virtual EditText* GetNameEdit() const;
    virtual uint16_t GetNameEditItem() const;
    virtual bool QueryFlag() const;
    // The file types of the dialog's files (names and extensions, in order) for import or export.
    virtual void GetFileTypes(std::vector<String>& names, std::vector<String>& extensions, bool forExport);
    // Fills the list from the working copy: the key's row selected, or the row at the position.
    virtual iterator FillList(const Key& key, const iterator& position) = 0;
    // A new record, a copy of the row's record when the row is one; answers its key.
    virtual Key InsertRecordAt(const iterator& row);
    virtual void SetDeletedAt(const iterator& row, bool deleted);
    virtual void AppendToCollection(Collection& collection, bool copy, const FilterList& filters);
    // Reads the file of the type into the collection; kUnreadable when it cannot be read, is not of the
    // dialog's own type, or is no file of the collection's (its root is not the collection's element,
    // or holds no element of the collection's databases); kCancelled when the user cancelled the read.
    virtual FileImport ImportFile(Collection& collection, DataFile& file, const String& typeName,
                                  const String& extension);
    // Writes the collection to the file whole or not at all: a write that fails leaves the file as it
    // was. False when the write failed, or the type is not the dialog's own.
    virtual bool ExportFile(Collection& collection, DataFile& file, const String& typeName, const String& extension);
    // The collection's database becomes the working copy; false when it holds none.
    virtual bool TakeDatabase(Collection& collection);
    // The name of the dialog's own file type, and whether a file type (name and extension) is that one.
    String GetOwnFileTypeName() const;
    bool IsOwnFileType(const String& typeName, const String& extension) const;

    // The controls; null while the dialog is closed.
    View* GetListView() const { return list_; }
    Button* GetButton(uint16_t item) const;
    UserDataStatusMenu* GetStatusMenu() const { return statusMenu_; }

protected:
    // The dialog of a handler's event; null when the event's panel is none.
    static UserDataDialog* FindForEvent(InterfaceEvent& event);
    // Marks every selected record deleted or live and fills the list again.
    void SetSelectedDeleted(bool deleted);
    void Import();
    void Export();

    InsertAttribute insertAttribute_;
    DeleteAttribute deleteAttribute_;
    RestoreAttribute restoreAttribute_;
    ImportAttribute importAttribute_;
    ExportAttribute exportAttribute_;
    ChangeStatus changeStatus_;
    EditName editName_;
    ChangeSelection changeSelection_;
    ResizeDialog resizeDialog_;
    std::unique_ptr<Database> database_;
    String recordName_;
    Button* okButton_ = nullptr;
    Button* cancelButton_ = nullptr;
    Button* insertButton_ = nullptr;
    Button* deleteButton_ = nullptr;
    Button* restoreButton_ = nullptr;
    Button* importButton_ = nullptr;
    Button* exportButton_ = nullptr;
    EditText* nameEdit_ = nullptr;
    StaticText* statusLabel_ = nullptr;
    UserDataStatusMenu* statusMenu_ = nullptr;
    View* list_ = nullptr;
    uint16_t nameEditItem_ = kNameEditItem;
};

}  // namespace morvaine
