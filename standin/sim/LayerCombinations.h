// The project's layer combinations as the user makes them and the host reports them: which combination
// is current ('GCLC'), the user's making and changing of a combination, and the project file's
// "layerCombinations" section, which keeps the current one. The combinations themselves are attributes
// of type 8 (standin/sim/Attributes.h): a record with the number of layer states, and the states in
// definition field 14.
#pragma once

#include "standin/sim/ProjectFile.h"
#include "host/gs/Types.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace sim {

class Host;

class LayerCombinations : public ProjectSection {
public:
    // A layer the user names in a combination, with the flags it gets there (acapi::kLayerHidden,
    // acapi::kLayerLocked; 0 for shown and unlocked).
    struct NamedLayer {
        std::string name;  // UTF-8
        uint16_t flags = 0;
    };

    explicit LayerCombinations(Host& host);
    LayerCombinations(const LayerCombinations&) = delete;
    LayerCombinations& operator=(const LayerCombinations&) = delete;

    // The user makes the combination of that name (UTF-8), or changes the one of that name: it records
    // every layer of the project, the named ones with their flags and every other one shown and unlocked,
    // each with the layer's value. With makeCurrent it becomes the current combination; making it
    // current does not change the layers. Its index goes to *index. kErrNoProject when no project is
    // open; kErrBadParameter for a layer the project lacks or a name that is empty or does not fit; each
    // refusal is told in the host's notices.
    GSErrCode Set(const std::string& name, bool makeCurrent, const std::vector<NamedLayer>& layers,
                  int16_t* index = nullptr);
    // The index of the current combination; 0 when none is (or the one that was is deleted).
    int16_t GetCurrent() const;
    // A test makes a combination current (0: none), whether or not it exists.
    void SetCurrent(int16_t index) { current_ = index; }

    // "layer combination 1 \"Plans\", current: \"ArchiCAD Layer\" shown, \"Walls\" hidden locked": the
    // combination's index and name and each layer state in the order kept, by the layer's name (a layer
    // that is gone by its index). Empty for an index that names no combination.
    std::string Describe(int16_t index) const;

    // The section "layerCombinations" of the project file: {"current": 2}, or {} when none is current.
    const char* GetKey() const override { return "layerCombinations"; }
    nlohmann::json Save() const override;
    std::function<void()> Load(const nlohmann::json& section) override;
    void Clear() override;

private:
    GSErrCode GetCurrentLayerCombination(int16_t& index) const;

    Host& host_;
    int16_t current_ = 0;
};

}  // namespace sim
