// The attribute-to-parameter map: its bindings, what it records as written, when it asks for an
// attribute to be written again, and the parameters it finds or makes by kind and pen slot.
#include "framework/library/AttributeParameterMap.h"

#include "tests/library/LibraryTesting.h"
#include "framework/library/AttributeParameter.h"
#include "framework/library/FillParameter.h"
#include "framework/library/LineStyleParameter.h"
#include "framework/library/MaterialParameter.h"
#include "framework/library/PenParameter.h"
#include "framework/project/AttributeVuve.h"
#include "framework/project/Fill.h"
#include "framework/project/Finish.h"
#include "framework/project/Layer.h"
#include "framework/project/LineStyle.h"
#include "framework/project/Pen.h"
#include "framework/runtime/ParameterList.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using morvaine::Attribute;
using morvaine::AttributeIndex;
using morvaine::AttributeParameterMap;
using morvaine::AttributeVuve;
using morvaine::ParameterList;
using morvaine::Pen;
using morvaine::String;

class AttributeParameterMaps : public librarytest::LibraryFixture {};

// An AttributeVuve and the calls of the map take the same kind codes, so one constant serves to
// make an attribute and to ask the map about it.
constexpr uint8_t kPen = Pen::kTypeCode;
constexpr uint8_t kLineType = morvaine::LineStyle::kTypeCode;
constexpr uint8_t kFill = morvaine::Fill::kTypeCode;
constexpr uint8_t kSurface = morvaine::Finish::kTypeCode;
// The map keeps no binding and no record for this kind: after SetBinding with mode 7 its mode is
// still 0, and after SetLastWritten with 9 its last index is still the default one.
constexpr uint8_t kLayer = 2;

// An unloaded attribute of the kind and index.
std::unique_ptr<Attribute> AttributeOf(uint8_t kind, int16_t index)
{
    // The link carries index and kind but a null database, so the attributes made here can be
    // compared and bound without a project behind them.
    const AttributeVuve link(index, kind, nullptr);
    switch (kind) {
    case kPen:
        return std::make_unique<Pen>(link);
    case kLineType:
        return std::make_unique<morvaine::LineStyle>(link);
    case kFill:
        return std::make_unique<morvaine::Fill>(link);
    case kSurface: {
        // A Finish is made here from its index and gets the link afterwards, while the other kinds
        // take the link in their constructor.
        auto surface = std::make_unique<morvaine::Finish>(AttributeIndex(index));
        surface->SetVuve(link);
        return surface;
    }
    default:
        // A kind without a case of its own ends here too, so a new kind needs its own case or the
        // tests would run with a Layer.
        return std::make_unique<morvaine::Layer>(link);
    }
}

TEST_F(AttributeParameterMaps, ANewMapHasWrittenNothingAndBindsNothing)
{
    ParameterList list;
    AttributeParameterMap map(&list);
    EXPECT_EQ(map.parameterOwner, &list);
    // Pens are left out of this loop because their record starts differently: the other three
    // kinds start at -4, pens at the default index and with no slot written.
    for (uint8_t kind : {kLineType, kFill, kSurface}) {
        SCOPED_TRACE(int(kind));
        EXPECT_EQ(map.GetMode(kind, 0), 0);
        EXPECT_EQ(map.GetLastWritten(kind), AttributeIndex(-4));
        // The -4 of a new map counts as written.
        EXPECT_TRUE(map.HasLastWritten(kind, 0));
    }
    EXPECT_EQ(map.GetLastWritten(kPen), AttributeIndex());
    EXPECT_FALSE(map.HasLastWritten(kPen, 0));
    EXPECT_TRUE(map.linearGradientName.IsEmpty());
    EXPECT_TRUE(map.radialGradientName.IsEmpty());
    // An empty binding makes no parameter, whatever the mode.
    uint64_t row = 0;
    // The map has a list and slot 0 has mode 0, which makes an array when a name is bound, so the
    // null answer comes from the empty name alone.
    EXPECT_EQ(map.FindOrCreateParameter(*AttributeOf(kPen, 3), row, false, 0), nullptr);
    EXPECT_EQ(list.GetCount(), 0u);
}

