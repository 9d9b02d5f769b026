// The project's layer combinations: the current combination ('GCLC'), the user's combinations, and the
// project file's "layerCombinations" section.
//
// A combination is an attribute of type 8 (standin/sim/Attributes.cpp keeps it, its record and its
// layer states). The host remembers which combination the user made current; 'GCLC' answers its index,
// and kErrGeneral when none is current or the current one was deleted. Choosing a combination here
// changes no layer: the host only reports the choice.

#include "standin/sim/LayerCombinations.h"

#include "standin/sim/Attributes.h"
#include "standin/sim/Host.h"
#include "standin/sim/Project.h"
#include "host/acapi/Attributes.h"
#include "host/acapi/Environment.h"
#include "host/acapi/Errors.h"
#include "host/gs/Memory.h"

#include <nlohmann/json.hpp>

#include <cstring>
#include <string>
#include <utility>
#include <vector>

namespace sim {

LayerCombinations::LayerCombinations(Host& host) : host_(host)
{
    host.On(Family::Environment, acapi::kGetCurrentLayerCombination, *this,
            &LayerCombinations::GetCurrentLayerCombination);
}

GSErrCode LayerCombinations::GetCurrentLayerCombination(int16_t& index) const
{
    const int16_t current = GetCurrent();
    // One zero covers a closed project, no choice and a deleted combination; the module's index is
    // then left untouched.
    if (current == 0)
        return acapi::kErrGeneral;
    host_.LogDetail(std::to_string(current));
    index = current;
    return acapi::kNoError;
}

int16_t LayerCombinations::GetCurrent() const
{
    // The remembered index is checked at each request instead of being reset when a combination is
    // deleted. This also covers an index from a project file that matches no combination.
    if (!host_.Project().IsOpen() || host_.Attributes().Find(acapi::kAttrLayerCombination, current_) == nullptr)
        return 0;
    return current_;
}

GSErrCode LayerCombinations::Set(const std::string& name, bool makeCurrent, const std::vector<NamedLayer>& layers,
                                 int16_t* index)
{
    const std::string what = "cannot make the layer combination \"" + name + "\": ";
    if (!host_.Project().IsOpen()) {
        host_.Notice(what + "no project is open");
        return acapi::kErrNoProject;
    }
    Attributes& attributes = host_.Attributes();
    std::vector<std::pair<int16_t, uint16_t>> named;
    // All names are resolved before anything is changed, so an unknown layer leaves the project as
    // it was. Flags other than hidden and locked are dropped.
    for (const NamedLayer& layer : layers) {
        const API_Attribute* found = attributes.FindByName(acapi::kAttrLayer, layer.name);
        if (found == nullptr) {
            host_.Notice(what + "the project has no layer \"" + layer.name + "\"");
            return acapi::kErrBadParameter;
        }
        named.emplace_back(found->header.index, layer.flags & (acapi::kLayerHidden | acapi::kLayerLocked));
    }
    std::vector<API_LayerStat> states;
    // The combination gets a state for every layer of the project, not just those named. With
    // layers 1, 2 and 3 and only 2 named as hidden, 1 and 3 get flags 0, shown and unlocked. An
    // existing combination is rebuilt the same way, so its earlier flags for unnamed layers are
    // lost.
    for (int16_t layer : attributes.GetIndexes(acapi::kAttrLayer)) {
        API_LayerStat state{layer, 0, attributes.Find(acapi::kAttrLayer, layer)->layer.value};
        // The loop does not stop at a match, so for a layer named twice the later flags win.
        for (const auto& [namedIndex, flags] : named)
            if (namedIndex == layer)
                state.flags = flags;
        states.push_back(state);
    }

    const API_Attribute* existing = attributes.FindByName(acapi::kAttrLayerCombination, name);
    // Starting from the existing record keeps its index, so the change reaches that combination
    // and no second one of the same name is made.
    API_Attribute record = existing != nullptr ? *existing : Attributes::MakeRecord(acapi::kAttrLayerCombination, name);
    // The count has to agree with the states packed into the handle below.
    record.layerComb.layerCount = static_cast<int16_t>(states.size());
    const std::vector<uint8_t> bytes = Attributes::LayerStatesBytes(states);
    API_AttributeDef definition{};
    definition.layerStats = BMAllocateHandle(static_cast<GSSize>(bytes.size()), 0, 0);
    if (!bytes.empty())
        std::memcpy(*definition.layerStats, bytes.data(), bytes.size());
    const GSErrCode result =
        existing != nullptr ? attributes.Modify(record, &definition) : attributes.Create(record, &definition);
    // The handle belongs to this method and is released whether the call succeeded or not.
    BMKillHandle(&definition.layerStats);
    if (result != acapi::kNoError) {
        host_.Notice(what + "a combination's name is not empty and fits the host's record");
        return result;
    }
    // Reached only on success, so a failed call keeps the earlier choice. For a new combination
    // the index read here is the one Create put into the record.
    if (makeCurrent)
        current_ = record.header.index;
    if (index != nullptr)
        *index = record.header.index;
    return acapi::kNoError;
}

std::string LayerCombinations::Describe(int16_t index) const
{
    const Attributes& attributes = host_.Attributes();
    const API_Attribute* record = attributes.Find(acapi::kAttrLayerCombination, index);
    const Attributes::Definition* definition = attributes.GetDefinition(acapi::kAttrLayerCombination, index);
    // An index without both a record and a definition gives an empty text.
    if (record == nullptr || definition == nullptr)
        return {};
    std::string text = Attributes::Describe(*record);
    if (index == GetCurrent())
        text += ", current";
    text += ":";
    for (const API_LayerStat& state : Attributes::LayerStatesOf(*definition)) {
        const API_Attribute* layer = attributes.Find(acapi::kAttrLayer, state.index);
        // A combination may still hold a state for a layer that can no longer be found; its number
        // then stands in for the name.
        if (layer != nullptr)
            text += " \"" +
                    SystemToUtf8(std::string(layer->header.name, strnlen(layer->header.name, acapi::kAttrNameLength)).c_str()) +
                    "\"";
        else
            text += " layer " + std::to_string(state.index);
        if ((state.flags & acapi::kLayerHidden) != 0)
            text += " hidden";
        if ((state.flags & acapi::kLayerLocked) != 0)
            text += " locked";
        if ((state.flags & (acapi::kLayerHidden | acapi::kLayerLocked)) == 0)
            text += " shown";
        text += ",";
    }
    // Each layer adds a comma, and the last is removed: "Walls" hidden, "Roof" shown. With no
    // layer states it is the colon that goes.
    text.pop_back();
    return text;
}

nlohmann::json LayerCombinations::Save() const
{
    nlohmann::json section = nlohmann::json::object();
    // Going through GetCurrent keeps a deleted combination out of the file; with none current the
    // section is an empty object.
    if (const int16_t current = GetCurrent(); current != 0)
        section["current"] = current;
    return section;
}

std::function<void()> LayerCombinations::Load(const nlohmann::json& section)
{
    // A missing section or key means no current combination. The value is read here, before the
    // returned function exists, so a value of the wrong type throws while the present choice is
    // still intact.
    const int16_t current = section.is_null() ? int16_t{0} : section.value("current", int16_t{0});
    // The number is captured by value, so the function does not depend on the JSON still being
    // there. It is not checked against the combinations, which therefore need not be loaded first;
    // GetCurrent does that when asked.
    return [this, current] { current_ = current; };
}

void LayerCombinations::Clear() { current_ = 0; }

}  // namespace sim
