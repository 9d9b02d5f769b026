// An event the host raised: key ('HOST', kind) and the host's notification code (0 when the kind has
// none).
#pragma once

#include "framework/runtime/Event.h"

#include <cstdint>

namespace morvaine {

class HostEvent : public Event {
public:
    HostEvent(uint32_t kind, uint32_t code, Receiver* source = nullptr);
    ~HostEvent() override;

    uint32_t GetCode() const { return code_; }

private:
    uint32_t code_;
};

}  // namespace morvaine
