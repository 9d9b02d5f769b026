// Layer maps, layer combinations and selections of layers over the stand-in's attribute tables: a
// combination's states written for every layer and read back, its negated index, deep copies, a
// combination without a database, the project's layer map, and what a selection of layers takes.
#include "tests/project/ProjectTesting.h"
#include "framework/project/AttrRefList.h"
#include "framework/project/Attribute.h"
#include "framework/project/AttributeSelection.h"
#include "framework/project/AttributeVuve.h"
#include "framework/project/Layer.h"
#include "framework/project/LayerCombination.h"
#include "framework/project/LayerMap.h"
#include "framework/project/Pen.h"
#include "framework/project/Project.h"
#include "framework/project/Specification.h"
#include "standin/sim/Attributes.h"
#include "standin/sim/Host.h"
#include "standin/sim/LayerCombinations.h"
#include "host/acapi/Attributes.h"
#include "host/acapi/Environment.h"
#include "host/acapi/Errors.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace layermapstest {

using morvaine::Attribute;
using morvaine::AttributeVuve;
using morvaine::Layer;
using morvaine::LayerCombination;
using morvaine::LayerMap;
using morvaine::Specification;
using sim::Family;

struct State {
    int16_t layer;
    uint16_t flags;
    int32_t value;
    friend bool operator==(const State&, const State&) = default;
};

void PrintTo(const State& state, std::ostream* out)
{
    *out << "{" << state.layer << ", " << state.flags << ", " << state.value << "}";
}

// The layer of the index in the current project, unloaded.
Layer LayerOf(int16_t index) { return Layer(AttributeVuve(index, Layer::kTypeCode, nullptr)); }

std::vector<State> StatesOf(const LayerMap* map)
{
    std::vector<State> states;
    if (map != nullptr && map->GetEntries() != nullptr)
        for (const auto& [layer, status] : *map->GetEntries())
            states.push_back(State{layer, status.GetFlags(), status.GetValue()});
    return states;
}

// Layers 1 ("ArchiCAD Layer"), 2 "Walls" and 3 "Notes", all shown and unlocked.
class LayerMaps : public projecttest::AttributeFixture {
protected:
    void SetUp() override
    {
        AttributeFixture::SetUp();
        PutAttribute(acapi::kAttrLayer, 2, "Walls");
        PutAttribute(acapi::kAttrLayer, 3, "Notes");
    }

    // The layer states the host keeps for the combination, in the order kept.
    std::vector<State> HostStates(int16_t index)
    {
        std::vector<State> states;
        if (const sim::Attributes::Definition* definition =
                host_.Attributes().GetDefinition(acapi::kAttrLayerCombination, index))
            for (const API_LayerStat& state : sim::Attributes::LayerStatesOf(*definition))
                states.push_back(State{state.index, state.flags, state.value});
        return states;
    }
    // Puts a combination with the states into the host's table at the index.
    void PutCombination(int16_t index, const std::string& name, const std::vector<State>& states)
    {
        API_Attribute record = sim::Attributes::MakeRecord(acapi::kAttrLayerCombination, name);
        record.header.index = index;
        record.layerComb.layerCount = static_cast<int16_t>(states.size());
        std::vector<API_LayerStat> records;
        for (const State& state : states)
            records.push_back(API_LayerStat{state.layer, state.flags, state.value});
        sim::Attributes::Definition definition;
        definition[sim::Attributes::kLayerStatesField] = sim::Attributes::LayerStatesBytes(records);
        host_.Attributes().Put(record, definition);
    }
};

