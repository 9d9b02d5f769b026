// A project notification of the host: new, opened, before saving, closed, quitting, changes sent or
// received, libraries changed. The code is the host's notification code.
#pragma once

#include "framework/runtime/HostEvent.h"

#include <cstdint>

namespace morvaine {

class ProjectEvent : public HostEvent {
public:
    // The host's project notification codes the framework reacts to.
    static constexpr uint32_t kNewProject = 0x1;
    static constexpr uint32_t kProjectOpened = 0x4;
    static constexpr uint32_t kBeforeSave = 0x8;
    static constexpr uint32_t kProjectClosed = 0x20;
    static constexpr uint32_t kQuit = 0x40;
    static constexpr uint32_t kChangesSent = 0x8000;
    static constexpr uint32_t kChangesReceived = 0x10000;
    static constexpr uint32_t kLibrariesChanged = 0x200000;

    explicit ProjectEvent(uint32_t code, Receiver* source = nullptr);
    ~ProjectEvent() override;
};

}  // namespace morvaine
