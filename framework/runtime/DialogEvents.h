// The tables that turn a host dialog message into an interface event of the right kind. Each kind has a
// creator that makes an event only for its own message codes. The framework's creators are registered
// at framework start under the codes of their kinds; an add-on may register creators of its own, which
// are asked first.
//
// Codes registered at start: 1, 3, 14 and 11 (DialogEvent), 13 (ResizeEvent), 4 and 5 (ActionEvent),
// 6 (ItemEvent), 7 (ChangeEvent), 8 (MouseEvent), 9 (FocusEvent), 10 (KeyEvent), 16 (PaintEvent), 17
// (DropEvent), 23 to 25 (the list-header events) and 27 (SplitterDragEvent). The other codes make no
// event; 12 neither, although two creators would answer it.
#pragma once

#include "framework/runtime/ControlVuve.h"
#include "framework/runtime/Forward.h"

#include <cstdint>
#include <memory>

namespace morvaine {

// Makes an event for the message (its source null), or null when the code is not one it answers.
using InterfaceEventCreator = std::unique_ptr<InterfaceEvent> (*)(int32_t messageCode, const ControlVuve& link,
                                                                  void* messageData);

// Framework start: makes the panel registry and the table of the framework's creators, registered in
// the order given above. A second call starts the table afresh.
void InitializeDialogEvents();
// Framework stop: deletes the framework's table, the table of the add-on's creators and the panel
// registry (not the panels), and forgets that the projector was subscribed (Projector.h).
void TerminateDialogEvents();
// Adds the add-on's creator under the code (taken as a signed 16-bit value), after those registered
// under it before.
void RegisterDialogEventCreator(uint32_t messageCode, InterfaceEventCreator creator);
// The first event that a creator registered under the code makes: the add-on's creators first, then
// the framework's, each in the order registered. Null when none makes one.
std::unique_ptr<InterfaceEvent> CreateInterfaceEvent(int16_t messageCode, const ControlVuve& link, void* messageData);

}  // namespace morvaine
