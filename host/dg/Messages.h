// DG's dialog messages: the codes the host sends to a dialog's callback, the records some of them carry
// as message data, and the callback itself.
//
// The message data of a message stay the host's and are valid only while the callback runs. A message
// without a record of its own has none (null).
#pragma once

#include <cstddef>
#include <cstdint>

// Message codes. The codes without a name here are the host's own business.
constexpr int16_t kDGMsgInit = 1;  // the dialog opens; its items exist
constexpr int16_t kDGMsgClose = 3;  // the dialog closes
constexpr int16_t kDGMsgClick = 4;  // an item was clicked
constexpr int16_t kDGMsgDoubleClick = 5;
constexpr int16_t kDGMsgItemChange = 6;  // the state of an item changed (a list's selection)
constexpr int16_t kDGMsgChange = 7;  // the user changed an item's content (an edit's text)
constexpr int16_t kDGMsgMouse = 8;
constexpr int16_t kDGMsgFocus = 9;
constexpr int16_t kDGMsgKey = 10;
constexpr int16_t kDGMsgDialogChange = 11;  // about the dialog as a whole, without message data
constexpr int16_t kDGMsgResizing = 12;  // a resize of the dialog under way
constexpr int16_t kDGMsgResize = 13;  // the dialog was resized; data: DGResizeMsgData
constexpr int16_t kDGMsgDialogUpdate = 14;  // about the dialog as a whole, without message data
constexpr int16_t kDGMsgPaint = 16;
constexpr int16_t kDGMsgDragDrop = 17;  // data: DGDragDropMsgData
constexpr int16_t kDGMsgListHeaderClick = 23;  // data: DGListHeaderMsgData
constexpr int16_t kDGMsgListHeaderDrag = 24;
constexpr int16_t kDGMsgListHeaderResize = 25;
constexpr int16_t kDGMsgSplitterDrag = 27;  // data: DGSplitterMsgData

// Pointer-sized values passed through the callback untouched.
using DGUserData = intptr_t;
using DGMessageData = void*;

// A dialog's callback: the message, the dialog's id, the item the message is about (0 for the dialog
// itself), the user data given when the dialog was made, and the message data. The answer depends on
// the message: for a click, a value other than 0 closes a modal dialog with that result.
using DGDialogCallback = int16_t (*)(int16_t message, int16_t dialogId, int16_t item, DGUserData userData,
                                     DGMessageData messageData);

// Message 13: how the dialog was resized.
struct DGResizeMsgData {
    int16_t subMessage = 0;  // the state of the resize
    uint8_t userResize = 0;  // 1: the user resized the dialog
    uint8_t filler = 0;
    int16_t hGrow = 0;  // horizontal change, in pixels
    int16_t vGrow = 0;  // vertical change
};
static_assert(sizeof(DGResizeMsgData) == 8);
static_assert(offsetof(DGResizeMsgData, subMessage) == 0);
static_assert(offsetof(DGResizeMsgData, userResize) == 2);
static_assert(offsetof(DGResizeMsgData, filler) == 3);
static_assert(offsetof(DGResizeMsgData, hGrow) == 4);
static_assert(offsetof(DGResizeMsgData, vGrow) == 6);

// Message 17: a drag-and-drop over an item. The dialog answers by writing effect, feedback and
// rejected.
struct DGDragDropMsgData {
    int16_t subMessage = 0;  // what happens: the drag enters, moves over, leaves, or drops
    int16_t effect = 0;  // answer: the effect the drop will have (copy, move, ...)
    int16_t feedback = 0;  // answer: how the item shows where the drop goes
    int16_t filler1 = 0;
    void* dragData = nullptr;  // what is dragged, the host's
    int32_t x = 0;  // the mouse position in the dialog
    int32_t y = 0;
    int32_t modifiers = 0;  // the keys held
    int32_t filler2 = 0;
    void* reserved = nullptr;
    uint8_t rejected = 0;  // answer: 1 refuses the drop
    uint8_t filler3[7] = {};
};
static_assert(sizeof(DGDragDropMsgData) == 48);
static_assert(offsetof(DGDragDropMsgData, effect) == 2);
static_assert(offsetof(DGDragDropMsgData, feedback) == 4);
static_assert(offsetof(DGDragDropMsgData, dragData) == 8);
static_assert(offsetof(DGDragDropMsgData, rejected) == 40);

// Messages 23 to 25: a list item's header was clicked, a column dragged to another place or resized.
// Columns are numbered from 1.
struct DGListHeaderMsgData {
    int16_t subMessage = 0;  // the state of a resize (0 when the host gives none)
    int16_t itemIndex = 0;  // the column
    int16_t newIndex = 0;  // message 24: where the column went
    uint16_t newSize = 0;  // message 25: the column's new width
};
static_assert(sizeof(DGListHeaderMsgData) == 8);
static_assert(offsetof(DGListHeaderMsgData, subMessage) == 0);
static_assert(offsetof(DGListHeaderMsgData, itemIndex) == 2);
static_assert(offsetof(DGListHeaderMsgData, newIndex) == 4);
static_assert(offsetof(DGListHeaderMsgData, newSize) == 6);

// Message 27: a splitter was dragged.
struct DGSplitterMsgData {
    int16_t subMessage = 0;  // the state of the drag
    uint16_t position = 0;  // the splitter's position
};
static_assert(sizeof(DGSplitterMsgData) == 4);
static_assert(offsetof(DGSplitterMsgData, subMessage) == 0);
static_assert(offsetof(DGSplitterMsgData, position) == 2);
