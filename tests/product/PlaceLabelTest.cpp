// The Label Element command from end to end with the stand-in Annotator run in-process: a free label at a
// click, labels tied to the selected elements in one step, a label the host refuses, and the labels
// following their elements through the user's moves and deletions.
#include "product/PlaceLabel.h"

#include "tests/product/ToolTesting.h"
#include "product/Annotation.h"
#include "product/AnnotationList.h"
#include "product/AnnotationPalette.h"
#include "product/AnnotationPlacement.h"
#include "product/ProductCommands.h"
#include "framework/elements/Joinery.h"
#include "framework/elements/Mesh.h"
#include "framework/element/Label.h"
#include "framework/library/ComponentVuve.h"
#include "framework/project/Element.h"
#include "framework/project/ElementCreators.h"
#include "framework/project/Plan.h"
#include "framework/runtime/ElementId.h"
#include "framework/runtime/ElementVuve.h"
#include "framework/runtime/HostEnvironment.h"
#include "framework/runtime/TextStyle.h"
#include "framework/geometry/Cube.h"
#include "framework/geometry/MorPoint.h"
#include "framework/geometry/MorPolygon.h"
#include "framework/geometry/PolyPoint.h"
#include "framework/foundation/Guid.h"
#include "framework/foundation/String.h"
#include "standin/libs/TreeViews.h"
#include "standin/libs/User.h"
#include "standin/sim/Attributes.h"
#include "standin/sim/Databases.h"
#include "standin/sim/ElementMemos.h"
#include "standin/sim/Elements.h"
#include "standin/sim/Environment.h"
#include "standin/sim/Host.h"
#include "standin/sim/Input.h"
#include "standin/sim/Selection.h"
#include "standin/sim/ToolDefaults.h"
#include "standin/sim/Undo.h"
#include "host/acapi/Attributes.h"
#include "host/acapi/Database.h"
#include "host/acapi/Element.h"
#include "host/acapi/ElementMemo.h"
#include "host/acapi/Errors.h"
#include "host/acapi/Notify.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

namespace placelabeltest {
namespace {

using exchangetest::kNotFinite;
using morvaine::Guid;
using standin::PointInput;
using Kind = standin::PointInput::Kind;

constexpr const char* kNotPlaced =
    "The annotation could not be placed - please check that the drawing and its layer can be edited";
constexpr double kNear = 1e-9;

using XY = std::tuple<double, double>;

XY Of(const API_Coord& coord) { return {coord.x, coord.y}; }

// Compares two points to within rounding.
::testing::AssertionResult Near(const XY& actual, const XY& expected)
{
    if (std::abs(std::get<0>(actual) - std::get<0>(expected)) < kNear &&
        std::abs(std::get<1>(actual) - std::get<1>(expected)) < kNear)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "(" << std::get<0>(actual) << ", " << std::get<1>(actual) << ") is not ("
                                         << std::get<0>(expected) << ", " << std::get<1>(expected) << ")";
}

// A window of the tests, for a project whose windows have no kind of their own: the joinery as it is.
class TestWindow : public morvaine::Joinery {
public:
    using Joinery::Joinery;

    static std::unique_ptr<morvaine::Element> Create(const API_Element& record, const morvaine::ElementVuve& link)
    {
        if (record.header.typeID != acapi::kWindowType)
            return nullptr;
        return std::make_unique<TestWindow>(record, link, morvaine::ComponentVuve());
    }
    morvaine::Element* Clone() const override { return new TestWindow(*this); }
};

class LabelElement : public tooltest::AnnotatedProject {
protected:
    void SetUp() override
    {
        AnnotatedProject::SetUp();
        morvaine::RegisterElementCreator(morvaine::element_id(static_cast<uint8_t>(acapi::kWindowType), 0),
                                         &TestWindow::Create, false);
    }

    using AnnotatedProject::Run;
    static void Run() { AnnotatedProject::Run(zexlink::kPlaceLabelCommand); }
    static PointInput Click(double x, double y) { return PointInput::Give(Kind::Point, {{x, y, 0.0}}); }

    // An element of the floor plan of the type, standing in the box.
    GS::Guid AddElement(int32_t type, API_Coord3D low, API_Coord3D high, const GS::Guid& owner = GS::Guid())
    {
        API_Element record{};
        record.header.typeID = type;
        record.header.layer = 1;
        if (type == acapi::kWallType) {
            record.wall.begC = API_Coord{low.x, (low.y + high.y) / 2};
            record.wall.endC = API_Coord{high.x, (low.y + high.y) / 2};
            record.wall.thickness = high.y - low.y;
            record.wall.endThickness = high.y - low.y;
            record.wall.height = high.z - low.z;
        } else if (type == acapi::kWindowType || type == acapi::kDoorType) {
            record.window.owner = owner;
            record.window.opening.width = high.x - low.x;
            record.window.opening.height = high.z - low.z;
        }
        sim::Element element;
        element.SetRecord(record);
        element.SetBox(low, high);
        const sim::Element* added = host_.Elements().Add(element);
        EXPECT_NE(added, nullptr);
        return added != nullptr ? added->GetHead().guid : GS::Guid();
    }
    void Select(const std::vector<GS::Guid>& guids) { ASSERT_EQ(host_.Selection().Select(guids, false), acapi::kNoError); }

