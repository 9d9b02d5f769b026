// The dialog was resized (13; 12 is answered by the creator, but not registered at framework start).
// The event keeps its own copy of the host's resize record: state, whether the user resized, and the
// horizontal and vertical changes.
#pragma once

#include "framework/runtime/InterfaceEvent.h"
#include "host/dg/Messages.h"

#include <cstdint>

namespace DG {
class PanelResizeEvent;
}

namespace morvaine {

class ResizeEvent : public InterfaceEvent {
public:
    static constexpr uint32_t kType = acapi::FourCC("RSEV");
    static constexpr uint32_t kDefaultCode = kDGMsgResize;

    // The record is copied from the message data (a DGResizeMsgData) when there are any, else all zero.
    ResizeEvent(uint32_t messageCode, const ControlVuve& link, void* messageData, Receiver* source = nullptr);
    explicit ResizeEvent(const ControlVuve& link, Receiver* source = nullptr);
    // Code 13 without message data; state 1, and the user flag and the changes the host object reports.
    ResizeEvent(const DG::PanelResizeEvent& resize, const ControlVuve& link, Receiver* source = nullptr);
    ResizeEvent(const ResizeEvent& other) = default;
    ResizeEvent& operator=(const ResizeEvent& other) = default;
    ~ResizeEvent() override;

    static bool Answers(int32_t code) { return code == kDGMsgResizing || code == kDGMsgResize; }

    const DGResizeMsgData& GetResizeData() const { return resize_; }
    int16_t GetState() const { return resize_.subMessage; }
    bool IsUserResize() const { return resize_.userResize != 0; }
    int16_t GetHorizontalChange() const { return resize_.hGrow; }
    int16_t GetVerticalChange() const { return resize_.vGrow; }

private:
    DGResizeMsgData resize_;
};

}  // namespace morvaine
