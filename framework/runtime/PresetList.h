// The presets of a library configuration, written as the element "presetList" with one "preset" element
// per preset. The preset layer makes the list that holds its presets and installs its factory; a
// configuration made without that layer holds a list of no presets, which skips them and finds none.
#pragma once

#include "framework/foundation/String.h"
#include "framework/foundation/XMLArray.h"

#include <memory>

namespace morvaine {

class Element;
class Preset;
class PresetDatabase;
class PresetRecord;

class PresetList : public XMLArray {
public:
    static constexpr const char* kTagName = "presetList";

    const char* GetTagName() const override { return kTagName; }

    // The first preset of the record type whose key parameter has that name; null when none.
    virtual const Preset* FindPreset(const String& type, const String& keyParameter) const;
    // The first preset of the record's type that maps the parameter to a field of the record; null when
    // none.
    virtual const Preset* FindPresetForParameter(const String& name, const PresetRecord& record,
                                                 const PresetDatabase& database) const;
    // Runs the presets whose key parameters the element carries over it; true when it changed.
    virtual bool UpdateElement(Element& element) const;
    // Updates the selected elements of the current view (only with the flag set) and stores those that
    // changed.
    virtual void UpdateAllElements(bool flag) const;
};

// Makes the list of a new library configuration.
using PresetListFactory = std::unique_ptr<PresetList> (*)();
PresetListFactory GetPresetListFactory();
// Installs the factory (null: none) and answers the one installed before.
PresetListFactory InstallPresetListFactory(PresetListFactory factory);

}  // namespace morvaine
