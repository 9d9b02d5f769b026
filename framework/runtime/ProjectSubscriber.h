// A subscriber of the host's project notifications (key ('HOST', 'PRJT')): a ProjectEvent goes to
// Handle. The first subscriber initialised asks the host for the notifications, once for the whole
// module; the framework's callback posts each as a ProjectEvent through the add-on.
#pragma once

#include "framework/runtime/Forward.h"
#include "framework/runtime/Subscriber.h"
#include "host/gs/Types.h"

#include <cstdint>
#include <vector>

namespace morvaine {

class ProjectSubscriber : public virtual Subscriber {
public:
    // The notifications asked for: new (0x1), new and reset, opened (0x4), before saving (0x8), saved,
    // closed (0x20), quit (0x40), temporary save, before opening, before closing, before saving as,
    // renamed, changes sent (0x8000) and received (0x10000), shared project joined and left,
    // reservations, libraries changed (0x200000), undo or redo, user changed.
    static constexpr uint32_t kNotifications = 0x033D8FFF;

    ProjectSubscriber();
    ProjectSubscriber(const ProjectSubscriber& other) = default;
    ProjectSubscriber& operator=(const ProjectSubscriber& other) = default;
    ~ProjectSubscriber() override;

    void GetEventKeys(std::vector<EventKey>& keys) const override;
    // A ProjectEvent: Handle's answer; any other event: false.
    bool Receive(Event& event) override;
    // The first call in the module asks the host for the notifications and answers whether it agreed;
    // every later call answers true without asking again.
    bool Initialize() override;
    virtual bool Handle(ProjectEvent& event) = 0;

    // The framework's callback of project notifications: posts a ProjectEvent of the notification
    // through the add-on, not as a top-level post (nothing without an add-on). Answers 0.
    static GSErrCode HandleProjectNotification(uint32_t notification, int32_t parameter);

    // Forgets that the notifications were asked for, as a module loaded afresh has not asked
    // (ForgetModuleState).
    static void ForgetRequest();
};

}  // namespace morvaine
