// The user-data dialog over a UserDataListView. Included by the file that instantiates the dialog.
#pragma once

#include "framework/presets/UserDataListDialog.h"
#include "framework/presets/UserDataStatusFilter.h"
#include "framework/runtime/ControlVuve.h"
#include "framework/runtime/EditText.h"
#include "framework/runtime/ListColumnStyle.h"

#include <algorithm>
#include <memory>

namespace morvaine {

template <typename Database, typename Collection, typename DialogClass>
UserDataListDialog<Database, Collection, DialogClass>::UserDataListDialog(uint16_t resourceId,
                                                                          const String& recordName,
                                                                          int32_t nameColumn, int32_t columnCount)
    : Base(resourceId, recordName),
      nameColumn_(0),
      columnCount_(static_cast<uint16_t>(std::max(columnCount, 1))),
      listItem_(static_cast<uint16_t>(kFirstColumnItem + std::max(columnCount, 0)))
{
    nameColumn_ = static_cast<uint16_t>(std::clamp(nameColumn, 0, static_cast<int32_t>(columnCount_) - 1));
    this->SetNameEditItem(static_cast<uint16_t>(kFirstColumnItem + std::max(nameColumn, 0)));
}

template <typename Database, typename Collection, typename DialogClass>
UserDataListDialog<Database, Collection, DialogClass>::~UserDataListDialog() = default;

template <typename Database, typename Collection, typename DialogClass>
void UserDataListDialog<Database, Collection, DialogClass>::CreateControls()
{
    // The dialog owns the list, as its other controls.
    if (this->GetListView() == nullptr)
        this->SetListView(new UserDataListView<Database>(ControlVuve(listItem_, this), nameColumn_, columnCount_));
    Base::CreateControls();
}

template <typename Database, typename Collection, typename DialogClass>
void UserDataListDialog<Database, Collection, DialogClass>::AttachStatusFilter(UserDataStatusMenu& menu)
{
    if (auto* list = this->GetListView())
        list->AddFilter(std::make_shared<UserDataStatusFilter<Database>>(&menu, 0));
}

template <typename Database, typename Collection, typename DialogClass>
void UserDataListDialog<Database, Collection, DialogClass>::InitialiseStatus()
{
    Base::InitialiseStatus();
    if (auto* list = this->GetListView())
        list->AttachColumnControl(this->GetNameEdit());
}

template <typename Database, typename Collection, typename DialogClass>
void UserDataListDialog<Database, Collection, DialogClass>::LayoutControls(int16_t dx, int16_t dy)
{
    Base::LayoutControls(dx, dy);
    FitNameEdit();
}

template <typename Database, typename Collection, typename DialogClass>
void UserDataListDialog<Database, Collection, DialogClass>::FitNameEdit()
{
    auto* list = this->GetListView();
    EditText* edit = this->GetNameEdit();
    if (list == nullptr || edit == nullptr || nameColumn_ >= list->GetColumns())
        return;
    const ListColumnStyle* style = list->GetColumnStyle(static_cast<int16_t>(nameColumn_));
    edit->SetWidth(static_cast<uint16_t>(std::max(0, style->GetEnd() - style->GetStart())), 0);
}

template <typename Database, typename Collection, typename DialogClass>
void UserDataListDialog<Database, Collection, DialogClass>::LayoutColumns()
{
    if (auto* list = this->GetListView())
        list->ShareColumnWidths();
}

template <typename Database, typename Collection, typename DialogClass>
auto UserDataListDialog<Database, Collection, DialogClass>::FillList(const Key& key, const iterator& position)
    -> iterator
{
    auto* list = this->GetListView();
    Database* database = this->GetDatabase();
    if (list == nullptr)
        return iterator();
    iterator selected = list->End();
    if (database != nullptr)
        list->Fill(selected, *database, key, position);
    else
        list->SetDimensions(0, columnCount_);
    return selected;
}

}  // namespace morvaine
