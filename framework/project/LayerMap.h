// A snapshot of the state of layers, keyed by layer index: what a layer combination records of each
// layer, or what every layer of the project was when the snapshot was taken. It does not follow later
// changes of the host's layers.
#pragma once

#include "framework/project/Layer.h"

#include <cstdint>
#include <map>
#include <memory>

namespace morvaine {

class LayerMap {
public:
    using Entries = std::map<int16_t, Layer::Status>;

    // With build set, the state of every layer of the current project (hidden, locked or not); empty
    // otherwise.
    explicit LayerMap(bool build);
    // A deep copy.
    LayerMap(const LayerMap& other);
    LayerMap& operator=(const LayerMap& other);
    virtual ~LayerMap();

    // The number of layers with an entry.
    uint32_t GetCount() const;
    // The layer's state; flags 0 and value 0 for a layer without an entry.
    Layer::Status GetStatus(const Layer& layer) const;
    // Each setter makes the layer's entry first when it has none (flags 0, value 0).
    void SetHidden(const Layer& layer, bool hidden);
    void SetLocked(const Layer& layer, bool locked);
    // The entry's flag 0x4: the layer lies outside the user's workspace.
    void SetFlag4(const Layer& layer, bool set);
    // The entry's layer flag 0x10, a flag of the host's.
    void SetFlag10(const Layer& layer, bool set);
    void SetValue(const Layer& layer, int32_t value);
    void SetStatus(const Layer& layer, const Layer::Status& status);

    // The entries in ascending order of layer index; null while none was ever made.
    const Entries* GetEntries() const { return entries_.get(); }

private:
    Layer::Status& Entry(const Layer& layer);

    std::unique_ptr<Entries> entries_;
};

}  // namespace morvaine
