// The user-data dialog whose records are shown in a UserDataListView: it makes the list on its item,
// filters it by the status pop-up, puts the name edit field on the list's name column and keeps that
// field as wide as the column.
#pragma once

#include "framework/presets/UserDataDialog.h"
#include "framework/presets/UserDataListView.h"

#include <cstdint>

namespace morvaine {

template <typename Database, typename Collection, typename DialogClass>
class UserDataListDialog : public UserDataDialog<Database, Collection, DialogClass, UserDataListView<Database>> {
public:
    using Base = UserDataDialog<Database, Collection, DialogClass, UserDataListView<Database>>;
    using Key = typename Base::Key;
    using iterator = typename Base::iterator;

    // The first item of the name edit field and the list: the name edit is this item plus the name
    // column, the list this item plus the column count.
    static constexpr uint16_t kFirstColumnItem = 11;

    // columnCount is at least 1; nameColumn is clamped to the columns.
    UserDataListDialog(uint16_t resourceId, const String& recordName, int32_t nameColumn, int32_t columnCount);
    ~UserDataListDialog() override;

    // Makes the list (unless there is one) before the other controls.
    void CreateControls() override;
    void AttachStatusFilter(UserDataStatusMenu& menu) override;
    // Also puts the name edit field on the list's name column.
    void InitialiseStatus() override;
    // Also sets the name edit field to the width of the name column.
    void LayoutControls(int16_t dx, int16_t dy) override;
    void LayoutColumns() override;
    uint16_t GetNameColumn() const override { return nameColumn_; }
    iterator FillList(const Key& key, const iterator& position) override;
    virtual void SetListItem(uint16_t item) { listItem_ = item; }

    uint16_t GetColumnCount() const { return columnCount_; }
    uint16_t GetListItem() const { return listItem_; }

protected:
    // The name edit field takes the name column's width.
    void FitNameEdit();

private:
    uint16_t nameColumn_;
    uint16_t columnCount_;
    uint16_t listItem_;
};

}  // namespace morvaine
