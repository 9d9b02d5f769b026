// A layer combination of the project: a named attribute that records, for every layer, whether it is
// hidden or locked and the rest of its state. Its header is the cached attribute record; its layer
// states are the variable-length part of the host's definition, loaded as a LayerMap on first access and
// sent with the record when the attribute database stores the combination.
//
// Like a composite, a combination answers its index negated (combination 3 answers -3), which is how a
// caller tells it from a layer; its link keeps the positive index the attribute database works with.
#pragma once

#include "framework/project/AttributeKind.h"
#include "framework/project/LayerMapMemo.h"
#include "host/acapi/Attributes.h"

#include <cstdint>
#include <memory>

namespace morvaine {

class LayerCombination : public AttributeKind<LayerCombination, API_LayerCombType>, public LayerMapMemo {
public:
    static constexpr uint8_t kTypeCode = 8;

    // A new combination: index 0, no database, the default record, no states.
    LayerCombination();
    // The combination of the link, unloaded.
    explicit LayerCombination(const AttributeVuve& link);
    // A copy of the host record (the creator's way); the states load on first access.
    LayerCombination(const API_Attribute& record, const AttributeVuve& link);
    // Copies the link, the record and the map (deeply).
    LayerCombination(const LayerCombination& other) = default;
    LayerCombination& operator=(const LayerCombination& other) = default;
    ~LayerCombination() override;

    // The link's index negated.
    AttributeIndex GetIndex() const override;
    // The definition of the layer states: every layer of the project with its state from the map, and
    // the record's layer count set to their number. Null when no map was read or set, which leaves the
    // host's states as they are.
    AttributeDefinition CreateHostDefinition() override;
    // Reads the states from the definition of the link's database (a new store, left to the caller);
    // without a database there is nothing to read and the states count as loaded with no map.
    void LoadMemo(uint32_t mask, std::unique_ptr<MemoStore>& store) override;
};

}  // namespace morvaine
