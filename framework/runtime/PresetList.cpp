/*
 * Gives the answers of a list without presets, where lookups find null and updates change nothing,
 * and keeps the module's single factory pointer.
 */
#include "framework/runtime/PresetList.h"

#include <utility>

namespace morvaine {
namespace {

PresetListFactory gPresetListFactory = nullptr;

}  // namespace

const Preset* PresetList::FindPreset(const String&, const String&) const { return nullptr; }

const Preset* PresetList::FindPresetForParameter(const String&, const PresetRecord&, const PresetDatabase&) const
{
    return nullptr;
}

bool PresetList::UpdateElement(Element&) const { return false; }

void PresetList::UpdateAllElements(bool) const {}

PresetListFactory GetPresetListFactory() { return gPresetListFactory; }

// The exchange hands back the previous factory, so a caller can install its own for a while and
// then restore that one.
PresetListFactory InstallPresetListFactory(PresetListFactory factory)
{
    return std::exchange(gPresetListFactory, factory);
}

}  // namespace morvaine
