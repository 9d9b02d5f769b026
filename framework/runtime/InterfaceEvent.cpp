/*
 * Keeps its own copy of the link to the sending item and answers panel, item and control from it,
 * while the message data are held as a bare pointer.
 */
#include "framework/runtime/InterfaceEvent.h"

#include "framework/runtime/InterfacePanel.h"

namespace morvaine {

InterfaceEvent::InterfaceEvent(uint32_t typeCode, uint32_t messageCode, const ControlVuve& link, void* messageData,
                               Receiver* source)
    : Event(EventKey(kInterfaceFamily, typeCode), source),
      messageCode_(messageCode),
      link_(link),
      messageData_(messageData)
{
}

InterfaceEvent::~InterfaceEvent() = default;

const ControlVuve* InterfaceEvent::GetVuve() const { return &link_; }

InterfacePanel* InterfaceEvent::GetPanel() const { return link_.GetPanel(); }

uint16_t InterfaceEvent::GetItemId() const { return link_.GetItem(); }

DialogControl* InterfaceEvent::GetControl() const
{
    // Searched anew on each call, so a control removed by an earlier handler is not answered from
    // a stale pointer.
    return link_.GetPanel() != nullptr ? link_.GetPanel()->FindControl(link_.GetItem()) : nullptr;
}

void* InterfaceEvent::GetMessageData() const { return messageData_; }

}  // namespace morvaine
