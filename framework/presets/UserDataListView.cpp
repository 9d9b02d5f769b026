/*
 * Shows a database's records as rows of a list box and divides the box's width among its columns.
 * A fill empties the list, lets the flat control choose the records and the selection, and gets
 * its rows back through AddRow. Size changes pass through the list control first and then lay out
 * the columns, so that attached controls follow their columns' widths.
 */
#include "framework/presets/UserDataListView.h"

#include "framework/presets/PresetDatabase.h"
#include "framework/runtime/ListColumnStyle.h"
#include "framework/runtime/TextStyle.h"
#include "framework/foundation/StringSetting.h"

#include <algorithm>

namespace morvaine {

template <typename Database>
UserDataListView<Database>::UserDataListView(const ControlVuve& link, uint16_t nameColumn, uint16_t columnCount)
    : ListControl(link, 0, static_cast<int16_t>(columnCount), ListColumnStyle(40, 0)), nameColumn_(nameColumn)
{
    // A count of 0 is divided as 1 to avoid a division by zero; four columns get 0.25 each.
    const double ratio = 1.0 / (columnCount < 1 ? 1 : columnCount);
    columns_.resize(columnCount, Column{nullptr, ratio, 0});
}

template <typename Database>
UserDataListView<Database>::~UserDataListView() = default;

template <typename Database>
void UserDataListView<Database>::Fill(iterator& selected, Database& database, const Key& key,
                                      const iterator& position)
{
    EnableDraw(false);
    // The inherited fill only appends, so the old rows must go first, while the columns stay.
    SetDimensions(0, static_cast<uint16_t>(columns_.size()));
    UserDataFlatControl<Database, ListControl>::Fill(selected, database, key, position);
    // This may store a placeholder in the database, but after the rows were made, so this fill
    // does not show it. A key whose row was added is reported a second time here. When its record
    // was filtered out, selected may be the end or another record's row, so an override must not
    // assume that they match.
    if (auto record = database.GetRecord(key, true); record != nullptr)
        OnRowAdded(Entry{key, record}, selected);
    EnableDraw(true);
}

template <typename Database>
void UserDataListView<Database>::AddRow(iterator& row, const Entry& entry, const String* text)
{
    // Every early return leaves the end here, by which Fill knows that no row was added.
    row = End();
    if (entry.record == nullptr)
        return;
    if (!AppendRows(1) || GetRows() == 0)
        return;
    row = ReverseBegin(kAllRows);
    const StringSetting value(text != nullptr ? *text : entry.record->GetDisplayName());
    row->SetValue(&value, nameColumn_);
    // The count already includes the new row, so numbers start at 1: the third row gets 3.
    row->SetUserData(static_cast<intptr_t>(GetRows()));
    TextStyle style;
    if (this->GetRowStyle(entry, style))
        row->SetStyle(style, 0);
    OnRowAdded(entry, row);
}

template <typename Database>
void UserDataListView<Database>::AttachColumnControl(DialogControl* control)
{
    if (control != nullptr && nameColumn_ < columns_.size())
        columns_[nameColumn_].control = control;
    for (size_t column = 0; column < columns_.size(); ++column) {
        if (columns_[column].control != nullptr)
            SetColumnControl(columns_[column].control, static_cast<uint16_t>(column));
    }
}

template <typename Database>
void UserDataListView<Database>::OnRowAdded(const Entry&, const iterator&)
{
}

template <typename Database>
void UserDataListView<Database>::GrowBy(const PanelPoint& growth, uint16_t index)
{
    // The list must have its new size first, since the shares are worked out from its current
    // width.
    ListControl::GrowBy(growth, index);
    ShareColumnWidths();
}

template <typename Database>
void UserDataListView<Database>::MoveGrowBy(const PanelPoint& growth, const PanelPoint& offset, uint16_t index)
{
    ListControl::MoveGrowBy(growth, offset, index);
    ShareColumnWidths();
}

template <typename Database>
void UserDataListView<Database>::SetColumnShare(uint16_t column, double ratio, uint16_t fixedWidth)
{
    // The new share shows at the next layout; a column out of range is ignored.
    if (column < columns_.size()) {
        columns_[column].ratio = ratio;
        columns_[column].fixedWidth = fixedWidth;
    }
}

template <typename Database>
void UserDataListView<Database>::ShareColumnWidths()
{
    EnableDraw(false);
    const auto count = static_cast<int32_t>(columns_.size());
    // A width of 326 with three columns leaves 326 - 26 - 12 = 288. If one is fixed at 88, 200
    // remain, and two ratios of 0.5 get 100 each.
    const int32_t space = GetWidth(0) - kListFrame - kColumnGap * count;
    int32_t fixed = 0;
    for (const Column& column : columns_) {
        if (!column.IsProportional())
            fixed += column.fixedWidth;
    }
    const int32_t flexible = std::max(0, space - fixed);
    int32_t left = space;
    for (int32_t index = 0; index < count; ++index) {
        Column& column = columns_[static_cast<size_t>(index)];
        // Fixed columns keep their width even when space runs out; proportional ones are capped by
        // what is left, in case the ratios add up to more than 1.
        int32_t width = column.fixedWidth;
        // What is left runs below 0 once fixed columns take more than the list's width; a proportional
        // column then gets no width, never a negative one.
        if (column.IsProportional())
            width = std::max(0, std::min(static_cast<int32_t>(column.ratio * flexible), left));
        SetColumnStyle(ListColumnStyle(static_cast<int16_t>(width), 0), static_cast<int16_t>(index));
        if (column.control != nullptr)
            column.control->SetWidth(static_cast<uint16_t>(std::max(0, width)), 0);
        left -= width;
    }
    SetColumnGap(kColumnGap);
    EnableDraw(true);
}

template class UserDataListView<PresetDatabase>;

}  // namespace morvaine
