/*
 * Presents a dialog pop-up as a one-column control whose rows are the menu items, on top of two
 * host interfaces, DG and UC. The display kind, fixed at construction, picks the interface that
 * item calls go to. Rows count from 0 here and from 1 in the host. The row count is held by the
 * DialogControl base and the items by the host, so inserting and deleting must change both. For
 * the UC kinds SelectItem also remembers its row in selectedRow_, which item events refresh and
 * inserts and deletes adjust. Row nodes forward to the menu with their own row number.
 */
#include "framework/runtime/PopupMenu.h"

#include "framework/runtime/Image.h"
#include "framework/runtime/ItemEvent.h"
#include "framework/runtime/TextStyle.h"
#include "framework/foundation/Int32Setting.h"
#include "framework/foundation/MenuSetting.h"
#include "host/dg/PopUp.h"
#include "host/uc/PopupMenu.h"

#include <memory>

namespace morvaine {
namespace {

// The host numbers pop-up items from 1; kNoRow (the end) stays as it is.
int16_t HostPosition(uint16_t row) { return static_cast<int16_t>(row + 1); }

}  // namespace

// ---- PopupMenu's nodes ----

Colour PopupMenu::Node::GetColor(uint16_t) const
{
    // A node may have no menu behind it; the getter then answers a default colour and the setters
    // below do nothing.
    const PopupMenu* popUp = GetRowControl();
    return popUp != nullptr ? popUp->GetColor(GetRow()) : Colour();
}

void PopupMenu::Node::SetColor(const Colour& colour, uint16_t)
{
    if (PopupMenu* popUp = GetRowControl(); popUp != nullptr)
        popUp->SetColor(colour, GetRow());
}

void PopupMenu::Node::SetStyle(const TextStyle& style, uint16_t)
{
    if (PopupMenu* popUp = GetRowControl(); popUp != nullptr)
        popUp->SetStyle(style, GetRow());
}

void PopupMenu::Node::Select(bool)
{
    // Going through SelectItem keeps the remembered row and the button face in step with a
    // selection made on a node.
    if (PopupMenu* popUp = GetRowControl(); popUp != nullptr)
        popUp->SelectItem(GetRow());
}

// ---- PopupMenu ----

PopupMenu::PopupMenu(const ControlVuve& link, int16_t wantedCount, int32_t displayKind)
    : DialogControl(link, static_cast<uint16_t>(DGPopUpGetItemCount(static_cast<int16_t>(link.GetDialogId()),
                                                                    static_cast<int16_t>(link.GetItem()))),
                    1),
      displayKind_(displayKind)
{
    // A wanted count of 0 or less keeps the host's items. With 5 items, a wanted count of 7
    // appends 2, and one of 3 calls DeleteItems(3, 2), which removes rows 3 and 4.
    int32_t current = static_cast<int16_t>(GetRows());
    if (wantedCount > 0 && wantedCount != current) {
        if (wantedCount > current)
            AppendItems(static_cast<uint16_t>(wantedCount - current));
        else
            DeleteItems(wantedCount, static_cast<int16_t>(current - wantedCount));
    }
}

// The host objects stay the original's: a copy makes its own when asked.
PopupMenu::PopupMenu(const PopupMenu& other) : DialogControl(other), displayKind_(other.displayKind_) {}

PopupMenu::~PopupMenu()
{
    hostPopUp_.reset();
    hostUserPopUp_.reset();
}

bool PopupMenu::Publish(Event& event)
{
    // Nothing of the control is touched after the subscribers ran: one of them may delete it.
    if (dynamic_cast<ItemEvent*>(&event) != nullptr) {
        // Forgetting the remembered row first makes FindSelected ask the host what the user picked
        // instead of returning the old row. SelectItem then records the answer and, for the UC
        // kinds, redraws the button.
        selectedRow_ = kNoRow;
        if (uint16_t row = FindSelected(0); row != kNoRow)
            SelectItem(row);
    }
    return DialogControl::Publish(event);
}

PopupMenu* PopupMenu::Clone() const { return new PopupMenu(*this); }

// Answers the selected row if it is at or after start, else kNoRow. The host's number is lowered
// by one: item 3 gives row 2, and 0 for no selection wraps to 65535, which is kNoRow. For the UC
// kinds a remembered row takes precedence over asking the host.
uint16_t PopupMenu::FindSelected(uint16_t start) const
{
    uint16_t row = kNoRow;
    if (IsHostPopUp())
        row = static_cast<uint16_t>(DGPopUpGetSelected(GetHostDialogId(), GetHostItemId()) - 1);
    else if (selectedRow_ != kNoRow)
        row = selectedRow_;
    else
        row = static_cast<uint16_t>(UCPopupGetSelectedItem(GetHostDialogId(), GetHostItemId()) - 1);
    return row < start ? kNoRow : row;
}

bool PopupMenu::IsSelected(uint16_t row, uint16_t) const
{
    // Asks the host directly for both interfaces and does not consult selectedRow_.
    int16_t selected = IsHostPopUp() ? DGPopUpGetSelected(GetHostDialogId(), GetHostItemId())
                                     : UCPopupGetSelectedItem(GetHostDialogId(), GetHostItemId());
    return static_cast<uint16_t>(selected - 1) == row;
}

Setting* PopupMenu::GetValue(uint16_t, uint16_t) const
{
    // As a signed 16-bit number kNoRow becomes -1, so without a selection the setting carries -1
    // and an empty text. The setting is newly allocated and not kept here; the caller has to
    // delete it.
    auto index = static_cast<int16_t>(FindSelected(0));
    String text = index == -1 ? String() : GetText(static_cast<uint16_t>(index), 0);
    return new MenuSetting(index, text);
}

String PopupMenu::GetText(uint16_t row, uint16_t column) const
{
    // GetSelectedText passes kNoRow in unchecked and relies on this test to get an empty string.
    if (!IsValidCell(static_cast<int16_t>(row), static_cast<int16_t>(column)))
        return String();
    if (IsHostPopUp())
        return String(DGPopUpGetItemText(GetHostDialogId(), GetHostItemId(), HostPosition(row)));
    return String(UCPopupGetItemText(GetHostDialogId(), GetHostItemId(), HostPosition(row)));
}

Image PopupMenu::GetImage(uint16_t row, uint16_t) const
{
    if (!IsValidRow(row))
        return Image();
    if (IsHostPopUp())
        return Image(DGPopUpGetItemIcon(GetHostDialogId(), GetHostItemId(), HostPosition(row)));
    // The UC call reports through its result whether it filled the icon; without one the image
    // stays empty.
    DG::Icon icon;
    if (UCPopupGetItemIcon(GetHostDialogId(), GetHostItemId(), HostPosition(row), &icon))
        return Image(icon);
    return Image();
}

void PopupMenu::Enable(bool enable, uint16_t index)
{
    // kNoRow addresses the control as a whole; any other index addresses one item.
    if (index == kNoRow) {
        DialogControl::Enable(enable, index);
        return;
    }
    if (!IsValidRow(index))
        return;
    // The two interfaces take the state differently: DG gets a status constant, UC gets the
    // negated flag.
    if (IsHostPopUp())
        DGPopUpSetItemStatus(GetHostDialogId(), GetHostItemId(), HostPosition(index),
                             enable ? kDGPopUpItemEnabled : kDGPopUpItemDisabled);
    else
        UCPopupSetItemStatus(GetHostDialogId(), GetHostItemId(), HostPosition(index), !enable);
}

bool PopupMenu::SetDimensions(uint16_t rows, uint16_t)
{
    // Rows are added or removed at the end only, and the column argument is ignored. Going from 5
    // rows to 3 deletes 2 items from row 3 on.
    if (rows > GetRows())
        return AppendItems(static_cast<uint16_t>(rows - GetRows()));
    if (rows < GetRows())
        return DeleteItems(static_cast<int16_t>(rows), static_cast<int16_t>(GetRows() - rows));
    return true;
}

void PopupMenu::SetValue(const Setting* value, uint16_t, uint16_t)
{
    if (value == nullptr)
        return;
    // A number is taken as a row and ends the call even when it is out of range; its text is not
    // tried. Other settings select the item whose text equals theirs, and no match leaves the
    // selection alone.
    if (const auto* number = dynamic_cast<const Int32Setting*>(value); number != nullptr) {
        int32_t index = number->GetValue();
        if (index >= 0 && index < GetRows())
            SelectItem(static_cast<uint16_t>(index));
        return;
    }
    String text;
    value->GetText(text);
    if (uint16_t row = FindItemByText(text); row != kNoRow)
        SelectItem(row);
}

void PopupMenu::SetText(const String& text, uint16_t row, uint16_t)
{
    if (!IsValidRow(row))
        return;
    if (IsHostPopUp())
        DGPopUpSetItemText(GetHostDialogId(), GetHostItemId(), HostPosition(row), text.ToUniString());
    else
        UCPopupSetItemText(GetHostDialogId(), GetHostItemId(), HostPosition(row), text.ToUniString());
}

void PopupMenu::SetImage(const Image& image, uint16_t row, uint16_t)
{
    if (!IsValidRow(row))
        return;
    // The UC call is given null for an empty icon, while the DG call takes the empty icon itself.
    DG::Icon icon = image.ToDGIcon();
    if (IsHostPopUp())
        DGPopUpSetItemIcon(GetHostDialogId(), GetHostItemId(), HostPosition(row), icon);
    else
        UCPopupSetItemIcon(GetHostDialogId(), GetHostItemId(), HostPosition(row), icon.IsEmpty() ? nullptr : &icon);
}

void PopupMenu::CreateHostItem(const DG::Panel& panel)
{
    // Makes only the object that belongs to the display kind; ReleaseHostItem uses the same test
    // to drop it. The UC control is told its kind once its object exists.
    if (IsHostPopUp()) {
        hostPopUp_ = std::make_shared<DG::PopUp>(panel, GetHostItemId());
        return;
    }
    hostUserPopUp_ = std::make_shared<UC::PopupMenu>(panel, GetHostItemId());
    UCPopupSetControlKind(GetHostDialogId(), GetHostItemId(), displayKind_);
}

void PopupMenu::ReleaseHostItem()
{
    if (IsHostPopUp())
        hostPopUp_.reset();
    else
        hostUserPopUp_.reset();
}

PopupMenu::iterator PopupMenu::Begin(int32_t mode) { return BeginRows<iterator>(*this, mode); }

// The const iterators reuse the non-const functions, so the start and end rules stay in one place.
PopupMenu::const_iterator PopupMenu::Begin(int32_t mode) const { return const_cast<PopupMenu*>(this)->Begin(mode); }

PopupMenu::iterator PopupMenu::End() { return EndRows<iterator>(*this); }

PopupMenu::const_iterator PopupMenu::End() const { return const_cast<PopupMenu*>(this)->End(); }

PopupMenu::iterator PopupMenu::ReverseBegin(int32_t mode) { return ReverseBeginRows<iterator>(*this, mode); }

PopupMenu::const_iterator PopupMenu::ReverseBegin(int32_t mode) const
{
    return const_cast<PopupMenu*>(this)->ReverseBegin(mode);
}

int32_t PopupMenu::GetDisplayKind() const { return displayKind_; }

bool PopupMenu::IsHostPopUp() const { return displayKind_ == kHostPopUp; }

String PopupMenu::GetSelectedText() const { return GetText(FindSelected(0), 0); }

// Items carry no colour of their own: this answers a default colour for every row, and SetColor
// ignores what it is given.
Colour PopupMenu::GetColor(uint16_t) const { return Colour(); }

intptr_t PopupMenu::GetUserData(uint16_t row) const
{
    // The 0 for an invalid row looks the same as a stored 0.
    if (!IsValidRow(row))
        return 0;
    if (IsHostPopUp())
        return DGPopUpGetItemUserData(GetHostDialogId(), GetHostItemId(), HostPosition(row));
    return UCPopupGetItemData(GetHostDialogId(), GetHostItemId(), HostPosition(row));
}

String PopupMenu::SelectByText(const String& text, int16_t fallback)
{
    String result = text;
    uint16_t row = FindItemByText(text);
    if (row == kNoRow) {
        // The cast makes a negative fallback large, so it ends at the last row: with 4 rows,
        // fallback 2 picks row 2, while -1 becomes 65535 and picks row 3. In an empty menu the row
        // wraps to 65535 and is left to the row checks of GetText and SelectItem. The text
        // returned is that of the row chosen.
        row = static_cast<uint16_t>(fallback) < GetRows() ? static_cast<uint16_t>(fallback)
                                                          : static_cast<uint16_t>(GetRows() - 1);
        result = GetText(row, 0);
    }
    SelectItem(row);
    return result;
}

void PopupMenu::SelectItem(uint16_t row)
{
    if (!IsValidRow(row))
        return;
    if (IsHostPopUp()) {
        DGPopUpSelectItem(GetHostDialogId(), GetHostItemId(), HostPosition(row));
        return;
    }
    // Only the UC kinds remember the row; for a DG pop-up the host is the sole record of the
    // selection.
    selectedRow_ = row;
    UCPopupSelectItem(GetHostDialogId(), GetHostItemId(), HostPosition(row));
    // The button face is written separately from the selection, and the kind decides which parts:
    // text and icon, text only, or icon only. SetText and SetImage write just the item, so a
    // change to the selected item needs another SelectItem to be written to the button.
    if (displayKind_ == kUCPopupTextAndIcon || displayKind_ == kUCPopupTextOnly)
        UCPopupSetButtonText(GetHostDialogId(), GetHostItemId(), GetText(row, 0).ToUniString());
    if (displayKind_ == kUCPopupTextAndIcon || displayKind_ == kUCPopupIconOnly)
        UCPopupSetButtonIcon(GetHostDialogId(), GetHostItemId(), GetImage(row, 0).ToDGIcon());
}

void PopupMenu::SetColor(const Colour&, uint16_t) {}

void PopupMenu::SetStyle(const TextStyle& style, uint16_t row)
{
    if (!IsValidRow(row))
        return;
    if (IsHostPopUp())
        DGPopUpSetItemStyle(GetHostDialogId(), GetHostItemId(), HostPosition(row), style.GetItemStyleCode());
    else
        UCPopupSetItemTextStyle(GetHostDialogId(), GetHostItemId(), HostPosition(row), style.GetItemStyleCode());
}

void PopupMenu::SetUserData(intptr_t value, uint16_t row)
{
    if (!IsValidRow(row))
        return;
    if (IsHostPopUp())
        DGPopUpSetItemUserData(GetHostDialogId(), GetHostItemId(), HostPosition(row), value);
    else
        UCPopupSetItemData(GetHostDialogId(), GetHostItemId(), HostPosition(row), value);
}

bool PopupMenu::AppendItem(const String& text, int16_t iconId, intptr_t userData)
{
    if (!InsertItems(kNoRow, 1))
        return false;
    // The item was added at the end, so it is reached from there. An icon id of 0 or less and user
    // data of 0 are not written.
    iterator last = ReverseBegin(0);
    last->SetText(text, 0);
    if (iconId > 0)
        last->SetImage(Image(static_cast<uint16_t>(iconId)), 0);
    if (userData != 0)
        last->SetUserData(userData);
    return true;
}

// A count above 32767 turns negative in the cast (40000 becomes -25536), and InsertItems refuses
// it.
bool PopupMenu::AppendItems(uint16_t count) { return InsertItems(kNoRow, static_cast<int16_t>(count)); }

bool PopupMenu::DeleteItems(int16_t position, int16_t count)
{
    if (position < 0)
        return false;
    int32_t cut = count;
    // The block is cut to the rows that exist: with 5 rows, position 3 and count 4 remove 2.
    // Position 5 leaves nothing to remove and succeeds; position 7 gives -2 and fails, as a
    // negative count does.
    if (cut > GetRows() - position)
        cut = GetRows() - position;
    if (cut < 0)
        return false;
    if (cut == 0)
        return true;
    // The base version is named explicitly: the override in this class would call DeleteItems
    // again.
    DialogControl::SetDimensions(static_cast<uint16_t>(GetRows() - cut), GetColumns());
    // The row the control selected itself follows its item: gone with the block, the host is asked
    // again; after the block, it moves down with it.
    if (selectedRow_ != kNoRow && selectedRow_ >= position) {
        // Deleting 2 rows at position 1 moves a remembered row 4 to 2, while a remembered row 2 is
        // forgotten.
        if (selectedRow_ < position + cut)
            selectedRow_ = kNoRow;
        else
            selectedRow_ = static_cast<uint16_t>(selectedRow_ - cut);
    }
    // Every pass deletes at the same position, because the items behind move down into it.
    for (int32_t i = 0; i < cut; ++i) {
        if (IsHostPopUp())
            DGPopUpDeleteItem(GetHostDialogId(), GetHostItemId(), HostPosition(static_cast<uint16_t>(position)));
        else
            UCPopupDeleteItem(GetHostDialogId(), GetHostItemId(), HostPosition(static_cast<uint16_t>(position)));
    }
    return true;
}

// Adds count blank items before the position, or at the end for kNoRow. Other positions go to the
// host as given, so the caller must pass an existing row.
bool PopupMenu::InsertItems(uint16_t position, int16_t count)
{
    if (count < 0)
        return false;
    if (count == 0)
        return true;
    // The base version again, since this class's own SetDimensions would come back here through
    // AppendItems.
    DialogControl::SetDimensions(static_cast<uint16_t>(GetRows() + count), GetColumns());
    ShiftSelectedRow(position, count);
    for (int16_t i = 0; i < count; ++i) {
        if (IsHostPopUp())
            DGPopUpInsertItem(GetHostDialogId(), GetHostItemId(), position == kNoRow ? kDGPopUpEnd : HostPosition(position));
        else if (position == kNoRow)
            UCPopupAppendItem(GetHostDialogId(), GetHostItemId());
        else
            UCPopupInsertItem(GetHostDialogId(), GetHostItemId(), HostPosition(position));
    }
    return true;
}

uint16_t PopupMenu::FindItemByText(const String& text) const
{
    // Searches from the end, so of several items with the same text the last one is found. The
    // comparison is exact, case included as far as String's equality goes.
    for (uint16_t row = GetRows(); row-- > 0;)
        if (GetText(row, 0) == text)
            return row;
    return kNoRow;
}

bool PopupMenu::InsertSeparator(uint16_t position)
{
    // Decided before the row count grows: with 5 rows, position 5 means the end, but tested
    // against 6 it would pass for a row inside the menu. A separator takes up a row like any item.
    bool atEnd = position >= GetRows();
    DialogControl::SetDimensions(static_cast<uint16_t>(GetRows() + 1), GetColumns());
    if (!atEnd)
        ShiftSelectedRow(position, 1);
    int16_t hostPosition = atEnd ? kDGPopUpEnd : HostPosition(position);
    if (IsHostPopUp())
        DGPopUpInsertSeparator(GetHostDialogId(), GetHostItemId(), hostPosition);
    else
        UCPopupInsertSeparator(GetHostDialogId(), GetHostItemId(), hostPosition);
    return true;
}

// Items inserted at or before the row the control selected itself move it up with its item; items
// appended at the end (position 65535) leave it.
void PopupMenu::ShiftSelectedRow(uint16_t position, int16_t count)
{
    // With row 2 remembered, 3 items inserted at position 1 move it to 5; inserted at position 3
    // they leave it at 2.
    if (selectedRow_ != kNoRow && position != kNoRow && position <= selectedRow_)
        selectedRow_ = static_cast<uint16_t>(selectedRow_ + count);
}

// The cast hands kNoRow to the cell check as -1.
bool PopupMenu::IsValidRow(uint16_t row) const { return IsValidCell(static_cast<int16_t>(row), 0); }

// The host calls take signed 16-bit ids, so both ids are narrowed here once for every call.
int16_t PopupMenu::GetHostDialogId() const { return static_cast<int16_t>(GetDialogId()); }

int16_t PopupMenu::GetHostItemId() const { return static_cast<int16_t>(GetItemId(0)); }

}  // namespace morvaine
