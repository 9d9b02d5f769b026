// A column of a list's header dragged to another place (24). Columns are numbered from 0 here, from 1
// in the host's record.
#pragma once

#include "framework/runtime/InterfaceEvent.h"
#include "host/dg/Messages.h"

#include <cstdint>

namespace morvaine {

class ListHeaderDragEvent : public InterfaceEvent {
public:
    static constexpr uint32_t kType = acapi::FourCC("LHDE");
    static constexpr uint32_t kDefaultCode = kDGMsgListHeaderDrag;

    // The message data are the host's record (a DGListHeaderMsgData), or null.
    ListHeaderDragEvent(uint32_t messageCode, const ControlVuve& link, void* messageData, Receiver* source = nullptr);
    explicit ListHeaderDragEvent(const ControlVuve& link, Receiver* source = nullptr);
    ListHeaderDragEvent(const ListHeaderDragEvent& other) = default;
    ListHeaderDragEvent& operator=(const ListHeaderDragEvent& other) = default;
    ~ListHeaderDragEvent() override;

    static bool Answers(int32_t code) { return code == kDGMsgListHeaderDrag; }

    // The column dragged and where it went; 0 when the host gave no record.
    virtual int16_t GetColumn() const;
    virtual int16_t GetNewColumn() const;
};

}  // namespace morvaine
