/*
 * Drives a host list whose cells are tab fields and lays dialog controls over one row, the edit
 * row, so that its cells can be edited in place. Cell texts live in the host; a column with a
 * control also keeps typed values in its proxy, while the edit row's current values are in the
 * controls. MoveEditRow carries values between these places and is called by Publish, SetSelected
 * and DeleteRows. Changes of the row or column count must keep the base's counts, the proxies, the
 * column styles and the host's list in step, so they go through the insert and delete methods
 * here.
 */
#include "framework/runtime/ListControl.h"

#include "framework/runtime/ActionEvent.h"
#include "framework/runtime/Image.h"
#include "framework/runtime/InterfaceEvent.h"
#include "framework/runtime/TextStyle.h"
#include "framework/foundation/StringSetting.h"
#include "host/dg/ListBox.h"

#include <algorithm>
#include <stdexcept>
#include <vector>

namespace morvaine {
namespace {

// The host's list calls take signed 16-bit numbers. The bits stay the same, so 65535 becomes -1
// and 40000 becomes -25536; the insert and delete methods rely on this to treat such positions as
// lying before the first row.
int16_t Signed(uint16_t value) { return static_cast<int16_t>(value); }

// Whether the header of count items has the column. Columns are compared unsigned: in 16 signed bits
// the columns from 32768 on would read as negative and pass.
bool HasHeaderItem(int16_t count, uint16_t column) { return count > 0 && column < static_cast<uint16_t>(count); }

// Host list items and tab fields count from 1.
int16_t HostIndex(uint16_t index) { return static_cast<int16_t>(index + 1); }

// The host's setters of a list item's text or background colour, which take 16-bit components.
using HostRowColourSetter = void (*)(int16_t dialogId, int16_t item, int16_t listItem, uint16_t red,
                                     uint16_t green, uint16_t blue);

// The setter is passed in because the text and background colours differ only in the host function
// called; the caller must have checked the row.
void SetHostRowColour(HostRowColourSetter set, int16_t dialogId, int16_t item, int16_t listItem,
                      const Colour& colour)
{
    uint16_t red = 0;
    uint16_t green = 0;
    uint16_t blue = 0;
    colour.GetComponents16(red, green, blue);
    set(dialogId, item, listItem, red, green, blue);
}

// Columns inserted into existing proxies keep room for this many rows.
constexpr uint16_t kReservedRows = 50;

// Throws unless the column lies in 0 to count - 1, so a count of 0 refuses each column.
// GetColumnStyle depends on this before it indexes the styles.
void CheckColumn(int16_t column, uint32_t count)
{
    if (column < 0 || static_cast<uint32_t>(column) >= count)
        throw std::out_of_range("invalid vector<T> subscript");
}

}  // namespace

// ---- Drawing ------------------------------------------------------------------------------------------

class ListControl::DrawPause {
public:
    // Drawing stays off for the lifetime of the object, so a scope that changes many items redraws
    // once at its end, also when it is left by an early return as in DeleteRows.
    explicit DrawPause(ListControl& list) : list_(list) { list_.EnableDraw(false); }
    DrawPause(const DrawPause&) = delete;
    DrawPause& operator=(const DrawPause&) = delete;
    ~DrawPause()
    {
        // Drawing is enabled before the redraw is asked for, so that the request does not meet a
        // list whose drawing is still off. The base's Redraw is named because the list's own
        // Redraw(0) would redraw the first row only.
        list_.EnableDraw(true);
        list_.DialogControl::Redraw(0);
    }

private:
    ListControl& list_;
};

// ---- ProxyList ----------------------------------------------------------------------------------------

ListControl::ProxyList::ProxyList(uint16_t columns, uint16_t rows)
{
    reserve(columns);
    for (uint16_t column = 0; column < columns; ++column)
        push_back(new FieldProxy(rows));
}

ListControl::ProxyList::~ProxyList() = default;

void ListControl::ProxyList::DeleteRows(uint16_t position, uint16_t count)
{
    for (FieldProxy* proxy : *this)
        if (proxy != nullptr)
            proxy->DeleteRows(position, count);
}

void ListControl::ProxyList::InsertRows(uint16_t position, uint16_t count)
{
    for (FieldProxy* proxy : *this)
        if (proxy != nullptr)
            proxy->InsertRows(position, count);
}

void ListControl::ProxyList::InsertColumns(uint16_t position, uint16_t count)
{
    // A position past the end means the end. The iterator is made anew from begin() on each pass,
    // because an insertion may move the storage and leave an older iterator dangling.
    const auto at = std::min<uint32_t>(position, size());
    for (uint16_t i = 0; i < count; ++i)
        insert(begin() + at, new FieldProxy(kReservedRows));
}

void ListControl::ProxyList::DeleteColumns(uint16_t position, uint16_t count)
{
    if (position >= size())
        return;
    // The sum is made in 32 bits so that a large position and count cannot wrap. With 4 columns,
    // position 2 and count 5, the end is min(4, 7) = 4 and columns 2 and 3 go.
    const uint32_t end = std::min<uint32_t>(size(), uint32_t{position} + count);
    erase(begin() + position, begin() + end);
}

// ---- Making and copying -------------------------------------------------------------------------------

ListControl::ListControl(const ControlVuve& link, int16_t rows, int16_t columns, const ListColumnStyle& style)
    : DialogControl(link, 0, 0)
{
    // The columns are made with the given style rather than made with the default one and given the
    // style afterwards, so that the one layout the host receives is the list's.
    SetDimensions(static_cast<uint16_t>(std::max<int16_t>(rows, 0)), 0);
    // SetDimensions was given 0 columns, so the list has none yet; a zero or negative count leaves
    // it that way.
    if (columns > 0)
        InsertColumns(0, style, static_cast<uint16_t>(columns));
}

// The copy gets a ProxyList of its own, or none if the other list has none. hostList_ and
// clickPosition_ are not taken over and start with their defaults.
ListControl::ListControl(const ListControl& other)
    : DialogControl(other),
      columnStyles_(other.columnStyles_),
      proxies_(other.proxies_ != nullptr ? std::make_unique<ProxyList>(*other.proxies_) : nullptr),
      editRow_(other.editRow_),
      columnGap_(other.columnGap_),
      proxiesEnabled_(other.proxiesEnabled_)
{
}

ListControl::~ListControl()
{
    columnStyles_.DeleteAll();
    proxies_.reset();
    hostList_.reset();
}

ListControl* ListControl::Clone() const { return new ListControl(*this); }

void ListControl::CreateHostItem(const DG::Panel& panel)
{
    hostList_ = std::make_shared<DG::MultiSelListBox>(panel, ItemId());
}

void ListControl::ReleaseHostItem() { hostList_.reset(); }

int16_t ListControl::DialogId() const { return Signed(GetDialogId()); }

int16_t ListControl::ItemId() const { return Signed(GetItemId(0)); }

bool ListControl::IsValidRow(uint16_t row) const { return IsValidCell(Signed(row), 0); }

// ---- Messages -----------------------------------------------------------------------------------------

bool ListControl::Publish(Event& event)
{
    // The list is brought up to date before its subscribers hear of the message: they may close the
    // dialog and delete the list, and they see the edit row the message leads to.
    if (auto* action = dynamic_cast<ActionEvent*>(&event); action != nullptr && action->GetMessageData() != nullptr) {
        const auto* click = static_cast<const DGListClickMsgData*>(action->GetMessageData());
        clickPosition_ = PanelPoint(click->h, click->v);
    }
    auto* message = dynamic_cast<InterfaceEvent*>(&event);
    if (proxies_ != nullptr && message != nullptr) {
        if (message->GetMessageCode() == kDGMsgInit) {
            // The dialog opens: no row is being edited, and the column controls wait hidden until one
            // is.
            editRow_ = kNoRow;
            // GetColumnControl answers null while the proxies are disabled, and the controls would
            // then stay visible. The proxies are therefore enabled for this loop and set back to
            // their former state after it.
            const bool enabled = proxiesEnabled_;
            proxiesEnabled_ = true;
            for (uint16_t column = 0; column < proxies_->size(); ++column)
                if (DialogControl* control = GetColumnControl(column); control != nullptr)
                    control->Show(false, 0);
            proxiesEnabled_ = enabled;
        } else if (message->GetMessageCode() == kDGMsgItemChange && message->GetMessageData() == nullptr) {
            // The first selected row becomes the edit row. With nothing selected, or no rows at
            // all, FindSelected answers kNoRow and the editing ends, with the controls' values
            // stored first.
            MoveEditRow(FindSelected(0));
            DialogControl::Redraw(0);
        }
    }
    return DialogControl::Publish(event);
}

// ---- Selection ----------------------------------------------------------------------------------------

uint16_t ListControl::FindSelected(uint16_t start) const
{
    if (!IsValidRow(start))
        return kNoRow;
    // The host answers a number counted from 1, or 0 for none. Subtracting 1 turns 0 into 65535 in
    // 16 unsigned bits, which the next test rejects along with a row before the start.
    const auto found = static_cast<uint16_t>(DGListGetSelected(DialogId(), ItemId(), HostIndex(start)) - 1);
    if (found == kNoRow || found < start)
        return kNoRow;
    return found;
}

bool ListControl::IsSelected(uint16_t row, uint16_t column) const
{
    if (!IsValidCell(Signed(row), Signed(column)))
        return false;
    // The host searches from the given row on, so the row is selected exactly when it is itself
    // the first hit. With rows 2 and 5 selected, asking about row 3 finds 5 and answers false. The
    // column only has to be valid.
    return static_cast<uint16_t>(DGListGetSelected(DialogId(), ItemId(), HostIndex(row)) - 1) == row;
}

void ListControl::SetSelected(bool selected, uint16_t row)
{
    if (!IsValidRow(row))
        return;
    if (selected)
        DGListSelectItem(DialogId(), ItemId(), HostIndex(row));
    else
        DGListDeselectItem(DialogId(), ItemId(), HostIndex(row));
    // Deselecting ends the editing whichever row was being edited, not just when it was this one.
    // Either way MoveEditRow first stores what the controls hold.
    MoveEditRow(selected ? row : kNoRow);
}

// Item 0 addresses all items at once, as it does in DeselectAll. Neither call moves the edit row,
// unlike SetSelected.
void ListControl::SelectAll() { DGListSelectItem(DialogId(), ItemId(), 0); }

void ListControl::DeselectAll() { DGListDeselectItem(DialogId(), ItemId(), 0); }

// ---- Values and cells ---------------------------------------------------------------------------------

Setting* ListControl::GetValue(uint16_t row, uint16_t column) const
{
    // The value comes from one of three places: the cell's text when the column has no control,
    // the control itself for the edit row, and the proxy's kept value for other rows. A cell with
    // only a text has it converted to the control's kind of value.
    if (!IsValidCell(Signed(row), Signed(column)))
        return nullptr;
    DialogControl* control = GetColumnControl(column);
    if (control == nullptr)
        return new StringSetting(GetCellText(row, column));
    FieldProxy* proxy = GetFieldProxy(column);
    // What the proxy keeps for the edit row can be older than what the user has typed since, so
    // that row is read from the control instead.
    if (row != editRow_) {
        if (const Setting* kept = proxy->GetCell(row); kept != nullptr)
            return kept->Clone();
    } else if (Setting* live = control->GetValue(0, 0); live != nullptr) {
        return live;
    }
    Setting* value = ConvertText(*control, GetCellText(row, column));
    // The proxy keeps a clone because the value itself goes to the caller. The next call for this
    // cell finds the clone and need not convert the text again.
    if (value != nullptr)
        proxy->SetCell(row, value->Clone());
    return value;
}

// The control is only read, for the kind of its value: a copy of it would address the same dialog item,
// and giving the copy the text would overwrite what the user is editing in the edit row.
Setting* ListControl::ConvertText(const DialogControl& control, const String& text)
{
    Setting* value = control.GetValue(0, 0);
    if (value == nullptr)
        return nullptr;
    value->Clear();
    value->SetText(text);
    return value;
}

void ListControl::SetValue(const Setting* value, uint16_t row, uint16_t column)
{
    if (value == nullptr || !IsValidCell(Signed(row), Signed(column)))
        return;
    if (FieldProxy* proxy = GetFieldProxy(column); proxy != nullptr) {
        // A clone is stored, since the value passed in stays with the caller.
        proxy->SetCell(row, value->Clone());
        // Only the edit row's value lives in the control; any other row's stays with the list until the
        // row is edited.
        if (row == editRow_ && proxy->GetControl() != nullptr)
            proxy->GetControl()->SetValue(value, 0, 0);
    }
    // The host's text is written for columns with and without a control, so the cell shows the new
    // value even when no control lies over it.
    String text;
    value->GetText(text);
    SetCellText(text, row, column);
}

String ListControl::GetText(uint16_t row, uint16_t column) const
{
    if (DialogControl* control = GetColumnControl(column); control != nullptr)
        return control->GetText(row, column);
    return String();
}

void ListControl::SetText(const String& text, uint16_t row, uint16_t column)
{
    if (DialogControl* control = GetColumnControl(column); control != nullptr)
        control->SetText(text, row, column);
    SetCellText(text, row, column);
}

String ListControl::GetCellText(uint16_t row, uint16_t column) const
{
    return String(DGListGetTabItemText(DialogId(), ItemId(), HostIndex(row), HostIndex(column)));
}

void ListControl::SetCellText(const String& text, uint16_t row, uint16_t column)
{
    DGListSetTabItemText(DialogId(), ItemId(), HostIndex(row), HostIndex(column), text.ToUniString());
}

Image ListControl::GetImage(uint16_t row, uint16_t column) const
{
    if (!IsValidRow(row))
        return Image();
    if (DialogControl* control = GetColumnControl(column); control != nullptr)
        return control->GetImage(row, column);
    return Image(DGListGetTabItemIcon(DialogId(), ItemId(), HostIndex(row), HostIndex(column)));
}

void ListControl::SetImage(const Image& image, uint16_t row, uint16_t column)
{
    // An empty image is ignored, so passing one leaves the cell's present icon in place.
    if (!IsValidRow(row) || image.IsEmpty())
        return;
    DGListSetTabItemIcon(DialogId(), ItemId(), HostIndex(row), HostIndex(column), image.ToDGIcon());
}

void ListControl::Redraw(uint16_t row)
{
    // A real row is redrawn alone; kNoRow goes to the base.
    if (row < kNoRow)
        DGListRedrawItem(DialogId(), ItemId(), HostIndex(row));
    else
        DialogControl::Redraw(row);
}

// ---- Row attributes -----------------------------------------------------------------------------------

Colour ListControl::GetRowColor(uint16_t row) const
{
    if (!IsValidRow(row))
        return Colour();
    uint16_t red = 0;
    uint16_t green = 0;
    uint16_t blue = 0;
    DGListGetItemColor(DialogId(), ItemId(), HostIndex(row), &red, &green, &blue);
    return Colour(red, green, blue);
}

void ListControl::SetRowColor(const Colour& colour, uint16_t row)
{
    if (IsValidRow(row))
        SetHostRowColour(DGListSetItemColor, DialogId(), ItemId(), HostIndex(row), colour);
}

void ListControl::SetRowBackgroundColor(const Colour& colour, uint16_t row)
{
    if (IsValidRow(row))
        SetHostRowColour(DGListSetItemBackgroundColor, DialogId(), ItemId(), HostIndex(row), colour);
}

// The status calls take the cell's tab field in the place where the other list calls take the list's
// item; the host finds the list from the dialog.
int32_t ListControl::GetItemStatus(uint16_t row, uint16_t column) const
{
    if (!IsValidRow(row))
        return 0;
    return DGListGetItemStatus(DialogId(), HostIndex(column), HostIndex(row));
}

void ListControl::SetItemStatus(int32_t status, uint16_t row, uint16_t column)
{
    if (IsValidRow(row))
        DGListSetItemStatus(DialogId(), HostIndex(column), HostIndex(row), status);
}

void ListControl::SetStyle(const TextStyle& style, uint16_t row, uint16_t)
{
    if (!IsValidRow(row))
        return;
    // Both calls address the whole row. The column parameter is unnamed and has no effect, so
    // styling one cell changes the text style and colour of its neighbours too.
    DGListSetItemStyle(DialogId(), ItemId(), HostIndex(row), style.GetItemStyleCode());
    SetRowColor(style.GetColour(), row);
}

DGUserData ListControl::GetUserData(uint16_t row) const
{
    if (!IsValidRow(row))
        return 0;
    return DGListGetItemUserData(DialogId(), ItemId(), HostIndex(row));
}

void ListControl::SetUserData(DGUserData value, uint16_t row)
{
    if (IsValidRow(row))
        DGListSetItemUserData(DialogId(), ItemId(), HostIndex(row), value);
}

// ---- Scrolling, drawing and finding -------------------------------------------------------------------

int16_t ListControl::GetHScrollPosition() const { return DGListGetHScrollPosition(DialogId(), ItemId()); }

int16_t ListControl::GetScrollPosition() const { return DGListGetScrollPosition(DialogId(), ItemId()); }

void ListControl::SetHScrollPosition(uint16_t position)
{
    DGListSetHScrollPosition(DialogId(), ItemId(), Signed(position));
}

void ListControl::SetScrollPosition(uint16_t position)
{
    DGListSetScrollPosition(DialogId(), ItemId(), Signed(position));
}

void ListControl::EnableDraw(bool enable)
{
    if (enable)
        DGListEnableDraw(DialogId(), ItemId());
    else
        DGListDisableDraw(DialogId(), ItemId());
}

PanelPoint ListControl::GetClickPosition() const { return clickPosition_; }

uint16_t ListControl::FindColumnAt(const PanelPoint& point, bool relative) const
{
    // Both finders turn a point in the dialog's co-ordinates into one counted from the list's
    // corner; a relative point already is one. The 32-bit type keeps the subtraction from
    // overflowing 16 bits.
    int32_t h = point.h;
    if (!relative)
        h -= GetPosition(0).h;
    // Both edges belong to a column and the first match wins. With columns 0 to 40 and 40 to 80, h
    // = 40 gives column 0; a point in the gap between two columns gives kNoColumn.
    for (uint16_t column = 0; column < columnStyles_.size(); ++column) {
        const ListColumnStyle* style = columnStyles_[column];
        if (style != nullptr && style->GetStart() <= h && h <= style->GetEnd())
            return column;
    }
    return kNoColumn;
}

uint16_t ListControl::FindRowAt(const PanelPoint& point, bool relative) const
{
    int32_t v = point.v;
    if (!relative)
        v -= GetPosition(0).v;
    const int32_t itemHeight = GetItemHeight();
    const int32_t headerHeight = GetHeaderHeight();
    // A height of 0 would make the division below fail, and a point above the header's lower edge
    // lies on no row.
    if (itemHeight <= 0 || v < headerHeight)
        return kNoRow;
    // Both ends of a row belong to it, so a boundary belongs to the row above, the first to hold it.
    const int32_t offset = v - headerHeight;
    // With a header of 20 and rows of 16, v = 36 gives offset 16 and row 1, which the boundary
    // rule lowers to row 0; v = 37 gives row 1. Offset 0 stays in row 0.
    int32_t row = offset / itemHeight;
    if (row > 0 && offset % itemHeight == 0)
        --row;
    return row < GetRows() ? static_cast<uint16_t>(row) : kNoRow;
}

// ---- Rows ---------------------------------------------------------------------------------------------

bool ListControl::AppendRows(uint16_t count) { return InsertRows(kNoRow, Signed(count)); }

bool ListControl::InsertRows(uint16_t position, int16_t count)
{
    const int32_t rows = GetRows();
    // kNoRow means the end. A position before the first row loses the part of the count that lies
    // before it: -2 with count 5 inserts 3 rows at 0. A position past the end adds the rows in
    // between: with 3 rows, position 5 and count 2 insert 4 rows at 3.
    int32_t at = position == kNoRow ? rows : Signed(position);
    int32_t added = count;
    if (at < 0) {
        added += at;
        at = 0;
    } else if (at > rows) {
        added += at - rows;
        at = rows;
    }
    // Nothing left to insert counts as success. Only too many rows give false, and that is decided
    // before anything has been changed.
    if (added < 1)
        return true;
    // The rows between the end and a position past it count too.
    if (rows + added > kMaxRows)
        return false;
    const auto first = static_cast<uint16_t>(at);
    const auto number = static_cast<uint16_t>(added);
    if (proxies_ != nullptr)
        proxies_->InsertRows(first, number);
    // The edited row keeps its values when rows come before it.
    if (editRow_ != kNoRow && editRow_ >= first)
        editRow_ = static_cast<uint16_t>(editRow_ + number);
    DialogControl::SetDimensions(static_cast<uint16_t>(rows + added), GetColumns());
    DrawPause pause(*this);
    // -1 makes the host append. Otherwise each new item is inserted at the same place and pushes
    // the earlier ones down, which is harmless because they are all blank.
    const int16_t hostPosition = at == rows ? int16_t{-1} : HostIndex(first);
    for (int32_t i = 0; i < added; ++i)
        DGListInsertItem(DialogId(), ItemId(), hostPosition);
    return true;
}

bool ListControl::DeleteRows(uint16_t position, int16_t count)
{
    const int32_t rows = GetRows();
    // kNoRow means the last row. A start before the first row shortens the count, so -1 with count
    // 3 deletes rows 0 and 1, and a block reaching past the end is cut there.
    int32_t at = position == kNoRow ? rows - 1 : Signed(position);
    int32_t removed = count;
    if (at >= rows)
        return true;
    if (at < 0) {
        removed += at;
        at = 0;
    }
    removed = std::min(removed, rows - at);
    if (removed < 1)
        return true;
    const auto first = static_cast<uint16_t>(at);
    const auto number = static_cast<uint16_t>(removed);
    const bool all = removed == rows;

    // The edit row: a row after the block keeps its values under its new number; a row in the block
    // hands the editing to the row after it (or before it, at the end).
    if (all) {
        editRow_ = kNoRow;
    } else if (editRow_ != kNoRow && editRow_ >= first + number) {
        editRow_ = static_cast<uint16_t>(editRow_ - number);
    } else if (editRow_ != kNoRow && editRow_ >= first) {
        // With 10 rows and rows 2 to 4 deleted, edit row 3 hands over to row 5, which is then
        // renumbered 5 - 3 = 2. With rows 8 and 9 deleted, it hands over to row 7, whose number
        // does not change. Since some row remains, at - 1 is never negative here.
        const int32_t target = at + removed < rows ? at + removed : at - 1;
        // This must run before the proxies and the host lose the block, because it reads and
        // writes cells under the old row numbers.
        MoveEditRow(static_cast<uint16_t>(target));
        if (target > at)
            editRow_ = static_cast<uint16_t>(target - removed);
    }

    // The selection is read while every row is still there, so that selected rows after the block keep
    // their selection.
    std::vector<uint16_t> selected;
    if (!all)
        for (iterator it = Begin(kSelectedOnly); !it.IsEnd(); ++it) {
            const uint16_t row = it->GetRow();
            if (row < first)
                selected.push_back(row);
            else if (row >= first + number)
                selected.push_back(static_cast<uint16_t>(row - number));
        }

    if (proxies_ != nullptr)
        proxies_->DeleteRows(first, number);
    DialogControl::SetDimensions(static_cast<uint16_t>(rows - removed), GetColumns());
    DrawPause pause(*this);
    if (all) {
        DGListDeleteItem(DialogId(), ItemId(), 0);
        return true;
    }
    // The selection is cleared first and rebuilt afterwards from the list gathered above, which
    // already holds the new row numbers.
    DeselectAll();
    // The rows behind move up after each deletion, so the same index is deleted each time.
    for (int32_t i = 0; i < removed; ++i)
        DGListDeleteItem(DialogId(), ItemId(), HostIndex(first));
    // SetSelected calls MoveEditRow, which writes the controls' values into editRow_. That number
    // must therefore have been adjusted to the shortened list by now.
    for (uint16_t row : selected)
        SetSelected(true, row);
    return true;
}

bool ListControl::SetDimensions(uint16_t rows, uint16_t columns)
{
    // Marks the columns' controls as shown, since MoveEditRow attaches only those.
    ShowColumnControls(true, kNoColumn);
    const int32_t rowChange = int32_t{rows} - GetRows();
    const int32_t columnChange = int32_t{columns} - GetColumns();
    bool done = true;
    // The call stands before "&& done" so that the column change below is still carried out when
    // the row change fails; the answer is true only if both succeed.
    if (rowChange > 0)
        done = AppendRows(static_cast<uint16_t>(rowChange)) && done;
    else if (rowChange < 0)
        done = DeleteRows(rows, static_cast<int16_t>(-rowChange)) && done;
    if (columnChange > 0)
        done = AppendColumns(ListColumnStyle(), static_cast<uint16_t>(columnChange)) && done;
    else if (columnChange < 0)
        done = DeleteColumns(Signed(columns), static_cast<uint16_t>(-columnChange)) && done;
    return done;
}

// ---- Columns ------------------------------------------------------------------------------------------

bool ListControl::AppendColumns(const ListColumnStyle& style, uint16_t count)
{
    return InsertColumns(Signed(GetColumns()), style, count);
}

bool ListControl::InsertColumns(int16_t position, const ListColumnStyle& style, uint16_t count)
{
    const int32_t columns = GetColumns();
    // Positions outside the list are treated as in InsertRows: -1 with count 3 inserts 2 columns
    // at 0, and with 3 columns, position 5 and count 1 insert 3 columns at 3, all with the given
    // style.
    int32_t at = position;
    int32_t added = count;
    if (at < 0) {
        added += at;
        at = 0;
    } else if (at > columns) {
        added += at - columns;
        at = columns;
    }
    if (added > 0) {
        if (proxies_ != nullptr)
            proxies_->InsertColumns(static_cast<uint16_t>(at), static_cast<uint16_t>(added));
        DialogControl::SetDimensions(GetRows(), static_cast<uint16_t>(columns + added));
        for (int32_t i = 0; i < added; ++i)
            columnStyles_.insert(columnStyles_.begin() + at, style.Clone());
    }
    LayoutColumns();
    return true;
}

bool ListControl::DeleteColumns(int16_t position, uint16_t count)
{
    const int32_t columns = GetColumns();
    int32_t at = position;
    int32_t removed = count;
    if (at < 0) {
        removed += at;
        at = 0;
    }
    // With 5 columns, position 3 and count 10, min(10, 2) leaves 2 columns to remove. A position
    // past the end makes this zero or negative, and nothing is removed.
    removed = std::min(removed, columns - at);
    if (at < columns && removed > 0) {
        if (proxies_ != nullptr)
            proxies_->DeleteColumns(static_cast<uint16_t>(at), static_cast<uint16_t>(removed));
        DialogControl::SetDimensions(GetRows(), static_cast<uint16_t>(columns - removed));
        // Both ends are limited to the number of styles, because the column count is kept
        // separately in the base and an iterator past the vector's end would be invalid.
        const auto first = columnStyles_.begin() + std::min<int32_t>(at, static_cast<int32_t>(columnStyles_.size()));
        const auto last =
            columnStyles_.begin() + std::min<int32_t>(at + removed, static_cast<int32_t>(columnStyles_.size()));
        columnStyles_.erase(first, last);
    }
    // Columns behind the removed ones stay where they are, because the layout only moves columns
    // to the right. Deleting the middle one of 0 to 40, 40 to 80 and 80 to 120 leaves a space from
    // 40 to 80.
    LayoutColumns();
    return true;
}

const ListColumnStyle* ListControl::GetColumnStyle(int16_t column) const
{
    CheckColumn(column, columnStyles_.size());
    return columnStyles_[static_cast<uint32_t>(column)];
}

// Changes made through this pointer reach the host only with the next LayoutColumns, which
// SetColumnStyle runs by itself.
ListColumnStyle* ListControl::GetColumnStyle(int16_t column)
{
    CheckColumn(column, columnStyles_.size());
    return columnStyles_[static_cast<uint32_t>(column)];
}

void ListControl::SetColumnStyle(const ListColumnStyle& style, int16_t column)
{
    *GetColumnStyle(column) = style;
    // Sends the new style to the host. The column may be moved right if it would overlap the one
    // before it, and a wider one can push the columns after it.
    LayoutColumns();
}

uint16_t ListControl::GetColumnGap() const { return columnGap_; }

void ListControl::SetColumnGap(uint16_t gap)
{
    columnGap_ = gap;
    LayoutColumns();
}

int16_t ListControl::GetItemHeight() const { return DGListGetItemHeight(DialogId(), ItemId()); }

void ListControl::LayoutColumns()
{
    if (columnStyles_.empty())
        return;
    std::vector<DGListTabData> tabs;
    tabs.reserve(columnStyles_.size());
    int32_t next = 0;
    for (ListColumnStyle* style : columnStyles_) {
        // A column is moved only when it would start before the previous end plus the gap. Three
        // columns of width 40, all starting at 0, with a gap of 5 become 0 to 40, 45 to 85 and 90
        // to 130. The stored styles themselves are moved, so FindColumnAt tests the same edges the
        // host has.
        if (style->GetStart() < next)
            style->MoveTo(static_cast<int16_t>(next));
        next = style->GetEnd() + columnGap_;
        // The host takes the records as one contiguous array, while the styles are separate heap
        // objects, so their records are copied together here.
        tabs.push_back(*style->GetTabField());
    }
    DrawPause pause(*this);
    DGListSetTabData(DialogId(), ItemId(), static_cast<int16_t>(tabs.size()), tabs.data());
}

// ---- Header -------------------------------------------------------------------------------------------

void ListControl::GetHeaderFlags(bool& isButton, bool& isDraggable, bool& isResizable) const
{
    DGListGetHeaderFlags(DialogId(), ItemId(), &isButton, &isDraggable, &isResizable);
}

int16_t ListControl::GetHeaderHeight() const { return DGListGetHeaderHeight(DialogId(), ItemId()); }

int16_t ListControl::GetHeaderItemCount() const { return DGListGetHeaderItemCount(DialogId(), ItemId()); }

String ListControl::GetHeaderItemText(uint16_t column) const
{
    if (!HasHeaderItem(GetHeaderItemCount(), column))
        return String();
    return String(DGListGetHeaderItemText(DialogId(), ItemId(), HostIndex(column)));
}

int16_t ListControl::GetHeaderItemSize(uint16_t column) const
{
    if (!HasHeaderItem(GetHeaderItemCount(), column))
        return 0;
    return DGListGetHeaderItemSize(DialogId(), ItemId(), HostIndex(column));
}

int16_t ListControl::GetHeaderItemArrowType(uint16_t column) const
{
    if (!HasHeaderItem(GetHeaderItemCount(), column))
        return 0;
    return DGListGetHeaderItemArrowType(DialogId(), ItemId(), HostIndex(column));
}

void ListControl::SetHeaderFlags(bool isButton, bool isDraggable, bool isResizable)
{
    DGListSetHeaderFlags(DialogId(), ItemId(), isButton, isDraggable, isResizable);
}

// The count has to be set before the header items are filled: the item setters silently ignore a
// column beyond it, and the getters answer an empty text or 0.
void ListControl::SetHeaderItemCount(uint16_t count) { DGListSetHeaderItemCount(DialogId(), ItemId(), Signed(count)); }

void ListControl::SetHeaderItemText(const String& text, uint16_t column)
{
    if (HasHeaderItem(GetHeaderItemCount(), column))
        DGListSetHeaderItemText(DialogId(), ItemId(), HostIndex(column), text.ToUniString());
}

void ListControl::SetHeaderItemFont(const TextStyle& style, uint16_t column)
{
    if (HasHeaderItem(GetHeaderItemCount(), column))
        DGListSetHeaderItemFont(DialogId(), ItemId(), HostIndex(column), style.GetItemStyleCode());
}

void ListControl::SetHeaderItemFlags(uint16_t flags, uint8_t set, uint16_t column)
{
    if (HasHeaderItem(GetHeaderItemCount(), column))
        DGListSetHeaderItemFlags(DialogId(), ItemId(), HostIndex(column), flags, set != 0);
}

void ListControl::SetHeaderItemSize(uint16_t size, uint16_t column)
{
    if (HasHeaderItem(GetHeaderItemCount(), column))
        DGListSetHeaderItemSize(DialogId(), ItemId(), HostIndex(column), Signed(size));
}

void ListControl::SetHeaderItemMinSize(uint16_t size, uint16_t column)
{
    if (HasHeaderItem(GetHeaderItemCount(), column))
        DGListSetHeaderItemMinSize(DialogId(), ItemId(), HostIndex(column), Signed(size));
}

void ListControl::SetHeaderItemArrowType(uint16_t arrowType, uint16_t column)
{
    if (HasHeaderItem(GetHeaderItemCount(), column))
        DGListSetHeaderItemArrowType(DialogId(), ItemId(), HostIndex(column), Signed(arrowType));
}

// ---- Column controls and the edit row -----------------------------------------------------------------

bool ListControl::SetColumnControl(DialogControl* control, uint16_t column)
{
    if (column >= GetColumns())
        return false;
    // A control must belong to the same dialog and have a lower item number than the list: for
    // list item 12, control 7 is accepted and control 15 refused. Null passes and takes the
    // column's control away.
    if (control != nullptr &&
        (control->GetDialogId() != GetDialogId() || Signed(control->GetItemId(0)) >= Signed(GetItemId(0))))
        return false;
    // Proxies are made only once a column is given a control; until then the list works with the
    // host's texts alone. The new ones cover the rows and columns present now, and the insert and
    // delete methods keep them in step afterwards.
    if (proxies_ == nullptr)
        proxies_ = std::make_unique<ProxyList>(GetColumns(), GetRows());
    else if (proxies_->size() < GetColumns())
        proxies_->InsertColumns(static_cast<uint16_t>(proxies_->size()),
                                static_cast<uint16_t>(GetColumns() - proxies_->size()));
    (*proxies_)[column]->SetControl(control);
    return true;
}

FieldProxy* ListControl::GetFieldProxy(uint16_t column) const
{
    // While the proxies are disabled, columns count as having no control, so reading and writing
    // values falls back to the cell texts.
    if (!proxiesEnabled_ || proxies_ == nullptr || column >= proxies_->size())
        return nullptr;
    return (*proxies_)[column];
}

DialogControl* ListControl::GetColumnControl(uint16_t column) const
{
    FieldProxy* proxy = GetFieldProxy(column);
    return proxy != nullptr ? proxy->GetControl() : nullptr;
}

bool ListControl::IsColumnControlShown(uint16_t column) const
{
    FieldProxy* proxy = GetFieldProxy(column);
    return proxy != nullptr && proxy->IsShown();
}

void ListControl::ShowColumnControls(bool show, uint16_t column)
{
    if (!proxiesEnabled_ || proxies_ == nullptr)
        return;
    const uint16_t first = column == kNoColumn ? uint16_t{0} : column;
    // kNoColumn selects all columns, another value just that one. The addition is made in 32 bits,
    // and the limit makes a column without a proxy an empty range.
    const auto end = column == kNoColumn ? proxies_->size() : std::min<uint32_t>(uint32_t{column} + 1, proxies_->size());
    for (uint32_t c = first; c < end; ++c) {
        FieldProxy* proxy = (*proxies_)[c];
        // The state is remembered in the proxy because MoveEditRow detaches the controls and puts
        // back only those marked as shown.
        proxy->SetShown(show);
        // Item 0 takes the control off the tab field; a shown column without a control gets 0 as
        // well.
        const int16_t item = show && proxy->GetControl() != nullptr ? Signed(proxy->GetControl()->GetItemId(0)) : 0;
        DGListSetDialItemOnTabField(DialogId(), ItemId(), HostIndex(static_cast<uint16_t>(c)), item);
    }
}

// Works column by column: what the control holds is stored in the row being left, then the control
// is loaded from the row being entered. Moving from row 2 to row 5 writes row 2's text and kept
// value before row 5's value replaces them in the control. kNoRow as the target only stores and
// detaches.
void ListControl::MoveEditRow(uint16_t row)
{
    for (uint16_t column = 0; column < GetColumns(); ++column) {
        const int16_t tabField = HostIndex(column);
        FieldProxy* proxy = GetFieldProxy(column);
        DialogControl* control = proxy != nullptr ? proxy->GetControl() : nullptr;
        if (control == nullptr) {
            DGListSetDialItemOnTabField(DialogId(), ItemId(), tabField, 0);
            continue;
        }
        if (editRow_ != kNoRow)
            if (Setting* value = control->GetValue(0, 0); value != nullptr) {
                String text;
                value->GetText(text);
                // The host draws this text once the control no longer covers the cell, so without
                // it the row would show its old content.
                SetCellText(text, editRow_, column);
                // The value is handed over without a clone, unlike in GetValue, because nothing
                // here uses it afterwards.
                proxy->SetCell(editRow_, value);
            }
        if (row != kNoRow) {
            // A row that was only ever given a text is edited with its text: the control must not keep
            // another row's value, which would be written into this row when it is left.
            proxy->ReserveCell(row);
            if (proxy->GetCell(row) == nullptr)
                proxy->SetCell(row, ConvertText(*control, GetCellText(row, column)));
            // The cell can still be null when the control has no value to convert the text with;
            // the control is then left as it is.
            if (const Setting* cell = proxy->GetCell(row); cell != nullptr)
                control->SetValue(cell, 0, 0);
        }
        // The control is taken off first in either case and attached again only if a row is to be
        // edited and its column is shown.
        DGListSetDialItemOnTabField(DialogId(), ItemId(), tabField, 0);
        if (row != kNoRow && proxy->IsShown())
            DGListSetDialItemOnTabField(DialogId(), ItemId(), tabField, Signed(control->GetItemId(0)));
    }
    // Set last, because the loop needs the old number for each column to store the values of the
    // row being left.
    editRow_ = row;
}

}  // namespace morvaine
