#include "framework/runtime/DatabaseSubscriber.h"

#include "framework/runtime/DatabaseEvent.h"
#include "framework/runtime/HostEnvironment.h"

namespace morvaine {
namespace {

// Makes the remembered database current again however the handler ends.
class CurrentDatabaseKeeper {
public:
    CurrentDatabaseKeeper() : remembered_(HostEnvironment::Get().GetCurrentDatabase()) {}
    ~CurrentDatabaseKeeper()
    {
        try {
            HostEnvironment::Get().SetCurrentDatabase(remembered_);
        } catch (...) {
        }
    }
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
    if (given.IsNull())
        return true;
    return wanted == given && filter_.GetVariation() == element.GetVariation();
}

bool DatabaseSubscriber::Receive(Event& event)
{
    try {
        CurrentDatabaseKeeper keeper;
        auto* database = dynamic_cast<DatabaseEvent*>(&event);
        return database != nullptr && Accepts(database->GetElement()) && Handle(*database);
    } catch (...) {
        return false;
    }
}

}  // namespace morvaine