    std::vector<sim::Element*> Labels(const GS::Guid& database = GS::Guid())
    {
        std::vector<sim::Element*> labels;
        for (sim::Element* element : host_.Elements().GetIn(database))
            if (element->type == acapi::kLabelElementType)
                labels.push_back(element);
        return labels;
    }
    static API_LabelType LabelRecord(const sim::Element& element)
    {
        API_Element record;
        element.GetRecord(record);
        return record.label;
    }
    sim::Element& Held(const GS::Guid& guid)
    {
        sim::Element* element = host_.Elements().Find(guid);
        EXPECT_NE(element, nullptr);
        return *element;
    }
    // The label the element links to; null unless it links to exactly one.
    sim::Element* LabelOf(const GS::Guid& guid)
    {
        const sim::Element& element = Held(guid);
        if (element.links.size() != 1)
            return nullptr;
        return host_.Elements().Find(element.links[0].to);
    }
    // The width the label's text gets: the clause text set in one line in the label's default style, and
    // the margin.
    static double MeasuredWidth(const char* text)
    {
        morvaine::Label label{morvaine::String(text)};
        label.SetLabelClass(morvaine::Label::kTextClass);
        const std::unique_ptr<morvaine::TextStyle> style = label.GetLabelTextStyle(1);
        EXPECT_NE(style, nullptr);
        return morvaine::GetLineLength(morvaine::String(text), *style, 0) + 1.0;
    }
    bool GroupsActive() { return !host_.Environment().AreGroupsSuspended(); }

