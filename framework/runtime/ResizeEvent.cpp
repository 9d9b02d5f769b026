/*
 * Fills one resize record from either the host's message data or a panel's resize object, so the
 * getters read the same fields whichever way the event was made.
 */
#include "framework/runtime/ResizeEvent.h"

#include "host/dg/Panel.h"

#include <cstring>

namespace morvaine {

ResizeEvent::ResizeEvent(uint32_t messageCode, const ControlVuve& link, void* messageData, Receiver* source)
    : InterfaceEvent(kType, messageCode, link, messageData, source)
{
    // Copies the full size of the record, so non-null data must be at least that long.
    if (messageData != nullptr)
        std::memcpy(&resize_, messageData, sizeof(resize_));
}

ResizeEvent::ResizeEvent(const ControlVuve& link, Receiver* source)
    : InterfaceEvent(kType, kDefaultCode, link, nullptr, source)
{
}

// The base gets null message data, so the changes are found only in resize_.
ResizeEvent::ResizeEvent(const DG::PanelResizeEvent& resize, const ControlVuve& link, Receiver* source)
    : InterfaceEvent(kType, kDefaultCode, link, nullptr, source)
{
    resize_.subMessage = 1;
    resize_.userResize = resize.IsUserResize() ? 1 : 0;
    resize_.hGrow = resize.GetHorizontalChange();
    resize_.vGrow = resize.GetVerticalChange();
}

ResizeEvent::~ResizeEvent() = default;

}  // namespace morvaine
