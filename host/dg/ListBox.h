// DG's list boxes: a dialog item that shows rows ("list items") in columns ("tab fields"), with an
// optional header above the columns. The functions address the list by its dialog's id and its item
// number, like the item functions of host/dg/Items.h; a call for a dialog or an item that is not a list
// box does nothing and reads as zero, false or empty.
//
// Numbering: list items and tab fields count from 1. List item 0 stands for every item where a
// function says so (selecting, deselecting, deleting); DGListInsertItem takes -1 for the place after
// the last item. A list item or tab field that is not there is ignored by a setter and reads as zero or
// empty.
//
// Each column is laid out by its tab record (DGListTabData): where it starts and ends in the list's
// co-ordinates, and the host's flags and status for it. A dialog item of the same dialog (an edit, a
// pop-up) can be put on a tab field; the host shows it on that column of the selected row.
//
// Drawing: between DGListDisableDraw and DGListEnableDraw the host gathers changes and draws nothing;
// the list is drawn again when drawing is enabled and the list redrawn.
#pragma once

#include "host/dg/Image.h"
#include "host/dg/Messages.h"
#include "host/dg/Panel.h"
#include "host/gs/UniString.h"

#include <cstddef>
#include <cstdint>

#pragma pack(push, 2)
// One column of a list: its edges in the list's co-ordinates (pixels from the list's left edge), and
// the host's flags and status word for it, which the host keeps as given.
struct DGListTabData {
    int16_t begPos = 0;
    int16_t endPos = 0;
    uint32_t flags = 0;
    uint16_t status = 0;
};
#pragma pack(pop)
static_assert(sizeof(DGListTabData) == 10);
static_assert(offsetof(DGListTabData, begPos) == 0);
static_assert(offsetof(DGListTabData, endPos) == 2);
static_assert(offsetof(DGListTabData, flags) == 4);
static_assert(offsetof(DGListTabData, status) == 8);

// The message data of a click or double click (messages 4 and 5) on a list item: where the mouse was, in
// the dialog's co-ordinates, and the list item under it (0: none).
struct DGListClickMsgData {
    int16_t listItem = 0;
    int16_t h = 0;
    int16_t v = 0;
    int16_t filler = 0;
};
static_assert(sizeof(DGListClickMsgData) == 8);
static_assert(offsetof(DGListClickMsgData, h) == 2);
static_assert(offsetof(DGListClickMsgData, v) == 4);

// Item styles (DGListSetItemStyle, DGListSetHeaderItemFont): how a row's or a header item's text is set.
constexpr int16_t kDGListStylePlain = 0;
constexpr int16_t kDGListStyleBold = 16;
constexpr int16_t kDGListStyleItalic = 32;
constexpr int16_t kDGListStyleUnderline = 48;

namespace DG {

// A multi-selection list box as an object: made on a panel for one of its list items, it acts on the
// same item as the DGList functions.
class MultiSelListBox : public Item {
public:
    MultiSelListBox(const Panel& panel, int16_t item);
    ~MultiSelListBox() override;
};

}  // namespace DG

// ---- Rows -----------------------------------------------------------------------------------------

// A new empty row before list item `position` (1 to the count + 1), or after the last one for -1. False,
// with nothing inserted, for any other position.
bool DGListInsertItem(int16_t dialogId, int16_t item, int16_t position);
// Deletes the list item and everything it held; 0 deletes every item.
void DGListDeleteItem(int16_t dialogId, int16_t item, int16_t listItem);
int16_t DGListGetItemCount(int16_t dialogId, int16_t item);

GS::UniString DGListGetTabItemText(int16_t dialogId, int16_t item, int16_t listItem, int16_t tabIndex);
void DGListSetTabItemText(int16_t dialogId, int16_t item, int16_t listItem, int16_t tabIndex,
                          const GS::UniString& text);
DG::Icon DGListGetTabItemIcon(int16_t dialogId, int16_t item, int16_t listItem, int16_t tabIndex);
void DGListSetTabItemIcon(int16_t dialogId, int16_t item, int16_t listItem, int16_t tabIndex, const DG::Icon& icon);

// The text colour of a row, 16 bits a component; black until set.
void DGListGetItemColor(int16_t dialogId, int16_t item, int16_t listItem, uint16_t* red, uint16_t* green,
                        uint16_t* blue);
void DGListSetItemColor(int16_t dialogId, int16_t item, int16_t listItem, uint16_t red, uint16_t green,
                        uint16_t blue);
// The background colour of a row; white until set.
void DGListSetItemBackgroundColor(int16_t dialogId, int16_t item, int16_t listItem, uint16_t red, uint16_t green,
                                  uint16_t blue);
