// The registries that turn a host library-part record into the ComponentSource of its kind, keyed by
// library-part type: the built-in one, filled at framework start, and an overriding one of the add-on's
// own creators, asked first.
#pragma once

#include "framework/library/Forward.h"

#include <cstdint>
#include <memory>

struct API_LibPart;

namespace morvaine {

// Makes the source of the record's part, or null when the record is not of the creator's type.
using ComponentSourceCreator = std::unique_ptr<ComponentSource> (*)(const API_LibPart& record,
                                                                    const ComponentVuve& link);

// Framework start: makes and fills the built-in registry (a second call starts it afresh). Answers 0.
int32_t RegisterComponentSourceCreators();
// Adds a creator of the add-on's own under the type, after those registered under it before.
void RegisterComponentSourceCreator(int32_t partType, ComponentSourceCreator creator);
// Framework stop: deletes both registries.
void ClearComponentSourceCreators();
// The first source a creator under the type makes: the add-on's creators first, then the built-in
// ones, each in the order registered. Null when none makes one.
std::unique_ptr<ComponentSource> CreateRegisteredSource(int32_t partType, const API_LibPart& record,
                                                        const ComponentVuve& link);

}  // namespace morvaine
