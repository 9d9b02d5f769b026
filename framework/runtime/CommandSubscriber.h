// A subscriber of the calls of one add-on command (key ('HOST', 'CMND')): registers the command with the
// host as a supported service, installs the framework's command handler for it, and passes the
// CommandEvents of its command (any version) to Handle.
#pragma once

#include "framework/runtime/Forward.h"
#include "framework/runtime/Subscriber.h"

#include <cstdint>
#include <vector>

namespace morvaine {

class CommandEvent;

class CommandSubscriber : public virtual Subscriber {
public:
    CommandSubscriber(uint32_t commandId, uint32_t commandVersion);
    CommandSubscriber(const CommandSubscriber& other) = default;
    CommandSubscriber& operator=(const CommandSubscriber& other) = default;
    ~CommandSubscriber() override;

    void GetEventKeys(std::vector<EventKey>& keys) const override;
    // A CommandEvent of this subscriber's command: Handle's answer; anything else: false. The version
    // is left to Handle.
    bool Receive(Event& event) override;
    // Registers the command as a supported service; true when the host accepts.
    bool RegisterInterface() override;
    // Installs the framework's command handler for the command; true when the host accepts.
    bool Initialize() override;
    virtual bool Handle(CommandEvent& event) = 0;

    uint32_t GetCommandId() const { return commandId_; }
    uint32_t GetCommandVersion() const { return commandVersion_; }

private:
    uint32_t commandId_;
    uint32_t commandVersion_;
};

}  // namespace morvaine
