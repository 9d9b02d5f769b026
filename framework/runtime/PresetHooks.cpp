/*
 * Keeps the module's one set of hooks, copied by value, so the caller's struct need not outlive
 * the call.
 */
#include "framework/runtime/PresetHooks.h"

namespace morvaine {
namespace {

PresetHooks gHooks;

}  // namespace

void InstallPresetHooks(const PresetHooks& hooks) { gHooks = hooks; }

const PresetHooks& GetPresetHooks() { return gHooks; }

}  // namespace morvaine
