// The simulated host's layer combinations: the user's combinations with the states of every layer, the
// current one that 'GCLC' answers, the layer states a definition must hold whole, and the project file.
#include "standin/sim/LayerCombinations.h"

#include "tests/support/HostFixture.h"
#include "standin/sim/Attributes.h"
#include "standin/sim/Host.h"
#include "standin/sim/Project.h"
#include "standin/sim/ProjectFile.h"
#include "host/acapi/Api.h"
#include "host/acapi/Attributes.h"
#include "host/acapi/Environment.h"
#include "host/acapi/Errors.h"
#include "host/gs/Memory.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace hostcombinationstest {

using sim::Attributes;
using sim::LayerCombinations;

// Holds the fields of a layer state that the tests compare. The defaulted equality lets a whole
// vector of states be checked in one expectation, so order, flags and value must all match at
// once.
struct State {
    int16_t layer;
    uint16_t flags;
    int32_t value;
    friend bool operator==(const State&, const State&) = default;
};

// Layers 1, 2 "Walls" (value 6) and 3 "Notes" (hidden).
class HostCombinations : public testsupport::HostFixture {
protected:
    void SetUp() override
    {
        HostFixture::SetUp();
        // With the layers cut down to the first, the two created next take the indices 2 and 3,
        // which the tests write as plain numbers.
        host_.Attributes().ClearToFirstLayer();
        API_Attribute walls = Attributes::MakeRecord(acapi::kAttrLayer, "Walls");
        walls.layer.value = 6;
        ASSERT_EQ(host_.Attributes().Create(walls), acapi::kNoError);
        // Hidden from the start, so that a combination which leaves this layer out can be seen to
        // record flags 0 instead of copying the layer's present state.
        API_Attribute notes = Attributes::MakeRecord(acapi::kAttrLayer, "Notes", acapi::kLayerHidden);
        ASSERT_EQ(host_.Attributes().Create(notes), acapi::kNoError);
    }

    LayerCombinations& Combinations() { return host_.LayerCombinations(); }
    // The current combination as the module asks for it; -1 when the host answers none.
    int16_t Current()
    {
        int16_t index = 0;
        // The index is used only when the request succeeded. A failure becomes -1, which cannot be
        // mistaken for a combination, since the first one made here gets index 1.
        return ACAPI_Environment(acapi::kGetCurrentLayerCombination, &index) == acapi::kNoError ? index : int16_t{-1};
    }
    // Copies the states out of the stored definition in their own order. The index must name an
    // existing combination, because the definition is dereferenced directly.
    std::vector<State> States(int16_t index)
    {
        std::vector<State> states;
        for (const API_LayerStat& state :
             Attributes::LayerStatesOf(*host_.Attributes().GetDefinition(acapi::kAttrLayerCombination, index)))
            states.push_back(State{state.index, state.flags, state.value});
        return states;
    }
};

TEST_F(HostCombinations, TheUsersCombinationRecordsEveryLayerAndMayBecomeCurrent)
{
    EXPECT_EQ(Current(), -1) << "none is current in a new project";
    int16_t index = 0;
    ASSERT_EQ(Combinations().Set("Plans", true, {{"Walls", acapi::kLayerHidden | acapi::kLayerLocked}}, &index),
              acapi::kNoError);
    EXPECT_EQ(index, 1);
    EXPECT_EQ(Current(), 1);
    // The caller gave flags for "Walls" but no value, so the 6 comes from the layer itself.
    EXPECT_EQ(States(1), (std::vector<State>{{1, 0, 0}, {2, acapi::kLayerHidden | acapi::kLayerLocked, 6}, {3, 0, 0}}))
        << "a layer not named is shown and unlocked, whatever it is now";
    EXPECT_EQ(host_.Attributes().Find(acapi::kAttrLayerCombination, 1)->layerComb.layerCount, 3);
    EXPECT_EQ(host_.Attributes().Find(acapi::kAttrLayer, 2)->header.flags, 0) << "no layer changes";
    EXPECT_EQ(Combinations().Describe(1),
              "layer combination 1 \"Plans\", current: \"ArchiCAD Layer\" shown, \"Walls\" hidden locked, \"Notes\" "
              "shown");

    // Changed under its name; another one made current.
    ASSERT_EQ(Combinations().Set("Plans", false, {{"Notes", acapi::kLayerLocked}}, &index), acapi::kNoError);
    EXPECT_EQ(index, 1);
    // The second call starts afresh instead of merging: "Walls" goes from hidden and locked back
    // to 0 because this time only "Notes" is named.
    EXPECT_EQ(States(1), (std::vector<State>{{1, 0, 0}, {2, 0, 6}, {3, acapi::kLayerLocked, 0}}));
    // Passing false does not take the current place away from a combination that already holds it.
    EXPECT_EQ(Current(), 1);
    ASSERT_EQ(Combinations().Set("Sections", true, {}, &index), acapi::kNoError);
    EXPECT_EQ(Current(), 2);

    // Refusals, each told.
    EXPECT_EQ(Combinations().Set("Bad", false, {{"Roof", 0}}), acapi::kErrBadParameter);
    EXPECT_EQ(host_.GetNotices().back().text, "cannot make the layer combination \"Bad\": the project has no layer \"Roof\"");
    EXPECT_EQ(Combinations().Set("", false, {}), acapi::kErrBadParameter);
    // Still "Plans" and "Sections" alone, so neither refused call left a half-made combination
    // behind.
    EXPECT_EQ(host_.Attributes().GetNum(acapi::kAttrLayerCombination), 2);

    // Deleting the current one leaves none current.
    ASSERT_EQ(host_.Attributes().Delete(acapi::kAttrLayerCombination, {2}), acapi::kNoError);
    // "Plans" still exists as combination 1, but it does not step in for the deleted one.
    EXPECT_EQ(Current(), -1);
    host_.Project().Close();
    EXPECT_EQ(Combinations().Set("Closed", false, {}), acapi::kErrNoProject);
}

