// The list control that shows the records of a user database: a flat user-data list that is also the
// dialog's list box. The record's text goes into the name column; the columns share the list's width,
// proportional columns by their ratios of what the fixed ones leave, and each column's attached control
// (the name edit of the user-data dialogs) takes its column's width. The columns are laid out again after
// every size change of the list.
#pragma once

#include "framework/presets/UserDataFlatControl.h"
#include "framework/runtime/ListControl.h"

#include <cstdint>
#include <vector>

namespace morvaine {

template <typename Database>
class UserDataListView : public UserDataFlatControl<Database, ListControl>, public ListControl {
public:
    using Entry = typename Database::Entry;
    using Key = typename Database::KeyType;
    using iterator = ListControl::iterator;
    using const_iterator = ListControl::const_iterator;

    // What the list's edge and scroll bar take of its width, and the gap after each column.
    static constexpr int32_t kListFrame = 26;
    static constexpr uint16_t kColumnGap = 4;
    // Below this a ratio counts as none: the column has a fixed width.
    static constexpr double kLeastRatio = 1e-5;

    // One column: the control shown on it (not owned), its share of the width, and the width of a
    // column without share.
    struct Column {
        DialogControl* control = nullptr;
        double ratio = 0.0;
        uint16_t fixedWidth = 0;

        bool IsProportional() const { return ratio > kLeastRatio || ratio < -kLeastRatio; }
    };

    // A list of the link's item without rows, with columnCount columns of equal shares.
    UserDataListView(const ControlVuve& link, uint16_t nameColumn, uint16_t columnCount);
    UserDataListView(const UserDataListView& other) = default;
    ~UserDataListView() override;

    // ---- The user-data list ----
    const_iterator Begin(int32_t mode) const override { return ListControl::Begin(mode); }
    iterator Begin(int32_t mode) override { return ListControl::Begin(mode); }
    const_iterator End() const override { return ListControl::End(); }
    iterator End() override { return ListControl::End(); }
    const_iterator ReverseBegin(int32_t mode) const override { return ListControl::ReverseBegin(mode); }
    iterator ReverseBegin(int32_t mode) override { return ListControl::ReverseBegin(mode); }
    // Empties the list and fills it without drawing in between. The database is asked for the key's
    // record with a placeholder made for a key it lacks (see UserDatabase::GetRecord).
    void Fill(iterator& selected, Database& database, const Key& key, const iterator& position) override;
    uint16_t GetRowCount() const override { return GetRows(); }
    void AddRow(iterator& row, const Entry& entry, const String* text) override;
    // The control becomes the name column's (null: the name column keeps its own); every column that
    // has a control shows it on its tab field.
    virtual void AttachColumnControl(DialogControl* control);
    // Called for every row added and for the record a fill selects; nothing here.
    virtual void OnRowAdded(const Entry& entry, const iterator& row);

    // ---- The list control ----
    UserDataListView* Clone() const override { return new UserDataListView(*this); }
    void GrowBy(const PanelPoint& growth, uint16_t index) override;
    void MoveGrowBy(const PanelPoint& growth, const PanelPoint& offset, uint16_t index) override;

    // Shares the list's width out among the columns and sets the gaps.
    void ShareColumnWidths();
    uint16_t GetNameColumn() const { return nameColumn_; }
    const std::vector<Column>& GetColumnShares() const { return columns_; }
    // Sets a column's share (a ratio of 0 makes it a column of the fixed width).
    void SetColumnShare(uint16_t column, double ratio, uint16_t fixedWidth);

private:
    uint16_t nameColumn_;
    std::vector<Column> columns_;
};

}  // namespace morvaine
