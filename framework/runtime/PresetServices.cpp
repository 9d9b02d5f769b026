/*
 * Holds one unowned pointer to the installed services, so their owner must install null or a
 * replacement before destroying them.
 */
#include "framework/runtime/PresetServices.h"

#include <utility>

namespace morvaine {
namespace {

PresetServices* gServices = nullptr;

}  // namespace

PresetServices::~PresetServices() = default;

PresetServices* GetPresetServices() { return gServices; }

PresetServices* InstallPresetServices(PresetServices* services) { return std::exchange(gServices, services); }

}  // namespace morvaine