    // Labels the elements with the clause "H1", as the person does with them selected.
    void LabelSelected(const std::vector<GS::Guid>& elements)
    {
        Select(elements);
        annotator_->Pick("H1");
        Run();
        Select({});
    }
    // A wall from (0, 0) to (6, 0), 0.3 thick and 3 high, a window in it from 2 to 3, and an object in the
    // box from (8, 4) to (9, 6).
    struct WallWindowObject {
        GS::Guid wall;
        GS::Guid window;
        GS::Guid object;
    };
    WallWindowObject AddWallWindowObject()
    {
        const GS::Guid wall = AddElement(acapi::kWallType, {0.0, 0.0, 0.0}, {6.0, 0.3, 3.0});
        const GS::Guid window = AddElement(acapi::kWindowType, {2.0, 0.0, 1.0}, {3.0, 0.3, 2.5}, wall);
        const GS::Guid object = AddElement(acapi::kObjectType, {8.0, 4.0, 0.0}, {9.0, 6.0, 1.0});
        return {wall, window, object};
    }
    // The person's operation on the elements, all in one.
    void Apply(standin::ElementEdit edit, const std::vector<GS::Guid>& elements)
    {
        edit.guid = Held(elements[0]).guid;
        edit.others.clear();
        for (size_t i = 1; i < elements.size(); ++i)
            edit.others.push_back(Held(elements[i]).guid);
        ASSERT_EQ(host_.Elements().Edit(edit), acapi::kNoError);
    }
    static standin::ElementEdit Move(double dx, double dy)
    {
        standin::ElementEdit edit;
        edit.kind = standin::ElementEdit::Kind::Move;
        edit.offset = standin::Coord{dx, dy, 0.0};
        return edit;
    }
    static standin::ElementEdit Rotate(double cx, double cy, double degrees)
    {
        standin::ElementEdit edit;
        edit.kind = standin::ElementEdit::Kind::Rotate;
        edit.offset = standin::Coord{cx, cy, 0.0};
        edit.angle = degrees;
        return edit;
    }
    static standin::ElementEdit Mirror(double x1, double y1, double x2, double y2)
    {
        standin::ElementEdit edit;
        edit.kind = standin::ElementEdit::Kind::Mirror;
        edit.offset = standin::Coord{x1, y1, 0.0};
        edit.axisEnd = standin::Coord{x2, y2, 0.0};
        return edit;
    }
    static standin::ElementEdit Delete()
    {
        standin::ElementEdit edit;
        edit.kind = standin::ElementEdit::Kind::Delete;
        return edit;
    }
};

// With nothing selected, the person clicks the label's origin: one free label of the clause text, its
// leader from the click to the right by the label offset (on paper in a layout), in one step, carrying
// the record, tied to nothing and not observed.
TEST_F(LabelElement, AClickPlacesOneFreeLabel)
{
    struct Case {
        const char* name;
        bool layout;
        XY middle;
        XY end;
    };
    const Case cases[] = {
        {"on the floor plan", false, {10.6, 20.0}, {11.2, 20.0}},
        {"in a layout", true, {10.012, 20.0}, {10.024, 20.0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GS::Guid database;
        if (c.layout) {
            sim::Database* layout = host_.Databases().Make(acapi::kDatabaseLayout, "Sheet 1");
            ASSERT_NE(layout, nullptr);
            host_.Databases().BringToFront(*layout);
            database = layout->guid;
        }
        annotator_->Pick("H1");
        User().Add(Click(10.0, 20.0));
        Run();

        const std::vector<sim::Element*> labels = Labels(database);
        ASSERT_EQ(labels.size(), 1u);
        const API_LabelType label = LabelRecord(*labels[0]);
        EXPECT_EQ(label.labelClass, morvaine::Label::kTextClass);
        EXPECT_TRUE(Near(Of(label.begC), {10.0, 20.0}));
        EXPECT_TRUE(Near(Of(label.midC), c.middle));
        EXPECT_TRUE(Near(Of(label.endC), c.end));
        EXPECT_DOUBLE_EQ(label.text.width, MeasuredWidth("Brick wall"));
        EXPECT_FALSE(labels[0]->observed);
        const zexlink::Annotation record = StoredRecord(Guid(labels[0]->GetHead().guid));
        EXPECT_EQ(record.hiddenNumber, "H1");
        for (const sim::Element* element : host_.Elements().GetAll())
            EXPECT_TRUE(element->links.empty());

        const std::vector<sim::InputPrompt>& prompts = host_.Input().GetPrompts();
        ASSERT_FALSE(prompts.empty());
        EXPECT_EQ(prompts.back().prompt, "Click to select the label origin");
        ASSERT_FALSE(Steps().empty());
        EXPECT_EQ(Steps().back().name, "Annotate Element");
        EXPECT_FALSE(Steps().back().open);
        EXPECT_TRUE(TakeAlerts().empty());
        EXPECT_TRUE(annotator_->GetScriptLeft().empty());
    }
}

// A click far off places a label whose leader and box are finite; an element so far off that its box has
// no finite middle gets no label, no step and no link, and the person is told once.
TEST_F(LabelElement, APointFarOffPlacesALabelOnlyWhereItsBoxIsFinite)
{
    constexpr double kFar = 1e308;
    struct Case {
        const char* name;
        std::optional<XY> click;        // a free label at the click
        std::optional<API_Coord3D> low;  // else a label of the selected element in the box from low to 1.5 low
        bool placed;
    };
    const Case cases[] = {
        {"a click far off to the right", XY{kFar, 0.0}, std::nullopt, true},
        {"a click far off below and to the left", XY{-kFar, -kFar}, std::nullopt, true},
        {"a click at the largest number", XY{1.7976931348623157e308, 1.7976931348623157e308}, std::nullopt, true},
        {"an element far off", std::nullopt, API_Coord3D{kFar, kFar, 0.0}, false},
        {"an element far off below", std::nullopt, API_Coord3D{-kFar, -kFar, 0.0}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const size_t steps = Steps().size();
        const size_t labelsBefore = Labels().size();
        // The project reads the elements the host holds now.
        TheProject().Reset();
        std::optional<GS::Guid> element;
        if (c.low.has_value()) {
            const API_Coord3D high{c.low->x * 1.5, c.low->y * 1.5, 1.0};
            element = AddElement(acapi::kObjectType, {std::min(c.low->x, high.x), std::min(c.low->y, high.y), 0.0},
                                 {std::max(c.low->x, high.x), std::max(c.low->y, high.y), 1.0});
            Select({*element});
        } else {
            User().Add(Click(std::get<0>(*c.click), std::get<1>(*c.click)));
        }
        annotator_->Pick("H1");
        if (!c.placed)
            User().Add(standin::AlertAnswer{1});
        Run();
        Select({});

        const std::vector<sim::Element*> labels = Labels();
        ASSERT_EQ(labels.size() - labelsBefore, c.placed ? 1u : 0u);
        EXPECT_EQ(Steps().size() - steps, c.placed ? 1u : 0u);
        for (const standin::ShownAlert& alert : standin::GetShownAlerts())
            EXPECT_EQ(alert.request.title, "Notification");
        EXPECT_EQ(TakeAlerts(), c.placed ? std::vector<std::string>{} : std::vector<std::string>{kNotFinite});
        if (c.placed) {
            const API_LabelType label = LabelRecord(*labels.back());
            EXPECT_EQ(Of(label.begC), *c.click);
            const std::unique_ptr<morvaine::Element> placed =
                Plan().GetElement(morvaine::ElementVuve(Guid(labels.back()->GetHead().guid), &Plan()));
            ASSERT_NE(placed, nullptr);
            const std::unique_ptr<morvaine::Cube> box = placed->GetBounds();
            ASSERT_NE(box, nullptr);
            for (double value : {box->GetMin().GetX(), box->GetMin().GetY(), box->GetMax().GetX(),
                                 box->GetMax().GetY()})
                EXPECT_TRUE(std::isfinite(value)) << value;
        } else {
            EXPECT_TRUE(Held(*element).links.empty());
            EXPECT_FALSE(Held(*element).observed);
        }
    }
}

// A label whose text style cannot be read gets the fixed width; otherwise the measured line and the
// margin.
TEST_F(LabelElement, TheTextWidthIsMeasuredInTheLabelsStyle)
{
    class Unstyled : public morvaine::Label {
    public:
        using Label::Label;
        std::unique_ptr<morvaine::TextStyle> GetLabelTextStyle(int32_t) const override { return nullptr; }
    };
    const Unstyled unstyled{morvaine::String("Brick wall")};
    EXPECT_EQ(zexlink::AnnotationPlacement::MeasureLabelText(unstyled, "Brick wall"), 5.0);

    morvaine::Label label{morvaine::String("Brick wall")};
    label.SetLabelClass(morvaine::Label::kTextClass);
    const double width = zexlink::AnnotationPlacement::MeasureLabelText(label, "Brick wall");
    EXPECT_GT(width, 1.0);
    EXPECT_DOUBLE_EQ(width, MeasuredWidth("Brick wall"));
}

// Three selected elements (a wall, a window in it, an object) get three labels in one step, each at the
// middle of its element's box with the width measured once, each tied to its element, which is observed,
// and each carrying the record, observed itself.
TEST_F(LabelElement, EachSelectedElementGetsItsOwnTiedLabel)
{
    const auto [wall, window, object] = AddWallWindowObject();
    Select({wall, window, object});
    annotator_->Pick("H1");
    Run();

    const std::vector<sim::Element*> labels = Labels();
    ASSERT_EQ(labels.size(), 3u);
    const struct {
        GS::Guid element;
        XY centre;
    } expected[] = {{wall, {3.0, 0.15}}, {window, {2.5, 0.15}}, {object, {8.5, 5.0}}};
    for (const auto& e : expected) {
        SCOPED_TRACE(Held(e.element).guid);
        sim::Element* label = LabelOf(e.element);
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(Held(e.element).links[0].flags, 0u);
        EXPECT_TRUE(Held(e.element).observed);
        const API_LabelType record = LabelRecord(*label);
        EXPECT_TRUE(Near(Of(record.begC), e.centre));
        EXPECT_TRUE(Near(Of(record.endC), {std::get<0>(e.centre) + 1.2, std::get<1>(e.centre)}));
        EXPECT_DOUBLE_EQ(record.text.width, MeasuredWidth("Brick wall"));
        EXPECT_TRUE(label->observed);
        EXPECT_EQ(StoredRecord(Guid(label->GetHead().guid)).hiddenNumber, "H1");
    }
    ASSERT_EQ(Steps().size(), 1u);
    EXPECT_EQ(Steps()[0].name, "Annotate Element");
    EXPECT_FALSE(Steps()[0].open);
    EXPECT_TRUE(TakeAlerts().empty());
}

// Labelling a terrain mesh writes it back with the label, and the mesh keeps its level lines and points:
// the write-back never stores level data it did not read in place of the host's.
TEST_F(LabelElement, ALabelledMeshKeepsItsLevelLinesAndPoints)
{
    const auto polygon = [](const std::vector<morvaine::MorPoint>& points, bool closed) {
        auto made = std::make_unique<morvaine::MorPolygon>(static_cast<int32_t>(points.size()), 0, closed);
        for (const morvaine::MorPoint& point : points)
            made->push_back(new morvaine::PolyPoint(point, 0.0, 0));
        return made;
    };
    morvaine::Mesh mesh;
    mesh.SetPolygon(polygon({{0, 0, 0}, {10, 0, 0}, {10, 10, 1}, {0, 10, 1}}, true));
    ASSERT_TRUE(mesh.AddLevelLine(polygon({{1, 1, 0.2}, {2, 5, 0.4}, {3, 9, 0.6}}, false)));
    ASSERT_TRUE(mesh.AddLevelLine(polygon({{6, 1, 0.3}, {7, 9, 0.7}}, false)));
    ASSERT_TRUE(mesh.AddLevelPoint(std::make_unique<morvaine::PolyPoint>(morvaine::MorPoint(5, 5, 0.5), 0.0, 0)));
    ASSERT_TRUE(Plan().StoreElement(mesh, true, true));
    const GS::Guid guid = mesh.GetGuid().GetHostGuid();
    const sim::MemoParts before = Held(guid).memo;
    ASSERT_NE(before.Get(sim::kMeshLevelEndsField), nullptr);
    ASSERT_NE(before.Get(sim::kMeshLevelCoordsField), nullptr);

    LabelSelected({guid});
    ASSERT_NE(LabelOf(guid), nullptr);
    EXPECT_TRUE(Held(guid).observed);
    ASSERT_NE(Held(guid).memo.Get(sim::kMeshLevelEndsField), nullptr);
    EXPECT_EQ(*Held(guid).memo.Get(sim::kMeshLevelEndsField), *before.Get(sim::kMeshLevelEndsField));
    ASSERT_NE(Held(guid).memo.Get(sim::kMeshLevelCoordsField), nullptr);
    EXPECT_EQ(*Held(guid).memo.Get(sim::kMeshLevelCoordsField), *before.Get(sim::kMeshLevelCoordsField));
    const std::unique_ptr<morvaine::Element> read = Plan().GetElement(morvaine::ElementVuve(Guid(guid), &Plan()));
    const auto* labelled = dynamic_cast<morvaine::Mesh*>(read.get());
    ASSERT_NE(labelled, nullptr);
    EXPECT_EQ(labelled->GetLevelLineCount(), 2);
    EXPECT_EQ(labelled->GetLevelPointCount(), 1);
    EXPECT_TRUE(TakeAlerts().empty());
}

// A label the host refuses gets no record, link or observer; the next element still gets its label, and
// the alert shows once.
TEST_F(LabelElement, ARefusedLabelIsTiedToNothingAndTheCommandGoesOn)
{
    const GS::Guid first = AddElement(acapi::kObjectType, {0.0, 0.0, 0.0}, {1.0, 1.0, 1.0});
    const GS::Guid second = AddElement(acapi::kObjectType, {4.0, 0.0, 0.0}, {5.0, 1.0, 1.0});
    Select({first, second});
    annotator_->Pick("H1");
    host_.FailCall(sim::Family::Element, acapi::kElementCreate, acapi::kErrGeneral);
    WillSeeAlerts(1);
    Run();

    EXPECT_TRUE(Held(first).links.empty());
    EXPECT_FALSE(Held(first).observed);
    sim::Element* label = LabelOf(second);
    ASSERT_NE(label, nullptr);
    EXPECT_TRUE(Held(second).observed);
    EXPECT_EQ(StoredRecord(Guid(label->GetHead().guid)).hiddenNumber, "H1");
    EXPECT_EQ(Labels().size(), 1u);
    EXPECT_EQ(TakeAlerts(), std::vector<std::string>{kNotPlaced});
    ASSERT_EQ(Steps().size(), 1u);
    EXPECT_FALSE(Steps()[0].open);
}

// A label whose record the host refuses, or that the host will not link to its element or whose element
// it will not observe, would be one that Find, Update and Review never see or one that does not follow
// its element: it is deleted again inside the step. No label, link or observer stays, and the alert shows
// once for the two elements.
TEST_F(LabelElement, ALabelTheHostWillNotRecordOrTieIsNotPlaced)
{
    struct Case {
        const char* name;
        sim::Family family;
        uint32_t selector;
    };
    const Case cases[] = {
        {"the record refused", sim::Family::Element, acapi::kElementSetUserData},
        {"the link refused", sim::Family::ElementVuve, acapi::kElementVuveVuve},
        {"the observer refused", sim::Family::Element, acapi::kElementAttachObserver},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        host_.Elements().DeleteAllIn(GS::Guid());
        const size_t steps = Steps().size();
        const GS::Guid first = AddElement(acapi::kObjectType, {0.0, 0.0, 0.0}, {1.0, 1.0, 1.0});
        const GS::Guid second = AddElement(acapi::kObjectType, {4.0, 0.0, 0.0}, {5.0, 1.0, 1.0});
        Select({first, second});
        annotator_->Pick("H1");
        host_.FailCall(c.family, c.selector, acapi::kErrGeneral, sim::Host::kAlways);
        WillSeeAlerts(1);
        Run();
        host_.ClearFaults();
        Select({});

        EXPECT_TRUE(Labels().empty());
        for (const GS::Guid& element : {first, second}) {
            EXPECT_TRUE(Held(element).links.empty());
            EXPECT_FALSE(Held(element).observed);
        }
        EXPECT_EQ(TakeAlerts(), std::vector<std::string>{kNotPlaced});
        ASSERT_EQ(Steps().size() - steps, 1u);
        EXPECT_FALSE(Steps().back().open);
    }
}

// Cancel at the question about the label tool's locked layer holds for the whole command: it is asked
// once, no label is made, no step opened, and no selected element is written back. With the layer
// unlocked, every selected element gets its label, in one step.
TEST_F(LabelElement, ACancelAtTheLayerQuestionLabelsNothingAndWritesNothingBack)
{
    API_Attribute layer = sim::Attributes::MakeRecord(acapi::kAttrLayer, "Locked", acapi::kLayerLocked);
    layer.header.index = 2;
    host_.Attributes().Put(layer);
    host_.ToolDefaults().SetLayer(morvaine::Label::kType, 0, 2);
    const auto [wall, window, object] = AddWallWindowObject();
    Select({wall, window, object});
    annotator_->Pick("H1");
    User().Add(standin::AlertAnswer{2});
    const size_t changes = host_.CountCalls(sim::Family::Element, acapi::kElementChange);
    Run();
    EXPECT_EQ(TakeAlerts().size(), 1u) << "one layer question";
    EXPECT_TRUE(Labels().empty());
    EXPECT_TRUE(Steps().empty());
    EXPECT_EQ(host_.CountCalls(sim::Family::Element, acapi::kElementChange), changes);
    for (const GS::Guid& element : {wall, window, object})
        EXPECT_TRUE(Held(element).links.empty());

    annotator_->Pick("H1");
    User().Add(standin::AlertAnswer{3});
    Run();
    TakeAlerts();
    EXPECT_EQ(Labels().size(), 3u);
    for (const GS::Guid& element : {wall, window, object})
        EXPECT_NE(LabelOf(element), nullptr);
    ASSERT_EQ(Steps().size(), 1u);
    EXPECT_FALSE(Steps()[0].open);
}

// With the label tool's default a symbol label, Label Element still places a text label, whose text takes
// the symbol label's text style: its size is the symbol text's, never the symbol's option bytes read as a
// size, so the text shows and its measured width is more than the margin.
TEST_F(LabelElement, ALabelFromSymbolDefaultsShowsItsText)
{
    API_Element settings;
    settings.header.typeID = acapi::kLabelElementType;
    settings.label.labelClass = morvaine::Label::kSymbolClass;
    settings.label.symbolSize = 2.5;
    settings.label.symbol.symbolOption = 1;
    settings.label.symbol.sizeMode = 1;
    settings.label.symbol.angle = 1.0;
    API_Element mask;
    mask.label.labelClass = acapi::kMaskTakeField;
    std::memset(&mask.label.symbolSize, acapi::kMaskTakeField, sizeof mask.label.symbolSize);
    mask.label.symbol.symbolOption = acapi::kMaskTakeField;
    mask.label.symbol.sizeMode = acapi::kMaskTakeField;
    std::memset(&mask.label.symbol.angle, acapi::kMaskTakeField, sizeof mask.label.symbol.angle);
    ASSERT_EQ(ACAPI_Element_ChangeDefaults(&settings, nullptr, &mask), acapi::kNoError);
    annotator_->Pick("H1");
    User().Add(Click(10.0, 20.0));
    Run();

    const std::vector<sim::Element*> labels = Labels();
    ASSERT_EQ(labels.size(), 1u);
    const API_LabelType label = LabelRecord(*labels[0]);
    EXPECT_EQ(label.labelClass, morvaine::Label::kTextClass);
    EXPECT_EQ(label.text.size, 2.5);
    EXPECT_EQ(label.text.spacing, morvaine::TextStyle::kDefaultSpacing);
    EXPECT_GT(label.text.width, zexlink::AnnotationPlacement::kLabelTextMargin);
    EXPECT_TRUE(TakeAlerts().empty());
}

// The person's moves of elements carry their labels with them, a wall's also the labels of its windows;
// free labels stay where they are, and the groups are active again afterwards.
TEST_F(LabelElement, MovingAnElementMovesItsLabel)
{
    const auto [wall, window, object] = AddWallWindowObject();
    LabelSelected({wall, window, object});
    annotator_->Pick("H1");
    User().Add(Click(10.0, 20.0));
    Run();
    sim::Element* wallLabel = LabelOf(wall);
    sim::Element* windowLabel = LabelOf(window);
    sim::Element* objectLabel = LabelOf(object);
    ASSERT_NE(wallLabel, nullptr);
    ASSERT_NE(windowLabel, nullptr);
    ASSERT_NE(objectLabel, nullptr);
    const GS::Guid wallLabelGuid = wallLabel->GetHead().guid;
    const GS::Guid windowLabelGuid = windowLabel->GetHead().guid;
    const GS::Guid objectLabelGuid = objectLabel->GetHead().guid;
    sim::Element* free = nullptr;
    for (sim::Element* label : Labels())
        if (label != wallLabel && label != windowLabel && label != objectLabel)
            free = label;
    ASSERT_NE(free, nullptr);
    const GS::Guid freeGuid = free->GetHead().guid;

    // The object alone.
    standin::ElementEdit move;
    move.kind = standin::ElementEdit::Kind::Move;
    move.guid = Held(object).guid;
    move.offset = standin::Coord{1.0, 2.0, 0.0};
    ASSERT_EQ(host_.Elements().Edit(move), acapi::kNoError);
    EXPECT_TRUE(Near(Of(LabelRecord(Held(objectLabelGuid)).begC), {9.5, 7.0}));
    EXPECT_TRUE(Near(Of(LabelRecord(Held(objectLabelGuid)).endC), {10.7, 7.0}));
    EXPECT_TRUE(Near(Of(LabelRecord(Held(windowLabelGuid)).begC), {2.5, 0.15}));
    EXPECT_TRUE(Near(Of(LabelRecord(Held(wallLabelGuid)).begC), {3.0, 0.15}));
    EXPECT_TRUE(GroupsActive());

    // The wall: its window moves with it, and so does the window's label.
    move.guid = Held(wall).guid;
    move.offset = standin::Coord{0.0, -3.0, 0.0};
    ASSERT_EQ(host_.Elements().Edit(move), acapi::kNoError);
    EXPECT_TRUE(Near(Of(LabelRecord(Held(wallLabelGuid)).begC), {3.0, -2.85}));
    EXPECT_TRUE(Near(Of(LabelRecord(Held(windowLabelGuid)).begC), {2.5, -2.85}));
    EXPECT_TRUE(Near(Of(LabelRecord(Held(objectLabelGuid)).begC), {9.5, 7.0}));
    EXPECT_TRUE(Near(Of(LabelRecord(Held(freeGuid)).begC), {10.0, 20.0}));
    EXPECT_TRUE(GroupsActive());
}

// The person moves, turns or mirrors a wall and its window or door in one operation (with the wall's
// label too, or not): the opening goes once, with its wall and as an element of its own at the same
// time, and every label goes once where that one edit puts it.
TEST_F(LabelElement, AWallAndItsWindowEditedTogetherMoveTheirLabelsOnce)
{
    struct Case {
        const char* name;
        standin::ElementEdit edit;
        int32_t openingType;
        XY windowCentre;
        XY windowLabel;
        XY wallLabel;
    };
    // The opening stands in the box from (2, 0) to (3, 0.3), its label begins at its centre; the wall's
    // label begins at the wall's centre (3, 0.15).
    const Case cases[] = {
        {"a window moved by (0, 4)", Move(0.0, 4.0), acapi::kWindowType, {2.5, 4.15}, {2.5, 4.15}, {3.0, 4.15}},
        {"a window turned a quarter about the origin", Rotate(0.0, 0.0, 90.0), acapi::kWindowType, {-0.15, 2.5},
         {-0.15, 2.5}, {-0.15, 3.0}},
        {"a door moved by (0, 4)", Move(0.0, 4.0), acapi::kDoorType, {2.5, 4.15}, {2.5, 4.15}, {3.0, 4.15}},
        {"a door mirrored about x = 5", Mirror(5.0, 0.0, 5.0, 1.0), acapi::kDoorType, {7.5, 0.15}, {7.5, 0.15},
         {7.0, 0.15}},
    };
    for (const Case& c : cases) {
        for (const bool withWallLabel : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (withWallLabel ? ", with the wall's label" : ""));
            const GS::Guid wall = AddElement(acapi::kWallType, {0.0, 0.0, 0.0}, {6.0, 0.3, 3.0});
            const GS::Guid window = AddElement(c.openingType, {2.0, 0.0, 1.0}, {3.0, 0.3, 2.5}, wall);
            LabelSelected({wall, window});
            ASSERT_NE(LabelOf(wall), nullptr);
            ASSERT_NE(LabelOf(window), nullptr);
            const GS::Guid wallLabel = LabelOf(wall)->GetHead().guid;
            const GS::Guid windowLabel = LabelOf(window)->GetHead().guid;
            if (withWallLabel)
                Apply(c.edit, {wall, window, wallLabel});
            else
                Apply(c.edit, {window, wall});
            const sim::Element& moved = Held(window);
            ASSERT_TRUE(moved.box.has_value());
            EXPECT_TRUE(Near({(moved.box->xMin + moved.box->xMax) / 2, (moved.box->yMin + moved.box->yMax) / 2},
                             c.windowCentre));
            EXPECT_TRUE(Near(Of(LabelRecord(Held(windowLabel)).begC), c.windowLabel));
            EXPECT_TRUE(Near(Of(LabelRecord(Held(wallLabel)).begC), c.wallLabel));
            EXPECT_TRUE(GroupsActive());
        }
    }
}

// Notifications that reach the tool while it moves labels (a host that tells of the module's own edits
// at once, even opening a new operation) go to new logs: the logs being applied are neither deleted nor
// grown under the walk, and every label moves once.
TEST_F(LabelElement, NotificationsDuringTheMovesDoNotTouchTheLogsBeingApplied)
{
    const GS::Guid first = AddElement(acapi::kObjectType, {0.0, 0.0, 0.0}, {1.0, 1.0, 1.0});
    const GS::Guid second = AddElement(acapi::kObjectType, {4.0, 0.0, 0.0}, {5.0, 1.0, 1.0});
    Select({first, second});
    annotator_->Pick("H1");
    Run();
    ASSERT_NE(LabelOf(first), nullptr);
    ASSERT_NE(LabelOf(second), nullptr);
    const GS::Guid firstLabel = LabelOf(first)->GetHead().guid;
    const GS::Guid secondLabel = LabelOf(second)->GetHead().guid;

    // The host's element edit, as a host would that notifies within it: a whole operation on the moved
    // label (begin, the edit, end) before the edit returns.
    acapi::ElementEventHandler observer = host_.Elements().GetObserver();
    ASSERT_NE(observer, nullptr);
    int nested = 0;
    host_.SetHandler(sim::Family::Element, acapi::kElementEdit,
                     [this, observer, &nested, previous = host_.GetHandler(sim::Family::Element, acapi::kElementEdit)](
                         void* par1, void* par2, void* par3, void* par4) {
                         const GSErrCode result = previous(par1, par2, par3, par4);
                         auto* neigs = static_cast<API_Neig**>(par1);
                         API_NotifyElementType notification{};
                         notification.notifID = acapi::kNotifyElementBegin;
                         observer(&notification);
                         notification.notifID = acapi::kNotifyElementEdit;
                         notification.elemHead = Held((*neigs)[0].guid).GetHead();
                         observer(&notification);
                         notification.notifID = acapi::kNotifyElementDelete;
                         observer(&notification);
                         notification.notifID = acapi::kNotifyElementEnd;
                         observer(&notification);
                         ++nested;
                         return result;
                     });

    // The person moves both elements in one operation.
    API_ActTranPars drag{};
    drag.typeID = acapi::kEditDrag;
    drag.theDisp = API_Coord{1.0, 0.0};
    host_.Elements().SetNotifiedEdit(drag);
    acapi::ElementEventHandler handler = observer;
    API_NotifyElementType notification{};
    notification.notifID = acapi::kNotifyElementBegin;
    handler(&notification);
    for (const GS::Guid& element : {first, second}) {
        notification.notifID = acapi::kNotifyElementEdit;
        notification.elemHead = Held(element).GetHead();
        handler(&notification);
    }
    notification.notifID = acapi::kNotifyElementEnd;
    handler(&notification);
    host_.Elements().SetNotifiedEdit(std::nullopt);

    EXPECT_EQ(nested, 2);
    EXPECT_TRUE(Near(Of(LabelRecord(Held(firstLabel)).begC), {1.5, 0.5}));
    EXPECT_TRUE(Near(Of(LabelRecord(Held(secondLabel)).begC), {5.5, 0.5}));
    EXPECT_TRUE(GroupsActive());
}

// An element's move, turn or mirror carries its label along by the same transformation, whether the label
// was left behind or taken along in the same operation (it then moves once).
TEST_F(LabelElement, ATiedLabelFollowsEveryEditOfItsElementOnce)
{
    struct Case {
        const char* name;
        standin::ElementEdit edit;
        XY begin;
        XY end;
    };
    // The label of an element in the box from (0, 0) to (2, 2) begins at (1, 1) and ends at (2.2, 1).
    const Case cases[] = {
        {"moved", Move(1.0, 2.0), {2.0, 3.0}, {3.2, 3.0}},
        {"turned a quarter about the origin", Rotate(0.0, 0.0, 90.0), {-1.0, 1.0}, {-1.0, 2.2}},
        {"mirrored about x = 5", Mirror(5.0, 0.0, 5.0, 1.0), {9.0, 1.0}, {7.8, 1.0}},
    };
    for (const Case& c : cases) {
        for (const bool withLabel : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (withLabel ? ", with its label" : ", alone"));
            const GS::Guid object = AddElement(acapi::kObjectType, {0.0, 0.0, 0.0}, {2.0, 2.0, 1.0});
            LabelSelected({object});
            ASSERT_NE(LabelOf(object), nullptr);
            const GS::Guid label = LabelOf(object)->GetHead().guid;
            if (withLabel)
                Apply(c.edit, {object, label});
            else
                Apply(c.edit, {object});
            const API_LabelType record = LabelRecord(Held(label));
            EXPECT_TRUE(Near(Of(record.begC), c.begin));
            EXPECT_TRUE(Near(Of(record.endC), c.end));
            EXPECT_TRUE(GroupsActive());
        }
    }
}

// Deleting an element deletes its labels, but not again those deleted with it; free labels and the
// labels of other elements stay.
TEST_F(LabelElement, DeletingAnElementDeletesItsLabels)
{
    const GS::Guid alone = AddElement(acapi::kObjectType, {0.0, 0.0, 0.0}, {2.0, 2.0, 1.0});
    const GS::Guid together = AddElement(acapi::kObjectType, {4.0, 0.0, 0.0}, {6.0, 2.0, 1.0});
    const GS::Guid kept = AddElement(acapi::kObjectType, {8.0, 0.0, 0.0}, {9.0, 2.0, 1.0});
    LabelSelected({alone, together, kept});
    annotator_->Pick("H1");
    User().Add(Click(10.0, 20.0));
    Run();
    ASSERT_EQ(Labels().size(), 4u);
    const GS::Guid aloneLabel = LabelOf(alone)->GetHead().guid;
    const GS::Guid togetherLabel = LabelOf(together)->GetHead().guid;
    const GS::Guid keptLabel = LabelOf(kept)->GetHead().guid;

    Apply(Delete(), {alone});
    EXPECT_EQ(host_.Elements().Find(aloneLabel), nullptr);
    EXPECT_EQ(host_.CountCalls(sim::Family::Element, acapi::kElementDelete), 1u);

    Apply(Delete(), {together, togetherLabel});
    EXPECT_EQ(host_.Elements().Find(togetherLabel), nullptr);
    EXPECT_EQ(host_.CountCalls(sim::Family::Element, acapi::kElementDelete), 1u) << "nothing left to delete";

    EXPECT_NE(host_.Elements().Find(keptLabel), nullptr);
    EXPECT_EQ(Labels().size(), 2u);
    EXPECT_TRUE(GroupsActive());
}

// The groups suspended while the labels follow their elements are active again however the handler
// ends, here with the host's element edit failing by an exception; groups the person suspended stay so.
TEST_F(LabelElement, TheGroupsAreActiveAgainOnEveryRoad)
{
    const GS::Guid object = AddElement(acapi::kObjectType, {0.0, 0.0, 0.0}, {2.0, 2.0, 1.0});
    LabelSelected({object});
    ASSERT_NE(LabelOf(object), nullptr);
    host_.SetHandler(sim::Family::Element, acapi::kElementEdit,
                     [](void*, void*, void*, void*) -> GSErrCode { throw std::runtime_error("edit"); });
    Apply(Move(1.0, 0.0), {object});
    EXPECT_TRUE(GroupsActive());

    host_.Environment().SetGroupsSuspended(true);
    Apply(Move(1.0, 0.0), {object});
    EXPECT_FALSE(GroupsActive());
}

// The tools that work over the whole project find labels as they find texts: Update lists the drawing of
// the label whose clause was revised, Find a label of a detail by its text, Review reports both and
// Restore Ignored takes the mark off an ignored label.
TEST_F(LabelElement, TheProjectToolsHandleLabelsAsTexts)
{
    const GS::Guid object = AddElement(acapi::kObjectType, {0.0, 0.0, 0.0}, {2.0, 2.0, 1.0});
    LabelSelected({object});
    ASSERT_NE(LabelOf(object), nullptr);
    const Guid tied(LabelOf(object)->GetHead().guid);
    sim::Database* detail = host_.Databases().Make(acapi::kDatabaseDetail, "Detail 1");
    ASSERT_NE(detail, nullptr);
    host_.Databases().BringToFront(*detail);
    annotator_->Pick("H2");
    User().Add(Click(1.0, 1.0));
    Run();
    ASSERT_EQ(Labels(detail->guid).size(), 1u);
    host_.Databases().BringToFront(host_.Databases().GetPlan());

    // The clause of the tied label is revised in the specification.
    std::string revised = tooltest::kCatalogue;
    revised.replace(revised.find("<text>Brick wall</text>"), 23, "<text>Brick wall, pointed</text>");
    WriteFile(RealPath(tooltest::kSpecification), revised);
    Run(zexlink::kUpdateAnnotationCommand);
    zexlink::AnnotationPalette& palette = *zexlink::AnnotationPalette::GetInstance();
    ASSERT_NE(palette.GetList(), nullptr);
    EXPECT_TRUE(palette.IsVisible());
    const standin::TreeViewState* tree =
        standin::FindTreeView(static_cast<int16_t>(palette.GetDialogId()), zexlink::AnnotationPalette::kTreeItem);
    ASSERT_NE(tree, nullptr);
    EXPECT_EQ(tree->Describe(), "+House.pln [Brick wall, pointed (Changed) [Floor Plan : Ground Floor [1]]]");

    WillAnswerFindRequest("Cavity");
    Run(zexlink::kFindAnnotationCommand);
    EXPECT_EQ(tree->Describe(), "+House.pln [Cavity trays [Detail : Detail 1 [1]]]");

    Run(zexlink::kReviewAnnotationCommand);
    ASSERT_FALSE(AnnotatorLog().empty());
    EXPECT_NE(AnnotatorLog().back().find(", 2 annotations"), std::string::npos) << AnnotatorLog().back();

    {
        std::unique_ptr<morvaine::Element> label = GetElement(tied);
        ASSERT_NE(label, nullptr);
        zexlink::Annotation ignored = tooltest::CatalogueRecord("H1");
        ignored.isAccepted = true;
        const zexlink::WriteAcceptedScope mark(true);
        ASSERT_TRUE(ignored.StoreOn(*label, true));
    }
    ASSERT_TRUE(StoredRecord(tied).isAccepted);
    WillSeeAlerts(2);
    Run(zexlink::kRestoreIgnoredCommand);
    EXPECT_FALSE(StoredRecord(tied).isAccepted);
    TakeAlerts();
}

}  // namespace
}  // namespace placelabeltest
