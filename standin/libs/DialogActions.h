// What the user does in the host's dialogs, and how the host carries it out: the actions of a
// DialogAction (standin/libs/User.h) become changes of the dialog's items and messages to its callback.
// A modal dialog asks the user for its actions while it runs (DGModalDialog); an action on a modeless
// dialog or palette is a step of the user's own (ActOnModelessDialog).
//
// Each kind of action is carried out by one function of standin/libs/dg/DialogActions.cpp; a kind of
// item that reacts to an action in a way of its own (a check box toggles when clicked) says so there.
#pragma once

#include "standin/libs/Dialogs.h"
#include "standin/libs/User.h"

#include <cstdint>
#include <string>

namespace standin {

// What came of an action.
struct ActionOutcome {
    // False when the host could not carry it out (no such dialog or item, an item hidden or disabled, a
    // text typed into an item that takes none, an action this host does not know for the item); the
    // user has been told (User::Misstep) and nothing was sent.
    bool carriedOut = false;
    // The dialog ends with `answer`: a click was answered with a value other than 0, or the close box
    // was used. A modeless dialog or palette has been closed then.
    bool ends = false;
    int16_t answer = 0;
};

// Carries out the action in the open dialog, after telling what the module filled the dialogs' lists and
// trees with (DialogStore::NoteFilledItems), which the user sees before acting:
// - SetItemText: a text edit takes the text and gets message 7 (kDGMsgChange);
// - ClickItem on a button, a check box or a radio button (on any other item it is a misstep, and nothing
//   is sent): a check box toggles, a radio button is set, then the item gets message 4 (kDGMsgClick);
//   a non-zero answer ends a modal dialog and closes a modeless dialog or palette (CloseModelessDialog);
// - Close: the close box. A modal dialog gets a click of item 2 (the Cancel item by the host's
//   convention) and ends with the answer, or with 2 when the callback keeps it open (the user is told
//   of that as of a misstep). A modeless dialog or palette is closed (CloseModelessDialog).
// - SetItemText on a text edit that is put on a list box's tab field (the list shows it there, hidden or
//   not): after message 7 the edit ends, and the item also gets message 6 (kDGMsgItemChange).
// - SelectListRows: the list box's selection becomes exactly the rows given, then the item gets message
//   6 (kDGMsgItemChange) without message data. On a pop-up (DG pop-up items only) exactly one row is
//   given: that pop-up item becomes the chosen one, then the item gets message 6.
// - SelectTreeItems: the tree view's selection becomes the items of the texts, and the item gets
//   message 6 (kDGMsgItemChange; SelectTreeItems, standin/libs/TreeViews.h).
// - Resize: the dialog's content takes the size (not below its minimum) when its grow type allows it,
//   and the dialog gets message 13 (kDGMsgResize) in state 1, with the user flag and the changes of
//   width and height, inside the host's bracket of item moves, then in state 2 (the redraw). The note
//   tells the size and the items' rectangles that result. A size the dialog sets while it handles the
//   resize is not sent back to it as another resize.
ActionOutcome ActInDialog(int16_t dialogId, const DialogAction& action);

// The user's own action on a modeless dialog or palette that is shown: the one made from the action's
// resource (any, for 0), the active one when there are several, else the one made last. False, with
// the user told of the misstep, when there is none or the action could not be carried out.
bool ActOnModelessDialog(const DialogAction& action);

// Sends message 3 to the modeless dialog or palette, keeps its place and size for its resource, and
// removes it. False (nothing done) for a modal dialog, a dialog already closing, or none.
bool CloseModelessDialog(int16_t dialogId);

// Closes every modeless dialog and palette that is open, the one made first first.
void CloseModelessDialogs();

// The dialog's items in one line for the notes: `1 button "OK", 2 check box "Remember" (checked), ...`.
std::string DescribeItems(const HostDialog& dialog);

}  // namespace standin