// The row's text style: one of the kDGListStyle values.
void DGListSetItemStyle(int16_t dialogId, int16_t item, int16_t listItem, int16_t style);
// The status word (enabled, greyed, ...) of a cell, the host's own business; 0 until set. These two name
// no list box: they take the cell's tab field (from 1) where the other calls take the list box's item,
// and reach the dialog's first list box (the lowest item number of those that are list boxes).
int32_t DGListGetItemStatus(int16_t dialogId, int16_t tabIndex, int16_t listItem);
void DGListSetItemStatus(int16_t dialogId, int16_t tabIndex, int16_t listItem, int32_t status);
// A pointer-sized value kept with the row for the module; 0 until set.
DGUserData DGListGetItemUserData(int16_t dialogId, int16_t item, int16_t listItem);
void DGListSetItemUserData(int16_t dialogId, int16_t item, int16_t listItem, DGUserData value);

void DGListRedrawItem(int16_t dialogId, int16_t item, int16_t listItem);

// ---- Selection ------------------------------------------------------------------------------------

// The first selected list item at or after `listItem` (0 counts as 1); 0 when there is none.
int16_t DGListGetSelected(int16_t dialogId, int16_t item, int16_t listItem);
// Selects or deselects the list item; 0: every item. The host sends no message for either.
void DGListSelectItem(int16_t dialogId, int16_t item, int16_t listItem);
void DGListDeselectItem(int16_t dialogId, int16_t item, int16_t listItem);

// ---- Columns, scrolling and drawing --------------------------------------------------------------

// The list takes `count` tab records, one per column from the first; columns beyond them are dropped.
void DGListSetTabData(int16_t dialogId, int16_t item, int16_t count, const DGListTabData* tabData);
// Puts the dialog item `dialogItem` on the tab field (0 takes away the item there).
void DGListSetDialItemOnTabField(int16_t dialogId, int16_t item, int16_t tabIndex, int16_t dialogItem);
// The height of a row, in pixels.
int16_t DGListGetItemHeight(int16_t dialogId, int16_t item);
// The list item shown at the top, and the horizontal scroll in pixels.
int16_t DGListGetScrollPosition(int16_t dialogId, int16_t item);
void DGListSetScrollPosition(int16_t dialogId, int16_t item, int16_t scrollPosition);
int16_t DGListGetHScrollPosition(int16_t dialogId, int16_t item);
void DGListSetHScrollPosition(int16_t dialogId, int16_t item, int16_t scrollPosition);
void DGListEnableDraw(int16_t dialogId, int16_t item);
void DGListDisableDraw(int16_t dialogId, int16_t item);

// ---- Header ---------------------------------------------------------------------------------------

// Whether the header's items act as buttons (message 23 when clicked), can be dragged to other places
// (message 24) and resized (message 25).
void DGListGetHeaderFlags(int16_t dialogId, int16_t item, bool* isButton, bool* isDraggable, bool* isResizable);
void DGListSetHeaderFlags(int16_t dialogId, int16_t item, bool isButton, bool isDraggable, bool isResizable);
// The header's height in pixels (0: the list shows no header).
int16_t DGListGetHeaderHeight(int16_t dialogId, int16_t item);
int16_t DGListGetHeaderItemCount(int16_t dialogId, int16_t item);
// Header items count from 1, like tab fields; a new count keeps the items below it.
void DGListSetHeaderItemCount(int16_t dialogId, int16_t item, int16_t count);
GS::UniString DGListGetHeaderItemText(int16_t dialogId, int16_t item, int16_t headerItem);
void DGListSetHeaderItemText(int16_t dialogId, int16_t item, int16_t headerItem, const GS::UniString& text);
// The header item's text style: one of the kDGListStyle values.
void DGListSetHeaderItemFont(int16_t dialogId, int16_t item, int16_t headerItem, int16_t style);
// Sets (`set` true) or clears the given flag bits of the header item.
void DGListSetHeaderItemFlags(int16_t dialogId, int16_t item, int16_t headerItem, uint16_t flags, bool set);
// The width of the header item in pixels, and the least width the user may drag it to.
int16_t DGListGetHeaderItemSize(int16_t dialogId, int16_t item, int16_t headerItem);
void DGListSetHeaderItemSize(int16_t dialogId, int16_t item, int16_t headerItem, int16_t size);
void DGListSetHeaderItemMinSize(int16_t dialogId, int16_t item, int16_t headerItem, int16_t size);
// The sort arrow the header item shows: 0 none, 1 up, 2 down.
int16_t DGListGetHeaderItemArrowType(int16_t dialogId, int16_t item, int16_t headerItem);
void DGListSetHeaderItemArrowType(int16_t dialogId, int16_t item, int16_t headerItem, int16_t arrowType);
