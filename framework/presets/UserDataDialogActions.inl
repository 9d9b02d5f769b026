// The user-data dialog's handlers: insert, delete, restore, the status, the selection, the rename and the
// resize. Included by the file that instantiates the dialog.
#pragma once

#include "framework/presets/UserDataDialog.h"
#include "framework/runtime/ActionEvent.h"
#include "framework/runtime/EditText.h"
#include "framework/runtime/ItemMessage.h"
#include "framework/runtime/ResizeEvent.h"
#include "framework/foundation/StringSetting.h"

#include <memory>

namespace morvaine {

namespace userdatadialog {

// Answers the event with an empty message, so that a click does not end the modal dialog.
inline void ReplyEmpty(const InterfaceEvent& event) { event.Reply(std::make_shared<ItemMessage>(0)); }

}  // namespace userdatadialog

template <typename Database, typename Collection, typename DialogClass, typename View>
bool UserDataDialog<Database, Collection, DialogClass, View>::InsertAttribute::Handle(ActionEvent& event)
{
    UserDataDialog* dialog = FindForEvent(event);
    if (dialog == nullptr || dialog->list_ == nullptr)
        return false;
    userdatadialog::ReplyEmpty(event);
    dialog->OnBeforeChange();
    const Key key = dialog->InsertRecordAt(dialog->list_->Begin(kSelectedOnly));
    const iterator selected = dialog->Refresh(key, iterator());
    // Ready for the new record's name to be typed.
    if (!selected.IsEnd() && dialog->nameEdit_ != nullptr)
        dialog->nameEdit_->SetFocus();
    return true;
}

template <typename Database, typename Collection, typename DialogClass, typename View>
void UserDataDialog<Database, Collection, DialogClass, View>::SetSelectedDeleted(bool deleted)
{
    if (list_ == nullptr)
        return;
    OnBeforeChange();
    const iterator first = list_->Begin(kSelectedOnly);
    // The refill selects the row that comes to stand where the first selected one stood.
    const iterator position = first.IsEnd() ? iterator()
                                            : iterator(new typename iterator::NodeType(list_, first->GetRow()), kAllRows);
    for (iterator row = first; !row.IsEnd(); ++row)
        SetDeletedAt(row, deleted);
    const iterator selected = Refresh(Key(), position);
    if (!selected.IsEnd() && nameEdit_ != nullptr)
        nameEdit_->SetFocus();
}

template <typename Database, typename Collection, typename DialogClass, typename View>
bool UserDataDialog<Database, Collection, DialogClass, View>::DeleteAttribute::Handle(ActionEvent& event)
{
    UserDataDialog* dialog = FindForEvent(event);
    if (dialog == nullptr)
        return false;
    userdatadialog::ReplyEmpty(event);
    dialog->SetSelectedDeleted(true);
    return true;
}

template <typename Database, typename Collection, typename DialogClass, typename View>
bool UserDataDialog<Database, Collection, DialogClass, View>::RestoreAttribute::Handle(ActionEvent& event)
{
    UserDataDialog* dialog = FindForEvent(event);
    if (dialog == nullptr)
        return false;
    userdatadialog::ReplyEmpty(event);
    dialog->SetSelectedDeleted(false);
    return true;
}

template <typename Database, typename Collection, typename DialogClass, typename View>
bool UserDataDialog<Database, Collection, DialogClass, View>::ImportAttribute::Handle(ActionEvent& event)
{
    UserDataDialog* dialog = FindForEvent(event);
    if (dialog == nullptr)
        return false;
    userdatadialog::ReplyEmpty(event);
    dialog->Import();
    return true;
}

template <typename Database, typename Collection, typename DialogClass, typename View>
bool UserDataDialog<Database, Collection, DialogClass, View>::ExportAttribute::Handle(ActionEvent& event)
{
    UserDataDialog* dialog = FindForEvent(event);
    if (dialog == nullptr)
        return false;
    userdatadialog::ReplyEmpty(event);
    dialog->Export();
    return true;
}

template <typename Database, typename Collection, typename DialogClass, typename View>
bool UserDataDialog<Database, Collection, DialogClass, View>::ChangeStatus::Handle(ItemEvent& event)
{
    UserDataDialog* dialog = FindForEvent(event);
    if (dialog == nullptr || dialog->list_ == nullptr)
        return false;
    userdatadialog::ReplyEmpty(event);
    dialog->OnBeforeChange();
    dialog->list_->DeselectAll();
    dialog->Refresh(Key(), iterator());
    return true;
}

template <typename Database, typename Collection, typename DialogClass, typename View>
bool UserDataDialog<Database, Collection, DialogClass, View>::ChangeSelection::Handle(ItemEvent& event)
{
    UserDataDialog* dialog = FindForEvent(event);
    if (dialog == nullptr)
        return false;
    userdatadialog::ReplyEmpty(event);
    dialog->UpdateButtons();
    return true;
}

template <typename Database, typename Collection, typename DialogClass, typename View>
bool UserDataDialog<Database, Collection, DialogClass, View>::EditName::Edit(UserDataDialog& dialog,
                                                                             const Entry& entry, iterator& row)
{
    if (dialog.nameEdit_ == nullptr || dialog.list_ == nullptr)
        return false;
    String name = dialog.nameEdit_->GetText();
    const bool accepted = dialog.ValidateName(entry.key, name, false);
    if (accepted) {
        entry.record->SetName(name);
        dialog.OnBeforeChange();
        row = dialog.Refresh(entry.key, row);
    }
    // The cell shows the name the record has now, the new one or the one it kept.
    const StringSetting value(entry.record->GetName());
    iterator first = dialog.list_->Begin(kSelectedOnly);
    if (!first.IsEnd())
        first->SetValue(&value, dialog.GetNameColumn());
    if (!accepted)
        dialog.nameEdit_->SetText(entry.record->GetName());
    return accepted;
}

template <typename Database, typename Collection, typename DialogClass, typename View>
bool UserDataDialog<Database, Collection, DialogClass, View>::ResizeDialog::Handle(ResizeEvent& event)
{
    UserDataDialog* dialog = FindForEvent(event);
    if (dialog == nullptr)
        return false;
    if (event.GetState() == 2) {
        dialog->Redraw();
        return false;
    }
    if (event.GetState() != 1 || (event.GetHorizontalChange() == 0 && event.GetVerticalChange() == 0))
        return false;
    dialog->LayoutControls(event.GetHorizontalChange(), event.GetVerticalChange());
    return true;
}

}  // namespace morvaine
