#include "framework/runtime/ProjectSubscriber.h"

#include "framework/runtime/ProjectEvent.h"

namespace morvaine {

ProjectSubscriber::ProjectSubscriber() = default;

ProjectSubscriber::~ProjectSubscriber() = default;

void ProjectSubscriber::GetEventKeys(std::vector<EventKey>& keys) const { keys.emplace_back(kHostFamily, kProjectKind); }

bool ProjectSubscriber::Receive(Event& event)
{
    auto* project = dynamic_cast<ProjectEvent*>(&event);
    return project != nullptr && Handle(*project);
}

}  // namespace morvaine
