// Section and elevation markers: each creator takes only its own type and a copy keeps the class, a new
// marker takes the host's defaults with a memo for its section line, and the relative value sets the
// marker's height whatever its lower level.
#include "framework/elements/ReferenceMarkers.h"

#include "tests/elements/DraftingTesting.h"
#include "framework/runtime/ElementId.h"
#include "framework/runtime/ElementVuve.h"
#include "host/acapi/Element.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>

// The tests of this file share a unity batch with others: their helpers keep to a namespace of their own.
namespace referencemarkerstest {
namespace {

using morvaine::CutPlaneReference;
using morvaine::Element;
using morvaine::element_id;
using morvaine::ElementVuve;
using morvaine::ElevationReference;
using morvaine::SectionReference;

TEST(ReferenceMarkers, EachCreatorTakesItsOwnTypeAndACopyKeepsTheClass)
{
    struct Row {
        int32_t type;
        bool section;
        bool elevation;
    };
    const Row rows[] = {{25, true, false}, {33, false, true}, {26, false, false}, {29, false, false}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.type);
        const API_Element record = draftingtest::RecordOfType(row.type);
        const ElementVuve link(element_id(static_cast<uint8_t>(row.type), 0), 0);
        std::unique_ptr<Element> section = SectionReference::Create(record, link);
        std::unique_ptr<Element> elevation = ElevationReference::Create(record, link);
        EXPECT_EQ(section != nullptr, row.section);
        EXPECT_EQ(elevation != nullptr, row.elevation);
        for (const std::unique_ptr<Element>& made : {std::move(section), std::move(elevation)}) {
            if (made == nullptr)
                continue;
            std::unique_ptr<Element> copy(made->Clone());
            EXPECT_EQ(dynamic_cast<SectionReference*>(copy.get()) != nullptr, row.section);
            EXPECT_EQ(dynamic_cast<ElevationReference*>(copy.get()) != nullptr, row.elevation);
        }
    }
}

// A relative value measures the top from the lower level, wherever that lies.
TEST(ReferenceMarkers, TheRelativeValueIsTheHeight)
{
    for (double lower : {0.0, -2.5, 7.25}) {
        SCOPED_TRACE(lower);
        API_Element record = draftingtest::RecordOfType(25);
        record.cutPlane.baseLevel = lower;
        record.cutPlane.topLevel = lower + 10.0;
        SectionReference marker(record, ElementVuve(element_id(25, 0), 0));
        marker.SetRelativeValue(3.0);
        EXPECT_DOUBLE_EQ(marker.GetHeight(), 3.0);
        EXPECT_DOUBLE_EQ(marker.GetHostRecord().cutPlane.baseLevel, lower);
    }
}

class NewMarkers : public draftingtest::DraftingFixture {};

TEST_F(NewMarkers, ANewMarkerTakesTheHostsDefaultsWithAMemo)
{
    SectionReference section(ElementVuve(element_id(SectionReference::kType, 0), &Plan(), 0));
    ElevationReference elevation(ElementVuve(element_id(ElevationReference::kType, 0), &Plan(), 0));
    CutPlaneReference* const markers[] = {&section, &elevation};
    for (CutPlaneReference* marker : markers) {
        SCOPED_TRACE(marker->GetElementID().GetType());
        const API_Element& record = marker->GetHostRecord();
        EXPECT_EQ(record.header.typeID, marker->GetElementID().GetType());
        EXPECT_TRUE(record.header.hasMemo);
        EXPECT_FALSE(marker->GetGuid().IsValid());
    }
}

}  // namespace
}  // namespace referencemarkerstest
