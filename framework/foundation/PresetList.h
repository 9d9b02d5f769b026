// The presets of a library configuration, written as the element "presetList" with one "preset"
// element per preset. The preset layer derives the list that holds its presets; this base holds none,
// so a configuration read without that layer skips its presets.
#pragma once

#include <cstdint>
#include <memory>

#include "framework/foundation/XMLArray.h"

namespace morvaine {

class PresetList : public XMLArray {
public:
    static constexpr const char* kTagName = "presetList";

    const char* GetTagName() const override { return kTagName; }
    uint32_t GetItemCount() const override { return 0; }
    std::unique_ptr<Shipping> GetItem(uint32_t, bool) override { return nullptr; }
    std::unique_ptr<Shipping> NewItem(const String&, const String&) override { return nullptr; }
};

}  // namespace morvaine
