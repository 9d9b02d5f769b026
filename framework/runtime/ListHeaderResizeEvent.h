// A column of a list's header resized (25). Columns are numbered from 0 here, from 1 in the host's
// record.
#pragma once

#include "framework/runtime/InterfaceEvent.h"
#include "framework/runtime/PanelPoint.h"
#include "host/dg/Messages.h"

#include <cstdint>

namespace morvaine {

class ListHeaderResizeEvent : public InterfaceEvent {
public:
    static constexpr uint32_t kType = acapi::FourCC("LHRE");
    static constexpr uint32_t kDefaultCode = kDGMsgListHeaderResize;

    // The message data are the host's record (a DGListHeaderMsgData), or null.
    ListHeaderResizeEvent(uint32_t messageCode, const ControlVuve& link, void* messageData, Receiver* source = nullptr);
    explicit ListHeaderResizeEvent(const ControlVuve& link, Receiver* source = nullptr);
    ListHeaderResizeEvent(const ListHeaderResizeEvent& other) = default;
    ListHeaderResizeEvent& operator=(const ListHeaderResizeEvent& other) = default;
    ~ListHeaderResizeEvent() override;

    static bool Answers(int32_t code) { return code == kDGMsgListHeaderResize; }

    // The column resized; 0 when the host gave no record.
    virtual int16_t GetColumn() const;
    // The column's new width as h (v 0); the zero point without a record.
    virtual PanelPoint GetNewSize() const;
    // The state of the resize; 2 when the host gives none (0) or no record.
    virtual int16_t GetState() const;
};

}  // namespace morvaine