TEST_F(AttributeParameterMaps, BindingsAndRecordsKeepToTheirKindAndSlot)
{
    // Bindings and records work without a list. One is needed for finding or making parameters,
    // which this test does after Reset has supplied it.
    AttributeParameterMap map(nullptr);
    // Each binding gets a mode of its own, so a mode that landed in the wrong kind or slot would
    // show below. For example, -3 for pen slot 2 must leave slot 0 at 0.
    map.SetBinding(kLineType, "lines", String(), -1, 0);
    map.SetSurfaceBinding("surfaces", String(), -2);
    map.SetBinding(kFill, "fills", String(), 3, 0);
    map.SetBinding(kPen, "pens", String(), -3, 2);
    // A binding for slot 4 is dropped without an error: GetMode(kPen, 4) answers 0 and not 5.
    map.SetPenBinding(4, "none", String(), 5);
    map.SetBinding(kLayer, "layers", String(), 7, 0);
    EXPECT_EQ(map.GetMode(kLineType, 0), -1);
    EXPECT_EQ(map.GetMode(kSurface, 0), -2);
    EXPECT_EQ(map.GetMode(kFill, 0), 3);
    EXPECT_EQ(map.GetMode(kPen, 2), -3);
    EXPECT_EQ(map.GetMode(kPen, 0), 0);
    EXPECT_EQ(map.GetMode(kPen, 4), 0);
    EXPECT_EQ(map.GetMode(kLayer, 0), 0);

    map.SetLastWritten(kPen, AttributeIndex(5), 1);
    map.SetLastWritten(kPen, AttributeIndex(6), 4);  // no such slot: nothing
    map.SetLastWritten(kFill, AttributeIndex(8), 0);
    map.SetLastWritten(kLayer, AttributeIndex(9), 0);
    // The last pen is one record shared by the slots, while HasLastWritten is kept per slot.
    // Writing 5 to slot 1 therefore sets the shared index but leaves slot 0 unwritten, and the 6
    // sent to slot 4 changes neither.
    EXPECT_EQ(map.GetLastWritten(kPen), AttributeIndex(5));
    EXPECT_TRUE(map.HasLastWritten(kPen, 1));
    EXPECT_FALSE(map.HasLastWritten(kPen, 0));
    EXPECT_EQ(map.GetLastWritten(kFill), AttributeIndex(8));
    EXPECT_EQ(map.lastFillIndex, AttributeIndex(8));
    EXPECT_EQ(map.GetLastWritten(kLayer), AttributeIndex());
    EXPECT_FALSE(map.HasLastWritten(kLayer, 0));

    // Reset starts a new script: the modes, the records and the gradients it declared go, the names stay.
    map.linearGradientName = "morvaineLinearGradient";
    map.radialGradientName = "morvaineRadialGradient";
    ParameterList list;
    map.Reset(&list);
    EXPECT_EQ(map.parameterOwner, &list);
    EXPECT_EQ(map.GetMode(kFill, 0), 0);
    EXPECT_EQ(map.GetLastWritten(kFill), AttributeIndex(-4));
    EXPECT_EQ(map.GetLastWritten(kPen), AttributeIndex());
    EXPECT_TRUE(map.linearGradientName.IsEmpty());
    EXPECT_TRUE(map.radialGradientName.IsEmpty());
    // Reset put the fill mode back from 3 to 0, and mode 0 names the parameter "fills" without a
    // number. Finding it in the list shows that parameters now go to the list given to Reset, as
    // the constructor was given null.
    map.SetFillBinding("fills", String(), 0);
    uint64_t row = 0;
    EXPECT_NE(map.FindOrCreateParameter(*AttributeOf(kFill, 2), row, false, 0), nullptr);
    EXPECT_NE(list.Find("fills"), nullptr);
}

struct NeedsCase {
    const char* name;
    // Runs on a new map, before the question is asked, and brings it to the state the case is
    // about.
    std::function<void(AttributeParameterMap&)> before;
    uint8_t kind;
    int16_t index;
    // Counts for pens; the cases of the other kinds pass 0.
    int32_t slot;
    bool needed;
};

