// DG's dialogs: modal dialogs, modeless dialogs and dockable palettes made from a module's dialog
// resources ("GSDG"), their titles, sizes and positions, and the messages the host sends them.
//
// A dialog is addressed by the id the host gives it when it is made (never 0). Its callback receives
// the messages of host/dg/Messages.h with the user data given when it was made. Sizes and positions are
// in pixels; the host has one monitor of 1920 by 1080 pixels at the origin.
//
// Size and position kinds:
// - 0 (kContentRect): the dialog's content, its items' area, as it is now;
// - 1 (kFrameRect): the dialog with its frame: 8 pixels left, right and below the content and a title
//   bar of 30 pixels above it;
// - 2 (kKeptRect): the content's size and position the host kept from the last time a dialog of the
//   same resource closed; until one has closed, the resource's size and the place where the host first
//   shows the dialog (centred on the monitor). The host itself opens every dialog at that first place
//   with its resource's size: it is the dialog's business to take what was kept.
// A dialog's size never goes below its minimum size (the resource's size unless the resource or
// DGSetDialogMinSize gives another).
#pragma once

#include "host/dg/Messages.h"
#include "host/gs/Guid.h"
#include "host/gs/UniString.h"
#include "host/win/Resources.h"

#include <cstdint>

namespace DG {

constexpr int16_t kContentRect = 0;
constexpr int16_t kFrameRect = 1;
constexpr int16_t kKeptRect = 2;

// The point of the dialog that stays in place when DGSetDialogSize changes its size: the nine points of
// its frame row by row from the top left (1 top left, 2 top middle, 3 top right, 4 middle left, 5 the
// centre, ... 9 bottom right). Any other value keeps the top left in place.
constexpr int16_t kFixTopLeft = 1;
constexpr int16_t kFixCentre = 5;
constexpr int16_t kFixBottomRight = 9;

// How the user may resize a dialog (DGSetDialogGrowType).
constexpr int16_t kGrowNone = 0;
constexpr int16_t kGrowHorizontal = 1;
constexpr int16_t kGrowVertical = 2;
constexpr int16_t kGrowBoth = 3;

// DGShowModelessDialog: shown in front of every other modeless dialog and palette.
constexpr uint16_t kTopModeless = 32768;

}  // namespace DG

// Runs the module's dialog resource `resourceId` as a modal dialog: the callback gets message 1
// (kDGMsgInit) once the dialog and its items exist, then a message for each of the user's actions (an
// edit's new text: kDGMsgChange; a click: kDGMsgClick, after a check box has toggled), and message 3
// (kDGMsgClose) before the dialog goes. The dialog ends when the callback answers a click with a value
// other than 0; that value is the answer. The dialog's close box is a click of item 2, the Cancel item
// by the host's convention; a dialog that will not close through it is closed by the host all the same
// with the answer 2. The icons of the dialog are the resources of `iconModule`. 0 when the module has
// no such dialog resource.
int16_t DGModalDialog(HMODULE dialogModule, int16_t resourceId, HMODULE iconModule, DGDialogCallback callback,
                      DGUserData userData);
// Makes a modeless dialog of the resource, hidden, sends it message 1 and answers its id; 0 when the
// module has no such resource. It stays until DGModelessClose, or until the user closes it (message 3
// is sent first either way). `flags` are the host's own choices for the window; 0 asks for none.
int16_t DGModelessInit(HMODULE dialogModule, int16_t resourceId, HMODULE iconModule, DGDialogCallback callback,
                       DGUserData userData, int16_t flags);
// Makes a dockable palette of the resource, hidden, under the identifier the host keeps its docking
// place by, and answers its id (0 when the module has no such resource). A palette is sent no messages
// until DGBeginProcessEvents, which sends it message 1.
int16_t DGCreateDockablePalette(HMODULE dialogModule, int16_t resourceId, HMODULE iconModule,
                                DGDialogCallback callback, DGUserData userData, const GS::Guid& guid);
void DGBeginProcessEvents(int16_t dialogId);
// Sends message 3 to the modeless dialog or palette and removes it. Nothing for a modal dialog (it ends
// through its callback's answer) or a dialog that is closing already.
void DGModelessClose(int16_t dialogId);
// Shows a modeless dialog or palette; `position` says where it goes among the others
// (DG::kTopModeless: in front).
void DGShowModelessDialog(int16_t dialogId, uint16_t position);
void DGHideModelessDialog(int16_t dialogId);
bool DGIsModelessDialogVisible(int16_t dialogId);
// Makes the modeless dialog or palette the active window (DGGetActiveWindow, host/dg/Window.h).
void DGActivateModelessDialog(int16_t dialogId);

// The size of the given kind of the open dialog `dialogId`; when no dialog of that id is open, of the
// module's dialog resource of that id. False, with zeros, when there is neither.
bool DGGetDialogSize(HMODULE dialogModule, int16_t dialogId, int16_t sizeKind, int16_t* width, int16_t* height);
// The dialog's minimum size, found the same way.
bool DGGetDialogMinSize(HMODULE dialogModule, int16_t dialogId, int16_t sizeKind, int16_t* width, int16_t* height);
// Sets the size of the given kind (a kept size is set for the dialog's resource), keeping the fix point
// in place; not below the minimum size. With `redraw` the dialog is redrawn at once. The dialog is sent
// no resize message for a size it sets itself.
void DGSetDialogSize(int16_t dialogId, int16_t sizeKind, int16_t width, int16_t height, int16_t fixPoint, bool redraw);
void DGSetDialogMinSize(int16_t dialogId, int16_t sizeKind, int16_t width, int16_t height);
// The top left corner of the rectangle of the given kind, in the co-ordinates `relativeTo` names (0 the
// screen, 1 the monitor the dialog is on: the same numbers on the host's one monitor). Zeros for a
// dialog that is not open.
void DGGetDialogPosition(int16_t dialogId, int16_t kind, int16_t relativeTo, int16_t* h, int16_t* v);
void DGSetDialogPosition(int16_t dialogId, int16_t kind, int16_t relativeTo, int16_t h, int16_t v);
GS::UniString DGGetDialogTitle(int16_t dialogId);
void DGSetDialogTitle(int16_t dialogId, const GS::UniString& title);
void DGSetDialogGrowType(int16_t dialogId, int16_t growType);
void DGRedrawDialog(int16_t dialogId);
// Messages the host sends a dialog only when asked: a drag and drop (kDGMsgDragDrop) over the item (0:
// any item of the dialog). `option` is the host's further choice for the message; 0 asks for none.
void DGEnableMessage(int16_t dialogId, int16_t item, int16_t message, int16_t option);