TEST_F(HostCombinations, LayerStatesAreTakenOnlyAsWholeRecords)
{
    // The one record serves all three calls: the successful creation puts the new index in its
    // header, and the later change and the final look-up depend on that.
    API_Attribute record = Attributes::MakeRecord(acapi::kAttrLayerCombination, "Odd");
    API_AttributeDef definition{};
    // One whole record and two bytes more, so the size is no multiple of a record's and the
    // creation is refused.
    definition.layerStats = BMAllocateHandle(static_cast<GSSize>(sizeof(API_LayerStat) + 2), kBMClear, 0);
    EXPECT_EQ(ACAPI_Attribute_Create(&record, &definition), acapi::kErrBadParameter);
    // The handle still belongs to the caller after the call, so each one is released before the
    // next is put in its place.
    BMKillHandle(&definition.layerStats);

    // Exactly one zeroed record is accepted although the project has three layers: the size must
    // be whole, but the count need not match the layers.
    definition.layerStats = BMAllocateHandle(static_cast<GSSize>(sizeof(API_LayerStat)), kBMClear, 0);
    ASSERT_EQ(ACAPI_Attribute_Create(&record, &definition), acapi::kNoError);
    BMKillHandle(&definition.layerStats);
    // Three bytes are less than one record, so there is not even a first state to read.
    definition.layerStats = BMAllocateHandle(3, kBMClear, 0);
    EXPECT_EQ(ACAPI_Attribute_Modify(&record, &definition), acapi::kErrBadParameter);
    BMKillHandle(&definition.layerStats);
    // The refused change left the single state from the creation in place.
    EXPECT_EQ(States(record.header.index).size(), 1u);
}

TEST_F(HostCombinations, TheProjectFileKeepsTheCombinationsAndTheCurrentOne)
{
    ASSERT_EQ(Combinations().Set("Plans", false, {{"Walls", acapi::kLayerLocked}}), acapi::kNoError);
    ASSERT_EQ(Combinations().Set("Sections", true, {{"Notes", acapi::kLayerHidden}}), acapi::kNoError);
    ASSERT_EQ(host_.Project().Save("C:\\Projects\\Combinations.pln"), acapi::kNoError);
    // A new project empties the combinations first, so what is found after opening can only have
    // come from the file.
    host_.Project().New();
    EXPECT_EQ(Current(), -1);
    EXPECT_EQ(host_.Attributes().GetNum(acapi::kAttrLayerCombination), 0);

    ASSERT_EQ(host_.Project().Open("C:\\Projects\\Combinations.pln"), acapi::kNoError);
    // "Sections" was made second and keeps index 2, so the stored current index still points at
    // it.
    EXPECT_EQ(Current(), 2);
    EXPECT_EQ(States(1), (std::vector<State>{{1, 0, 0}, {2, acapi::kLayerLocked, 6}, {3, 0, 0}}));
    EXPECT_EQ(States(2), (std::vector<State>{{1, 0, 0}, {2, 0, 6}, {3, acapi::kLayerHidden, 0}}));
    EXPECT_EQ(host_.Attributes().Find(acapi::kAttrLayerCombination, 2)->layerComb.layerCount, 3);

    // Kept readably: the states by layer, and the current combination in a section of its own.
    nlohmann::json file;
    std::string error;
    ASSERT_TRUE(sim::ReadProjectFile("C:\\Projects\\Combinations.pln", file, error)) << error;
    // The whole object is compared, so the section must hold this one key and nothing else.
    EXPECT_EQ(file.at("layerCombinations"), nlohmann::json({{"current", 2}}));
    // The attribute tables are looked through by type, so the check does not depend on their order
    // in the file.
    for (const nlohmann::json& table : file.at("attributes")) {
        if (table.at("type") == acapi::kAttrLayerCombination) {
            // Position 0 is "Plans" and position 1 its second state, which is layer 2, "Walls",
            // with the value 6 kept beside the flags.
            EXPECT_EQ(table.at("attributes").at(0).at("layerStates").at(1),
                      nlohmann::json({{"layer", 2}, {"flags", acapi::kLayerLocked}, {"value", 6}}));
        }
    }
}

}  // namespace hostcombinationstest
