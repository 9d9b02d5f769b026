// The add-on's answer to the command 'GSUP' version 1: it writes the address of the add-on's supervisor
// where the caller's result data point, so that another add-on of this framework can share it.
#pragma once

#include "framework/runtime/CommandSubscriber.h"
#include "host/acapi/FourCC.h"

#include <cstdint>

namespace morvaine {

class SupervisorVuve : public CommandSubscriber {
public:
    static constexpr uint32_t kCommand = acapi::FourCC("GSUP");
    static constexpr uint32_t kVersion = 1;

    SupervisorVuve();
    ~SupervisorVuve() override;

    // 'GSUP' version 1 with a place for the answer: the supervisor of the add-on (GetAddon) is written
    // there as a pointer, and the call is taken. Any other version, or no place to write to: not taken,
    // nothing written.
    bool Handle(CommandEvent& event) override;
};

}  // namespace morvaine
