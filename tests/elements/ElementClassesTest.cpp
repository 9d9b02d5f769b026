// The element kinds' creators in the registry: the order of the three tables, the framework's start
// registering them (so that the host's elements come back as their kinds), and a second registration
// adding nothing.
#include "framework/elements/ElementClasses.h"

#include "tests/elements/StartedElements.h"
#include "framework/elements/Object.h"
#include "framework/elements/ReferenceMarkers.h"
#include "framework/element/Text.h"
#include "framework/project/AttributeVuve.h"
#include "framework/project/ElementCreators.h"
#include "framework/project/Pen.h"
#include "framework/project/Plan.h"
#include "framework/project/Project.h"
#include "framework/project/ProxyElem.h"
#include "framework/runtime/ElementVuve.h"
#include "framework/runtime/HostEnvironment.h"
#include "framework/foundation/Guid.h"
#include "framework/foundation/String.h"
#include "standin/sim/Elements.h"
#include "standin/sim/Texts.h"
#include "host/acapi/Element.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <span>
#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

namespace elementclassestest {
namespace {

using morvaine::ElementKindRow;
using Rows = std::vector<std::pair<int, std::string>>;

Rows Listed(std::span<const ElementKindRow> rows)
{
    Rows listed;
    for (const ElementKindRow& row : rows)
        listed.emplace_back(row.type, row.kind);
    return listed;
}

// Where several kinds share a type, the registry tries their creators in table order; the tables also
// keep every kind still to come in its place, so that a kind that arrives takes that place.
TEST(ElementClasses, TheTablesListEveryKindInItsPlace)
{
    EXPECT_EQ(Listed(morvaine::GetDraftingElementKinds()),
              (Rows{{14, "AngularDimension"}, {21, "Circle"}, {22, "Circle"}, {11, "LinearDimension"},
                    {18, "Hatch"}, {24, "Hotspot"}, {16, "Label"}, {13, "LevelDimension"}, {19, "LineElement"},
                    {31, "ImageElement"}, {30, "PlacedDrawing"}, {20, "PolyLine"}, {12, "RadialDimension"},
                    {23, "Spline"}, {15, "Text"}}));
    EXPECT_EQ(Listed(morvaine::GetModelElementKinds()),
              (Rows{{3, "Beam"}, {2, "Column"}, {5, "Door"}, {7, "Lamp"}, {10, "Mesh"}, {45, "FreeForm"},
                    {43, "Extrusion"}, {43, "Morph"}, {43, "Sweep"}, {9, "PolyRoof"}, {44, "Skylight"},
                    {9, "Roof"}, {8, "Slab"}, {1, "Wall"}, {4, "Window"}, {17, "ZoneElement"}}));
    EXPECT_EQ(Listed(morvaine::GetCurtainWallElementKinds()),
              (Rows{{42, "CurtainWallAccessory"}, {39, "CurtainWallFrame"}, {41, "CurtainWallJunction"},
                    {40, "CurtainWallPanel"}, {37, "CurtainWall"}, {38, "CurtainWallSegment"}}));
    // The kinds built so far: every drafting kind.
    EXPECT_EQ(morvaine::GetDraftingElementKinds().back().creator, &morvaine::Text::Create);
    for (const ElementKindRow& row : morvaine::GetDraftingElementKinds())
        EXPECT_NE(row.creator, nullptr) << row.kind;
}

using elementstest::StartedElements;

TEST_F(StartedElements, AHostTextComesBackAsAText)
{
    sim::Element element;
    sim::MakeUserText(element, 1.0, 2.0, "Brick wall");
    const sim::Element* added = host_.Elements().Add(element);
    ASSERT_NE(added, nullptr);

    morvaine::Plan* plan =
        dynamic_cast<morvaine::Project&>(morvaine::HostEnvironment::Get().GetProject()).GetPlan();
    ASSERT_NE(plan, nullptr);
    std::unique_ptr<morvaine::Element> read =
        plan->GetElement(morvaine::ElementVuve(morvaine::Guid(morvaine::String(added->guid.c_str())), plan));
    auto* text = dynamic_cast<morvaine::Text*>(read.get());
    ASSERT_NE(text, nullptr);
}

// The section and elevation markers, the section element and the object are wrapped from the
// framework's start on, before any add-on registers the kinds.
TEST_F(StartedElements, TheBuiltInKindsAreThereFromTheStart)
{
    struct Row {
        int32_t type;
        bool (*isKind)(const morvaine::Element*);
    };
    using morvaine::Element;
    const Row rows[] = {
        {25, [](const Element* e) { return dynamic_cast<const morvaine::SectionReference*>(e) != nullptr; }},
        {33, [](const Element* e) { return dynamic_cast<const morvaine::ElevationReference*>(e) != nullptr; }},
        {29, [](const Element* e) { return dynamic_cast<const morvaine::ProxyElem*>(e) != nullptr; }},
        {6, [](const Element* e) { return e != nullptr && typeid(*e) == typeid(morvaine::Object); }},
        {7, [](const Element* e) { return dynamic_cast<const morvaine::Lamp*>(e) != nullptr; }},
        {26, [](const Element* e) { return e == nullptr; }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.type);
        API_Element record;
        record.header.typeID = row.type;
        const std::unique_ptr<Element> made = morvaine::CreateRegisteredElement(record, morvaine::ElementVuve());
        EXPECT_TRUE(row.isKind(made.get()));
    }
}

// Every kind's creator makes its kind of a record of its type and copies the record; a clone is of the
// same kind with the same record. A record of a type no kind has is refused.
TEST_F(StartedElements, EachKindIsMadeOfItsRecordAndClonedAsItself)
{
    for (auto rows : {morvaine::GetDraftingElementKinds(), morvaine::GetModelElementKinds(),
                      morvaine::GetCurtainWallElementKinds()}) {
        for (const ElementKindRow& row : rows) {
            SCOPED_TRACE(row.kind);
            ASSERT_NE(row.creator, nullptr);
            // Roofs and shells share a type, each kind taking its own class: the first class it takes.
            std::unique_ptr<morvaine::Element> made;
            for (int32_t kindClass = 0; made == nullptr && kindClass < 3; ++kindClass) {
                API_Element record;
                record.header.typeID = row.type;
                record.header.layer = 7;
                if (row.type == acapi::kRoofType)
                    record.roof.roofClass = kindClass;
                if (row.type == acapi::kShellType)
                    record.shell.shellClass = kindClass;
                made = row.creator(record, morvaine::ElementVuve());
            }
            ASSERT_NE(made, nullptr);
            EXPECT_EQ(made->GetHostRecord().header.typeID, row.type);
            EXPECT_EQ(made->GetHostRecord().header.layer, 7);
            const std::unique_ptr<morvaine::Element> copy(made->Clone());
            ASSERT_NE(copy, nullptr);
            EXPECT_EQ(typeid(*copy), typeid(*made));
            EXPECT_EQ(std::memcmp(&copy->GetHostRecord(), &made->GetHostRecord(), sizeof(API_Element)), 0);

            API_Element other;
            other.header.typeID = 26;
            EXPECT_EQ(row.creator(other, morvaine::ElementVuve()), nullptr);
        }
    }
}

// Every kind's pen setter answers the index the part has afterwards: the pen's for a part it sets, the
// part's present pen (0 where the kind has none) for a part it leaves; a kind without pens answers 0.
TEST_F(StartedElements, APenSetterAnswersThePartsPenAfterwards)
{
    struct Row {
        const char* name;
        int32_t type;
        int32_t part;
        int16_t answer;
    };
    const Row rows[] = {
        {"wall, every part", acapi::kWallType, 0, 7},
        {"wall, its own cut-fill pen", acapi::kWallType, 6, 7},
        {"wall, a part it has not", acapi::kWallType, 3, 0},
        {"fill, its background", acapi::kHatchType, 8, 7},
        {"fill, a part it has not", acapi::kHatchType, 17, 0},
        {"level dimension, its text", acapi::kLevelDimensionType, 16, 7},
        {"level dimension, an arrow it has not", acapi::kLevelDimensionType, 17, 0},
        {"label, its label pen", acapi::kLabelElementType, 8, 7},
        {"label, a part it has not", acapi::kLabelElementType, 5, 0},
        {"text, its text", acapi::kTextElementType, 16, 7},
        {"text, a part it has not", acapi::kTextElementType, 1, 0},
        {"section marker, every part", acapi::kSectionMarkerType, 0, 7},
        {"picture, which keeps no pen", acapi::kPictureType, 0, 0},
        {"curtain wall panel, which keeps no pen", acapi::kCWPanelType, 1, 0},
    };
    const morvaine::Pen seven(morvaine::AttributeVuve(int16_t{7}, morvaine::Pen::kTypeCode, nullptr));
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        API_Element record;
        record.header.typeID = row.type;
        const std::unique_ptr<morvaine::Element> made =
            morvaine::CreateRegisteredElement(record, morvaine::ElementVuve());
        ASSERT_NE(made, nullptr);
        const API_Element before = made->GetHostRecord();
        EXPECT_EQ(made->SetPen(seven, row.part), row.answer);
        if (row.answer == 0) {
            EXPECT_EQ(std::memcmp(&before, &made->GetHostRecord(), sizeof before), 0) << "nothing changes";
        }
    }
}

TEST_F(StartedElements, RegisteringAgainAddsNothing)
{
    const size_t registered = morvaine::CountElementCreators();
    EXPECT_GT(registered, 0u);
    morvaine::RegisterBuiltInElementKinds();
    morvaine::RegisterElementClasses();
    morvaine::RegisterDraftingElementCreators();
    morvaine::RegisterModelElementCreators();
    morvaine::RegisterCurtainWallElementCreators();
    EXPECT_EQ(morvaine::CountElementCreators(), registered);
}

}  // namespace
}  // namespace elementclassestest