TEST_F(LayerMaps, AStoredCombinationRecordsEveryLayerAndReadsBack)
{
    LayerCombination combination;
    combination.SetName("Plans");
    auto map = std::make_unique<LayerMap>(false);
    map->SetHidden(LayerOf(2), true);
    combination.SetLayerMap(std::move(map));
    ASSERT_TRUE(TheSpecification().StoreAttribute(combination));

    const int16_t index = combination.GetVuve().GetIndex().GetIndex();
    ASSERT_EQ(index, 1);
    EXPECT_EQ(HostStates(index), (std::vector<State>{{1, 0, 0}, {2, acapi::kLayerHidden, 0}, {3, 0, 0}}))
        << "a layer the map lacks is written shown and unlocked";
    EXPECT_EQ(HostAttribute(acapi::kAttrLayerCombination, index)->layerComb.layerCount, 3);

    // Read back through the creator of type 8, by the index as a combination answers it.
    std::unique_ptr<Attribute> read =
        TheSpecification().GetAttribute(AttributeVuve(combination.GetIndex(), LayerCombination::kTypeCode, nullptr));
    auto* back = dynamic_cast<LayerCombination*>(read.get());
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->GetName(), "Plans");
    EXPECT_EQ(StatesOf(back->GetLayerMap()), (std::vector<State>{{1, 0, 0}, {2, acapi::kLayerHidden, 0}, {3, 0, 0}}));

    // A layer made since is written too, and a change reaches the host only when stored.
    PutAttribute(acapi::kAttrLayer, 4, "Grid");
    back->GetLayerMap()->SetLocked(LayerOf(3), true);
    EXPECT_EQ(HostStates(index).size(), 3u);
    ASSERT_TRUE(TheSpecification().StoreAttribute(*back));
    EXPECT_EQ(HostStates(index), (std::vector<State>{{1, 0, 0},
                                                     {2, acapi::kLayerHidden, 0},
                                                     {3, acapi::kLayerLocked, 0},
                                                     {4, 0, 0}}));
    EXPECT_EQ(HostAttribute(acapi::kAttrLayerCombination, index)->layerComb.layerCount, 4);
}

TEST_F(LayerMaps, ACombinationAnswersItsIndexNegatedAndCopiesItsMapDeeply)
{
    PutCombination(5, "Sections", {{1, 0, 0}, {2, acapi::kLayerLocked, 9}});
    LayerCombination combination(AttributeVuve(int16_t{5}, LayerCombination::kTypeCode, nullptr));
    EXPECT_EQ(combination.GetIndex().GetIndex(), -5);
    EXPECT_EQ(combination.GetVuve().GetIndex().GetIndex(), 5);
    ASSERT_NE(combination.GetLayerMap(), nullptr);

    const size_t reads = host_.CountCalls(Family::Attribute, acapi::kAttributeGetDef);
    LayerCombination copy(combination);
    std::unique_ptr<Attribute> clone(combination.Clone());
    copy.GetLayerMap()->SetHidden(LayerOf(1), true);
    dynamic_cast<LayerCombination&>(*clone).GetLayerMap()->SetValue(LayerOf(2), 3);
    EXPECT_EQ(StatesOf(combination.GetLayerMap()), (std::vector<State>{{1, 0, 0}, {2, acapi::kLayerLocked, 9}}));
    EXPECT_EQ(StatesOf(copy.GetLayerMap()),
              (std::vector<State>{{1, acapi::kLayerHidden, 0}, {2, acapi::kLayerLocked, 9}}));
    EXPECT_EQ(host_.CountCalls(Family::Attribute, acapi::kAttributeGetDef), reads) << "the copies read nothing";
}

TEST_F(LayerMaps, ACombinationWithoutStatesHasNoMapAndSendsNoDefinition)
{
    // No database: the states count as loaded, with no map, and storing sends no definition.
    LayerCombination fresh;
    fresh.SetName("Empty");
    EXPECT_EQ(fresh.GetLayerMap(), nullptr);
    EXPECT_TRUE(fresh.GetLoadedFlag());
    EXPECT_EQ(fresh.CreateHostDefinition(), nullptr);
    ASSERT_TRUE(TheSpecification().StoreAttribute(fresh));
    const int16_t index = fresh.GetVuve().GetIndex().GetIndex();
    EXPECT_FALSE(host_.Attributes().GetDefinition(acapi::kAttrLayerCombination, index)->at(
        sim::Attributes::kLayerStatesField));

    // A combination whose host definition lists no states has no map either.
    PutCombination(4, "None", {});
    LayerCombination none(AttributeVuve(int16_t{4}, LayerCombination::kTypeCode, nullptr));
    EXPECT_EQ(none.GetLayerMap(), nullptr);
}

