// The presets of a library configuration, written as the element "presetList" with one "preset" element
// per preset. The preset layer makes the list that holds its presets; a configuration read without that
// layer holds a list of no presets and skips them.
#pragma once

#include "framework/foundation/XMLArray.h"

namespace morvaine {

class PresetList : public XMLArray {
public:
    static constexpr const char* kTagName = "presetList";

    const char* GetTagName() const override { return kTagName; }
};

}  // namespace morvaine