TEST_F(AttributeParameterMaps, NeedsOutputWhenTheScriptDoesNotHaveTheAttributeYet)
{
    const auto nothing = [](AttributeParameterMap&) {};
    const auto pen3InSlot0 = [](AttributeParameterMap& map) { map.SetLastWritten(kPen, AttributeIndex(3), 0); };
    // Kinds other than pens compare the index with their last one, which starts at -4, so even
    // line type 0 is a change on a new map. Pens compare the slot as well, unless the slot's mode
    // is -3. Mode -4 answers false whatever the index. An unbound kind is measured against the
    // default index: 0 is unchanged, 2 is not.
    const std::vector<NeedsCase> cases = {
        {"a new map: the first line type of any index", nothing, kLineType, 0, 0, true},
        {"a new map: the first surface", nothing, kSurface, 1, 0, true},
        {"a new map: the first fill", nothing, kFill, 2, 0, true},
        {"a new map: the first pen in any slot", nothing, kPen, 0, 3, true},
        {"a new map: a first pen 0 of a literal slot counts as unchanged",
         [](AttributeParameterMap& map) { map.SetPenBinding(1, String(), String(), -3); }, kPen, 0, 1, false},
        {"the same pen in the same slot", pen3InSlot0, kPen, 3, 0, false},
        {"another pen in the same slot", pen3InSlot0, kPen, 4, 0, true},
        {"the same pen in another slot", pen3InSlot0, kPen, 3, 1, true},
        {"the same pen in another slot that writes literal indexes",
         [](AttributeParameterMap& map) {
             // Pen 3 was last written through slot 0, yet slot 1 needs nothing, because with mode
             // -3 the index alone decides. The case before it asks the same with slot 1 at mode 0
             // and gets true.
             map.SetPenBinding(1, String(), String(), -3);
             map.SetLastWritten(kPen, AttributeIndex(3), 0);
         },
         kPen, 3, 1, false},
        {"a slot never written: any pen of it",
         [](AttributeParameterMap& map) { map.SetPenBinding(2, "pens", String(), -4); }, kPen, 7, 2, false},
        {"a line type never written",
         [](AttributeParameterMap& map) { map.SetLineTypeBinding("lines", String(), -4); }, kLineType, 7, 0, false},
        {"the same fill",
         [](AttributeParameterMap& map) { map.SetLastWritten(kFill, AttributeIndex(5), 0); }, kFill, 5, 0, false},
        {"another fill",
         [](AttributeParameterMap& map) { map.SetLastWritten(kFill, AttributeIndex(5), 0); }, kFill, 6, 0, true},
        {"a kind the map does not bind, of index 0", nothing, kLayer, 0, 0, false},
        {"a kind the map does not bind, of another index", nothing, kLayer, 2, 0, true},
    };
    for (const NeedsCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A map per case keeps the records of one case out of the next. The list can be null
        // because NeedsOutput works from modes and records.
        AttributeParameterMap map(nullptr);
        c.before(map);
        EXPECT_EQ(map.NeedsOutput(*AttributeOf(c.kind, c.index), c.slot), c.needed);
    }
}