TEST_F(LayerMaps, TheProjectsMapIsTheCurrentCombinationsOrASnapshotOfTheLayers)
{
    API_Attribute notes = sim::Attributes::MakeRecord(acapi::kAttrLayer, "Notes", acapi::kLayerHidden);
    notes.header.index = 3;
    notes.layer.value = 7;
    host_.Attributes().Put(notes);
    morvaine::Project& project = TheProject();

    std::unique_ptr<LayerCombination> current;
    project.GetCurrentLayerCombination(current);
    EXPECT_EQ(current, nullptr) << "the host names none";
    std::unique_ptr<LayerMap> map;
    project.GetLayerMap(map);
    EXPECT_EQ(StatesOf(map.get()), (std::vector<State>{{1, 0, 0}, {2, 0, 0}, {3, acapi::kLayerHidden, 7}}));

    PutCombination(2, "Plans", {{2, acapi::kLayerLocked, 4}});
    host_.LayerCombinations().SetCurrent(2);
    project.GetCurrentLayerCombination(current);
    ASSERT_NE(current, nullptr);
    EXPECT_EQ(current->GetIndex().GetIndex(), -2);
    project.GetLayerMap(map);
    EXPECT_EQ(StatesOf(map.get()), (std::vector<State>{{2, acapi::kLayerLocked, 4}}));
    EXPECT_EQ(map->GetStatus(LayerOf(3)).GetFlags(), 0) << "a layer without an entry";
    EXPECT_EQ(map->GetStatus(LayerOf(3)).GetValue(), 0);

    // A current combination without states gives the snapshot.
    PutCombination(3, "Blank", {});
    host_.LayerCombinations().SetCurrent(3);
    project.GetLayerMap(map);
    EXPECT_EQ(map->GetCount(), 3u);
}

TEST_F(LayerMaps, ASelectionOfLayersTakesLayersOnlyAndStoresThemAll)
{
    morvaine::AttributeSelection<Layer> selection;
    std::unique_ptr<Attribute> pen = std::make_unique<morvaine::Pen>();
    EXPECT_FALSE(selection.Add(pen));
    EXPECT_NE(pen, nullptr) << "the pen stays with the caller";
    EXPECT_TRUE(selection.StoreAll()) << "an empty selection";

    // Filled from a walk over every type: the layers are taken, the rest deleted as the walk passes.
    PutAttribute(acapi::kAttrPen, 1, "Pen 1");
    PutAttribute(acapi::kAttrPen, 2, "Pen 2");
    PutAttribute(acapi::kAttrFill, 1, "Solid");
    selection.Fill(TheSpecification().GetAttributes(Specification::Filter(0, true), true));
    const std::unique_ptr<morvaine::AttrRefList> links = selection.GetLinks();
    std::vector<int> indexes;
    for (const AttributeVuve* link : *links) {
        EXPECT_EQ(link->GetType(), Layer::kTypeCode);
        indexes.push_back(link->GetIndex().GetIndex());
    }
    EXPECT_EQ(indexes, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(host_.CountCalls(Family::Attribute, acapi::kAttributeModify), 0u) << "the walk wrote nothing back";

    // A member without a database fails, the others are still stored; through a given database it is
    // created.
    std::unique_ptr<Attribute> grid = std::make_unique<Layer>(morvaine::String("Grid"));
    ASSERT_TRUE(selection.Add(grid));
    selection[1]->SetHidden(true);
    EXPECT_FALSE(selection.StoreAll());
    EXPECT_EQ(HostAttribute(acapi::kAttrLayer, 2)->header.flags, acapi::kLayerHidden);
    EXPECT_EQ(host_.Attributes().FindByName(acapi::kAttrLayer, "Grid"), nullptr);
    EXPECT_TRUE(selection.StoreAll(&TheSpecification()));
    EXPECT_NE(host_.Attributes().FindByName(acapi::kAttrLayer, "Grid"), nullptr);
}

}  // namespace layermapstest
