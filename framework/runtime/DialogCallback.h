// The one callback the host calls with the messages of every dialog of the add-on. The user data is the
// panel's serial number: the callback finds the Dialog in the panel registry, makes the interface event
// for the message, lets the panel (or the page the message is for) and its controls publish it, runs
// the panel's life-cycle hooks (initialise, accept, cancel, close) and answers the host with what the
// handlers replied (ItemMessage).
//
// For a click, the answer starts as the item's number: a modal dialog ends with it unless a handler
// replies 0. 1 or -1 accept (the pages' OnAccept, then the dialog's), 2 cancels (OnCancel). At the close
// message the pages' and the dialog's OnClose run and the dialog's controls are deleted.
//
// A handler or hook may close or delete its dialog: the callback uses nothing of a dialog (or page)
// once it is gone, and answers what was replied so far. An exception stops the routing; the add-on
// handles it (Addon::HandleUnexpectedException) and the host gets the answer reached so far.
#pragma once

#include "host/dg/Messages.h"

#include <cstdint>

namespace morvaine {

int16_t DialogCallback(int16_t message, int16_t dialogId, int16_t item, DGUserData userData,
                       DGMessageData messageData);

}  // namespace morvaine
