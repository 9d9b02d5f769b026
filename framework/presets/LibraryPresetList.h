// The list of presets that the preset layer gives every library configuration: it owns its presets,
// reads a "preset" element into a new one, and answers the configuration's lookups.
#pragma once

#include "framework/presets/Preset.h"
#include "framework/runtime/PresetList.h"
#include "framework/foundation/List.h"

namespace morvaine {

class LibraryPresetList : public List<Preset>, public PresetList {
public:
    LibraryPresetList() = default;
    LibraryPresetList(const LibraryPresetList& other) = default;
    LibraryPresetList& operator=(const LibraryPresetList&) = delete;

    uint32_t GetItemCount() const override { return size(); }
    // The preset under the tag "preset".
    std::unique_ptr<Shipping> GetItem(uint32_t index, bool attributePass) override;
    // A "preset" element appends a preset of an empty type and menu name; other tags give nothing.
    std::unique_ptr<Shipping> NewItem(const String& name, const String& prefix) override;
    // Deletes every preset.
    void SetDefault() override { DeleteAll(); }

    const Preset* FindPreset(const String& type, const String& keyParameter) const override;
    const Preset* FindPresetForParameter(const String& name, const PresetRecord& record,
                                         const PresetDatabase& database) const override;
    // False unless the element is a library-part element with parameters and the project holds the
    // preset database. The presets that accept the element's variation are taken by key-parameter name
    // (of two with one name the later); each text parameter of the element, in order, that names one
    // runs that preset over the element.
    bool UpdateElement(Element& element) const override;
    // With the flag set, updates the selected elements of the current view through UpdateElement and
    // stores those that changed (UpdateSelectedElements, PresetUpdater.h).
    void UpdateAllElements(bool flag) const override;

    // The factory the preset layer installs.
    static std::unique_ptr<PresetList> Create() { return std::make_unique<LibraryPresetList>(); }
};

}  // namespace morvaine
