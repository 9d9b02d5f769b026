#include "framework/runtime/ModuleSubscriber.h"

#include "framework/runtime/ModuleEvent.h"

namespace morvaine {

ModuleSubscriber::ModuleSubscriber() = default;

ModuleSubscriber::~ModuleSubscriber() = default;

void ModuleSubscriber::GetEventKeys(std::vector<EventKey>& keys) const { keys.emplace_back(kHostFamily, kModuleKind); }

bool ModuleSubscriber::Receive(Event& event)
{
    auto* module = dynamic_cast<ModuleEvent*>(&event);
    return module != nullptr && Handle(*module);
}

}  // namespace morvaine
