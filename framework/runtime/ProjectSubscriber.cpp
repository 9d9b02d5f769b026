/*
 * Turns the host's project notifications into ProjectEvents. Initialize registers the static
 * handler with the host, the handler posts an event to the add-on, and Receive hands Handle those
 * events that are ProjectEvents.
 */
#include "framework/runtime/ProjectSubscriber.h"

#include "framework/runtime/Addon.h"
#include "framework/runtime/HostGuard.h"
#include "framework/runtime/ProjectEvent.h"
#include "host/acapi/Errors.h"
#include "host/acapi/Notify.h"

namespace morvaine {
namespace {

// Set by the first Initialize of the module; never cleared while the module is loaded.
bool gAskedForNotifications = false;

}  // namespace

ProjectSubscriber::ProjectSubscriber() = default;

ProjectSubscriber::~ProjectSubscriber() = default;

void ProjectSubscriber::GetEventKeys(std::vector<EventKey>& keys) const { keys.emplace_back(kHostFamily, kProjectKind); }

bool ProjectSubscriber::Receive(Event& event)
{
    // Any other type of event gives null here and is answered with false, without reaching Handle.
    auto* project = dynamic_cast<ProjectEvent*>(&event);
    return project != nullptr && Handle(*project);
}

bool ProjectSubscriber::Initialize()
{
    if (gAskedForNotifications)
        return true;
    // Set before the host answers, so the request is made once whatever the result; only
    // ForgetRequest lets a later Initialize ask again.
    gAskedForNotifications = true;
    return ACAPI_Notify_CatchProjectEvent(kNotifications, &HandleProjectNotification) == acapi::kNoError;
}

void ProjectSubscriber::ForgetRequest() { gAskedForNotifications = false; }

GSErrCode ProjectSubscriber::HandleProjectNotification(uint32_t notification, int32_t)
{
    return RunGuarded(acapi::kNoError, [&] {
        Addon* addon = GetAddon();
        // Without an add-on there is nothing to post to, and the host is still told kNoError.
        if (addon == nullptr)
            return acapi::kNoError;
        ProjectEvent event(notification);
        addon->PostEvent(event, false);
        return acapi::kNoError;
    });
}

}  // namespace morvaine
