// The states of the layers as the variable-length part of a layer combination: a LayerMap held in the
// framework's form, read from the definition's list of layer states on first use and written back into
// a definition when the combination is stored. The owner supplies LoadMemo.
#pragma once

#include "framework/project/LayerMap.h"
#include "framework/project/Memo.h"

#include <cstdint>
#include <memory>

namespace morvaine {

class LayerMapMemo : public Memo {
public:
    // The bits of the memo mask that name the layer states.
    static constexpr uint32_t kMemoMask = 0xEFFFFFFF;

    LayerMapMemo() = default;
    // A deep copy of the map.
    LayerMapMemo(const LayerMapMemo& other);
    LayerMapMemo& operator=(const LayerMapMemo& other);
    ~LayerMapMemo() override;

    // A map is held.
    bool IsLoaded() const override;
    // A state for every layer of the project, in index order, from the map (flags 0 and value 0 for a
    // layer without an entry), in place of the store's list of layer states. False without a map or
    // without a project.
    bool WriteTo(MemoStore& store) override;
    // The map of the store's list of layer states; false, holding no map, when the list is empty.
    bool ReadFrom(MemoStore& store) override;
    virtual uint32_t GetMemoMask() const { return kMemoMask; }

    // The map, loaded on first use; null when there is none (the memo keeps it).
    LayerMap* GetLayerMap();
    // Loads first, then holds the map in place of the one it held.
    void SetLayerMap(std::unique_ptr<LayerMap> map);

private:
    std::unique_ptr<LayerMap> map_;
};

}  // namespace morvaine
