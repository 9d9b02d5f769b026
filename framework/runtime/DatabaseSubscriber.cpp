/*
 * Brings the host's element notifications to filtered subscribers. Initialize installs one static
 * callback for all of them; it wraps a notification in an event and posts it through the add-on,
 * and Receive then applies the subscriber's own filter before calling Handle. Receive also guards
 * the current database, which a handler may switch while it works.
 */
#include "framework/runtime/DatabaseSubscriber.h"

#include "framework/runtime/Addon.h"
#include "framework/runtime/DatabaseEvent.h"
#include "framework/runtime/ElementEditEvent.h"
#include "framework/runtime/HostEnvironment.h"
#include "framework/runtime/HostGuard.h"
#include "host/acapi/Environment.h"
#include "host/acapi/Errors.h"
#include "host/acapi/Notify.h"

namespace morvaine {
namespace {

// Makes the remembered database current again however the handler ends.
class CurrentDatabaseKeeper {
public:
    CurrentDatabaseKeeper() : remembered_(HostEnvironment::Get().GetCurrentDatabase()) {}
    ~CurrentDatabaseKeeper()
    {
        // Destructors are noexcept by default, so an exception leaving this one would end the
        // process, even during unwinding.
        try {
            HostEnvironment::Get().SetCurrentDatabase(remembered_);
        } catch (...) {
        }
    }
    // A copy would restore the database a second time, at the end of its own life.
    CurrentDatabaseKeeper(const CurrentDatabaseKeeper&) = delete;
    CurrentDatabaseKeeper& operator=(const CurrentDatabaseKeeper&) = delete;

private:
    Drawing* remembered_;
};

}  // namespace

DatabaseSubscriber::DatabaseSubscriber(const ElementVuve& filter, bool watchNew) : filter_(filter), watchNew_(watchNew)
{
}

DatabaseSubscriber::~DatabaseSubscriber() = default;

void DatabaseSubscriber::GetEventKeys(std::vector<EventKey>& keys) const
{
    keys.emplace_back(kHostFamily, kDatabaseKind);
}

bool DatabaseSubscriber::Accepts(const ElementVuve& element) const
{
    element_id wanted = filter_.GetElementID();
    if (wanted.IsNull())
        return true;
    element_id given = element.GetElementID();
    // An unknown type is let through rather than dropped, so a handler with a filter can still
    // meet such elements.
    if (given.IsNull())
        return true;
    // Variations count only once both types are known and match.
    return wanted == given && filter_.GetVariation() == element.GetVariation();
}

bool DatabaseSubscriber::Receive(Event& event)
{
    try {
        // Stands inside the try so that a failure to read the current database also answers false.
        // It restores after Handle's answer is computed, and on an exception before the catch
        // block runs.
        CurrentDatabaseKeeper keeper;
        auto* database = dynamic_cast<DatabaseEvent*>(&event);
        return database != nullptr && Accepts(database->GetElement()) && Handle(*database);
    } catch (...) {
        return false;
    }
}

bool DatabaseSubscriber::Initialize()
{
    // New elements are requested before the observer is installed; a refusal ends here and leaves
    // the observer uninstalled by this call.
    if (watchNew_) {
        GSErrCode result;
        if (filter_.GetElementID().IsNull()) {
            // The null tool asks for every type, matching a filter that accepts everything.
            result = ACAPI_Notify_CatchNewElement(nullptr, &HandleElementNotification);
        } else {
            // Value-initialised, so the fields not set below are zero.
            acapi::ToolBoxItem tool{};
            tool.typeID = filter_.GetElementID().GetValue();
            tool.variationID = filter_.GetVariation();
            result = ACAPI_Notify_CatchNewElement(&tool, &HandleElementNotification);
        }
        if (result != acapi::kNoError)
            return false;
    }
    return ACAPI_Notify_InstallElementObserver(&HandleElementNotification) == acapi::kNoError;
}

GSErrCode DatabaseSubscriber::HandleElementNotification(const API_NotifyElementType* notification)
{
    return RunGuarded(acapi::kNoError, [&] {
        Addon* addon = GetAddon();
        if (addon == nullptr || notification == nullptr)
            return acapi::kNoError;
        // Comes before the current database is read below, so the element is not built from a
        // cached one about to be dropped.
        if (addon->GetPostDepth() == 0)
            addon->ResetHostCache();
        const ElementVuve element(notification->elemHead, HostEnvironment::Get().GetCurrentDatabase());
        const auto code = static_cast<uint32_t>(notification->notifID);
        if (code == DatabaseEvent::kEdit) {
            // Edits get their own event class; since it reaches Receive as a DatabaseEvent too,
            // filters treat both alike.
            ElementEditEvent event(element);
            addon->PostEvent(event, true);
        } else {
            DatabaseEvent event(code, element);
            // The event lives on this stack frame, so a subscriber that needs it after the post
            // has to Clone it.
            addon->PostEvent(event, true);
        }
        return acapi::kNoError;
    });
}

}  // namespace morvaine
