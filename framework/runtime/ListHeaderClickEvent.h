// A click on a column of a list's header (23). Columns are numbered from 0 here, from 1 in the
// host's record.
#pragma once

#include "framework/runtime/InterfaceEvent.h"
#include "host/dg/Messages.h"

#include <cstdint>

namespace morvaine {

class ListHeaderClickEvent : public InterfaceEvent {
public:
    static constexpr uint32_t kType = acapi::FourCC("LHCE");
    static constexpr uint32_t kDefaultCode = kDGMsgListHeaderClick;

    // The message data are the host's record (a DGListHeaderMsgData), or null.
    ListHeaderClickEvent(uint32_t messageCode, const ControlVuve& link, void* messageData, Receiver* source = nullptr);
    explicit ListHeaderClickEvent(const ControlVuve& link, Receiver* source = nullptr);
    ListHeaderClickEvent(const ListHeaderClickEvent& other) = default;
    ListHeaderClickEvent& operator=(const ListHeaderClickEvent& other) = default;
    ~ListHeaderClickEvent() override;

    static bool Answers(int32_t code) { return code == kDGMsgListHeaderClick; }

    // The column clicked; 0 also when the host gave no record.
    virtual int16_t GetColumn() const;
};

}  // namespace morvaine
