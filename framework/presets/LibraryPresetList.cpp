/*
 * Turns library configuration XML into presets and runs the matching ones over library-part
 * elements. Reading goes through NewItem, which appends an empty preset and returns a proxy that
 * fills it; writing goes through GetItem, and in both cases the list keeps ownership. The lookups
 * walk the list in order, while UpdateElement first indexes the presets by key parameter and then
 * lets the element's own parameters choose which of them run.
 */
#include "framework/presets/LibraryPresetList.h"

#include "framework/presets/PresetDatabase.h"
#include "framework/presets/PresetRecord.h"
#include "framework/presets/PresetUpdater.h"
#include "framework/element/ComponentElem.h"
#include "framework/runtime/StringParameter.h"
#include "framework/foundation/XMLArrayProxy.h"

#include <map>

namespace morvaine {

std::unique_ptr<Shipping> LibraryPresetList::GetItem(uint32_t index, bool)
{
    if (index >= size())
        return nullptr;
    return std::make_unique<XMLArrayProxy>(**GetPosition(index), Preset::kTagName);
}

std::unique_ptr<Shipping> LibraryPresetList::NewItem(const String& name, const String&)
{
    if (name != String(Preset::kTagName))
        return nullptr;
    push_back(new Preset(String(), String()));
    return std::make_unique<XMLArrayProxy>(*back(), Preset::kTagName);
}

const Preset* LibraryPresetList::FindPreset(const String& type, const String& keyParameter) const
{
    // The first match wins here, whereas the map in UpdateElement keeps the last preset of a
    // key-parameter name.
    for (const Preset* preset : *this)
        if (preset->type == type && preset->keyParameter.name == keyParameter)
            return preset;
    return nullptr;
}

const Preset* LibraryPresetList::FindPresetForParameter(const String& name, const PresetRecord& record,
                                                        const PresetDatabase& database) const
{
    const String type = record.GetType();
    for (const Preset* preset : *this)
        if (preset->type == type && preset->MapsParameter(name, record, database))
            return preset;
    return nullptr;
}

bool LibraryPresetList::UpdateElement(Element& element) const
{
    auto* component = dynamic_cast<ComponentElem*>(&element);
    PresetDatabase* database = GetProjectPresetDatabase();
    if (component == nullptr || database == nullptr)
        return false;
    ParameterList& parameters = component->GetParameters();
    const uint32_t count = parameters.GetCount();
    if (count == 0)
        return false;

    const uint32_t variation = component->GetVuve().GetVariation();
    std::map<String, const Preset*> byKey;
    // Presets for other variations are left out before the map is filled, so they cannot displace
    // one that applies under the same name.
    for (const Preset* preset : *this)
        if (preset->AcceptsSubtype(variation))
            byKey[preset->keyParameter.name] = preset;

    bool changed = false;
    for (uint32_t position = 0; position < count; ++position) {
        auto* text = dynamic_cast<const StringParameter*>(parameters.GetAt(position));
        if (text == nullptr)
            continue;
        const auto found = byKey.find(text->GetName());
        // The call stands to the left of the or so that it runs even when changed is already true;
        // swapped, the first change would keep the presets of later parameters from running.
        if (found != byKey.end())
            changed = found->second->UpdateElement(*component, *database) || changed;
    }
    return changed;
}

void LibraryPresetList::UpdateAllElements(bool flag) const
{
    if (flag)
        UpdateSelectedElements([this](Element& element) { return UpdateElement(element); });
}

}  // namespace morvaine