TEST_F(AttributeParameterMaps, FindsOrMakesTheParameterOfTheKindsBinding)
{
    ParameterList list;
    AttributeParameterMap map(&list);
    // The four bindings use different modes: 0 makes an array, -1 a scalar and 1 a numbered
    // family. The parameter's name shows which was applied: the fill becomes "fill1", while an
    // array keeps the bound name.
    map.SetLineTypeBinding("lines", "the line types", 0);
    map.SetSurfaceBinding("surface", String(), -1);
    map.SetFillBinding("fill", String(), 1);
    map.SetPenBinding(1, "pens", String(), 0);
    uint64_t row = 99;

    morvaine::Parameter* lines = map.FindOrCreateParameter(*AttributeOf(kLineType, 2), row, false, 0);
    // The description is read through this pointer further down, so a null must end the test here.
    ASSERT_NE(lines, nullptr);
    EXPECT_NE(dynamic_cast<morvaine::LineStyleParameter*>(lines), nullptr);
    EXPECT_STREQ(lines->GetDescription().GetCString(), "the line types");
    EXPECT_EQ(map.GetLastWritten(kLineType), AttributeIndex(2));
    EXPECT_NE(dynamic_cast<morvaine::MaterialParameter*>(
                  map.FindOrCreateParameter(*AttributeOf(kSurface, 3), row, false, 0)),
              nullptr);
    morvaine::Parameter* fill = map.FindOrCreateParameter(*AttributeOf(kFill, 4), row, false, 0);
    ASSERT_NE(dynamic_cast<morvaine::FillParameter*>(fill), nullptr);
    EXPECT_STREQ(fill->GetName().GetCString(), "fill1");
    morvaine::Parameter* pens = map.FindOrCreateParameter(*AttributeOf(kPen, 5), row, false, 1);
    ASSERT_NE(dynamic_cast<morvaine::PenParameter*>(pens), nullptr);
    // Pen 5 made the array with row 0. Pen 6 is a second index in the same array, so the answer is
    // the same parameter and row becomes 1.
    EXPECT_EQ(map.FindOrCreateParameter(*AttributeOf(kPen, 6), row, false, 1), pens);
    EXPECT_EQ(row, 1u);
    // One parameter per binding: lines, surface, fill1 and pens. The second pen added a row, not a
    // parameter.
    EXPECT_EQ(list.GetCount(), 4u);

    // The pen is recorded as the slot's and the last pen, but the slot of the last pen stays: the writer
    // sets it.
    EXPECT_EQ(map.GetLastWritten(kPen), AttributeIndex(6));
    EXPECT_TRUE(map.HasLastWritten(kPen, 1));
    EXPECT_TRUE(map.NeedsOutput(*AttributeOf(kPen, 6), 1));
}

TEST_F(AttributeParameterMaps, SkipsWhatTheScriptHasAlreadyAndRecordsIt)
{
    ParameterList list;
    AttributeParameterMap map(&list);
    map.SetFillBinding("fills", String(), 0);
    map.SetPenBinding(0, "pens", String(), 0);
    uint64_t row = 0;
    // The last argument asks to skip what is unchanged. Fill 4 differs from the starting -4, so it
    // is made and recorded. The same call then answers null, and with false the parameter is found
    // again although nothing changed.
    ASSERT_NE(map.FindOrCreateFillParameter(*AttributeOf(kFill, 4), row, true), nullptr);
    EXPECT_EQ(map.FindOrCreateFillParameter(*AttributeOf(kFill, 4), row, true), nullptr);
    EXPECT_NE(map.FindOrCreateFillParameter(*AttributeOf(kFill, 4), row, false), nullptr);

    ASSERT_NE(map.FindOrCreatePenParameter(*AttributeOf(kPen, 3), 0, row, true), nullptr);
    // The find above records pen 3 but not the slot of the last pen. This call records both, so
    // the next find sees the same pen in the same slot and answers null.
    map.SetLastWritten(kPen, AttributeIndex(3), 0);
    EXPECT_EQ(map.FindOrCreatePenParameter(*AttributeOf(kPen, 3), 0, row, true), nullptr);
    EXPECT_NE(map.FindOrCreatePenParameter(*AttributeOf(kPen, 5), 0, row, true), nullptr);
    // Pen 5 was recorded by the find itself, with no SetLastWritten for it.
    EXPECT_EQ(map.GetLastWritten(kPen), AttributeIndex(5));
}

TEST_F(AttributeParameterMaps, AnswersNullForOtherKindsAndSlots)
{
    ParameterList list;
    AttributeParameterMap map(&list);
    // Slot 0 is bound to a usable name, so the nulls below come from the kind or the slot and not
    // from a missing binding.
    map.SetPenBinding(0, "pens", String(), 0);
    uint64_t row = 0;
    EXPECT_EQ(map.FindOrCreateParameter(*AttributeOf(kLayer, 2), row, false, 0), nullptr);
    EXPECT_EQ(map.GetLastWritten(kLayer), AttributeIndex());
    // Slots are checked at both ends, 4 above and -1 below. A refused slot must leave the last pen
    // and the list as they were, which the two checks at the end confirm.
    EXPECT_EQ(map.FindOrCreatePenParameter(*AttributeOf(kPen, 3), 4, row, false), nullptr);
    EXPECT_EQ(map.FindOrCreatePenParameter(*AttributeOf(kPen, 3), -1, row, false), nullptr);
    EXPECT_EQ(map.GetLastWritten(kPen), AttributeIndex());
    EXPECT_EQ(list.GetCount(), 0u);
}

}  // namespace
