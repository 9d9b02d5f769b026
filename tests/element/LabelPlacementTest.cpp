// The annotation tools' placing of a text label on an element, played through the framework against the
// stand-in host: the layer check, the undoable step, the class, the text width, the leader, the
// element's storey, the store, the annotation record with the observe flag, the host's link from the
// element and the observer on it. The user's later move of the element reaches the module, and the
// label reads back after the project was saved and opened again. A label the host refuses is tied to
// nothing.
#include "tests/project/ProjectTesting.h"
#include "tests/support/RecordElement.h"
#include "tests/support/RuntimeTesting.h"
#include "tests/support/TestAddon.h"
#include "framework/element/Label.h"
#include "framework/project/Drawing.h"
#include "framework/project/Element.h"
#include "framework/project/ElementCreators.h"
#include "framework/project/MemoStore.h"
#include "framework/project/Plan.h"
#include "framework/project/Project.h"
#include "framework/project/Storey.h"
#include "framework/runtime/EditElementSubscriber.h"
#include "framework/runtime/ElementEditEvent.h"
#include "framework/runtime/ElementId.h"
#include "framework/runtime/ElementVuve.h"
#include "framework/runtime/HostEnvironment.h"
#include "framework/runtime/TextStyle.h"
#include "framework/geometry/Cube.h"
#include "framework/geometry/MorPoint.h"
#include "framework/foundation/Guid.h"
#include "framework/foundation/MemoryBlock.h"
#include "framework/foundation/ScopeExit.h"
#include "framework/foundation/String.h"
#include "standin/libs/User.h"
#include "standin/sim/Elements.h"
#include "standin/sim/Host.h"
#include "standin/sim/Project.h"
#include "standin/sim/Storeys.h"
#include "standin/sim/Undo.h"
#include "host/acapi/Element.h"
#include "host/acapi/Errors.h"
#include "host/acapi/FourCC.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>
#include <vector>

// The tests of this file share a unity batch with others: their helpers keep to a namespace of their own.
namespace labelplacementtest {
namespace {

using morvaine::Drawing;
using morvaine::Element;
using morvaine::element_id;
using morvaine::ElementVuve;
using morvaine::Guid;
using morvaine::Label;
using morvaine::MorPoint;
using morvaine::String;
using sim::Family;

// The product's string list of undoable steps, whose second item names the annotating of an element.
constexpr int16_t kUndoStrings = 32526;
// The leader's length on a floor plan.
constexpr double kLabelOffset = 1.2;
// The flags word the annotation records go with.
constexpr uint32_t kRecordFlags = 0x0100000C;

// An element kind of the test's own for the host's element of type 1: its record as the host gave it.
constexpr uint8_t kBoxedType = 1;
using Boxed = testsupport::RecordElement;

// The placing of one label at the point, on the annotated element when there is one. A label the host
// does not create gets no record, link or observer. Answers the label placed, or null.
std::unique_ptr<Label> PlaceLabel(Drawing& drawing, const String& text, const MorPoint& at, Element* annotated,
                                  const morvaine::MemoryBlock& record)
{
    morvaine::HostEnvironment& environment = morvaine::HostEnvironment::Get();
    auto& project = dynamic_cast<morvaine::Project&>(environment.GetProject());
    if (!project.CheckElementLayer(ElementVuve(element_id(Label::kType, 0), &drawing, 0), true))
        return nullptr;
    String name;
    const uint32_t step = environment.OpenUndoableSession(environment.GetResourceString(name, kUndoStrings, 2));
    const morvaine::ScopeExit close([&environment, step] { environment.CloseUndoableSession(step); });

    auto label = std::make_unique<Label>(text);
    label->SetLabelClass(Label::kTextClass);
    const std::unique_ptr<morvaine::TextStyle> style = label->GetLabelTextStyle(1);
    label->SetTextWidth(style != nullptr ? GetLineLength(text, *style, 0) + 1.0 : 5.0);
    label->SetReferencePoint(at);
    label->SetMiddlePoint(MorPoint(at.GetX() + kLabelOffset / 2, at.GetY(), 0.0));
    label->SetEndPoint(MorPoint(at.GetX() + kLabelOffset, at.GetY(), 0.0));
    morvaine::Storey* storey = nullptr;
    if (annotated != nullptr) {
        storey = annotated->GetStorey(true);
    } else {
        morvaine::Plan* plan = dynamic_cast<morvaine::Plan*>(&drawing);
        if (plan == nullptr)
            plan = environment.GetPlan();
        if (plan != nullptr)
            storey = plan->GetCurrentStorey();
    }
    if (storey != nullptr)
        label->SetStorey(*storey, true);
    if (!drawing.StoreElement(*label, false, true))
        return nullptr;
    if (record.GetSize() > 0)
        label->SetUserData(record, false, annotated != nullptr, kRecordFlags);
    if (annotated != nullptr) {
        annotated->Rara(label->GetVuve(), 0);
        annotated->SetObserved(true);
    }
    return label;
}

class ToldOfEdits : public morvaine::EditElementSubscriber {
public:
    bool Notify(morvaine::ElementEditEvent& event) override
    {
        edited.push_back(event.GetElement().GetGuid());
        return false;
    }
    std::vector<Guid> edited;
};

std::tuple<double, double> XY(const API_Coord& coord) { return {coord.x, coord.y}; }
std::tuple<double, double> XY(const MorPoint& point) { return {point.GetX(), point.GetY()}; }

class LabelPlacement : public projecttest::StartedProjectFixture {
protected:
    void SetUp() override
    {
        StartedProjectFixture::SetUp();
        resources_.Add(acapi::FourCC("STR#"), kUndoStrings,
                       testsupport::TestResources::StringList({"Place Annotation", "Annotate Element"}));
        resources_.Register();
        Start([this](testsupport::TestAddon& addon) { addon.Subscribe(&told_); });
        morvaine::RegisterElementCreator(element_id(kBoxedType, 0), &Boxed::Create<kBoxedType>, false);
        morvaine::RegisterElementCreator(element_id(Label::kType, 0), &Label::Create, false);
        // The element stands on the first floor, the user works on the ground floor.
        ASSERT_EQ(host_.Storeys().Set(1, "First Floor", 3.0, 3.0), acapi::kNoError);
        sim::Element wall;
        wall.type = kBoxedType;
        wall.floor = 1;
        wall.SetBox(API_Coord3D{2.0, 1.0, 3.0}, API_Coord3D{4.0, 3.0, 6.0});
        const sim::Element* added = host_.Elements().Add(wall);
        ASSERT_NE(added, nullptr);
        wallGuid_ = Guid(String(added->guid.c_str()));
    }
    void TearDown() override
    {
        if (morvaine::Addon* addon = morvaine::GetAddon())
            addon->Unsubscribe(&told_);
        StartedProjectFixture::TearDown();
    }

    morvaine::Plan& Plan()
    {
        return *dynamic_cast<morvaine::Project&>(morvaine::HostEnvironment::Get().GetProject()).GetPlan();
    }
    template <typename Kind>
    std::unique_ptr<Kind> Read(const Guid& guid)
    {
        std::unique_ptr<Element> element = Plan().GetElement(ElementVuve(guid, &Plan()));
        if (dynamic_cast<Kind*>(element.get()) == nullptr)
            return nullptr;
        return std::unique_ptr<Kind>(dynamic_cast<Kind*>(element.release()));
    }
    sim::Element& HostElement(const Guid& guid) { return *host_.Elements().Find(guid.GetHostGuid()); }
    API_LabelType HostLabel(const Guid& guid)
    {
        API_Element record;
        HostElement(guid).GetRecord(record);
        return record.label;
    }

    testsupport::TestResources resources_;
    ToldOfEdits told_;
    Guid wallGuid_;
};

TEST_F(LabelPlacement, ALabelIsPlacedOnTheElementAndTiedToIt)
{
    std::unique_ptr<Boxed> wall = Read<Boxed>(wallGuid_);
    ASSERT_NE(wall, nullptr);
    const std::unique_ptr<morvaine::Cube> bounds = wall->GetBounds();
    ASSERT_NE(bounds, nullptr);
    const MorPoint at = bounds->GetCentre();
    ASSERT_EQ(XY(at), std::make_tuple(3.0, 2.0));

    const std::unique_ptr<Label> label =
        PlaceLabel(Plan(), "Wall finish", at, wall.get(), morvaine::MemoryBlock("<annotation/>", 13));
    ASSERT_NE(label, nullptr);
    ASSERT_TRUE(label->GetGuid().IsValid());

    const API_LabelType record = HostLabel(label->GetGuid());
    EXPECT_EQ(record.labelClass, Label::kTextClass);
    const std::unique_ptr<morvaine::TextStyle> style = label->GetLabelTextStyle(1);
    ASSERT_NE(style, nullptr);
    const double measured = GetLineLength(String("Wall finish"), *style, 0);
    EXPECT_GT(measured, 0.0);
    EXPECT_EQ(record.text.width, measured + 1.0);
    EXPECT_EQ(XY(record.begC), std::make_tuple(3.0, 2.0));
    EXPECT_EQ(XY(record.midC), std::make_tuple(3.6, 2.0));
    EXPECT_EQ(XY(record.endC), std::make_tuple(4.2, 2.0));

    // On the element's storey, observed, with the annotation record.
    const sim::Element& held = HostElement(label->GetGuid());
    EXPECT_EQ(held.floor, 1);
    EXPECT_EQ(host_.Storeys().GetCurrent(), 0);
    ASSERT_TRUE(held.userData.has_value());
    EXPECT_EQ(held.userData->flags, kRecordFlags);
    EXPECT_EQ(std::string(held.userData->bytes.begin(), held.userData->bytes.end()), "<annotation/>");
    EXPECT_TRUE(held.observed);
    // The element links to its label and is observed.
    EXPECT_EQ(HostElement(wallGuid_).links, (std::vector<sim::ElementLink>{{label->GetGuid().GetHostGuid(), 0}}));
    EXPECT_TRUE(HostElement(wallGuid_).observed);
    // All in one undoable step named for it.
    ASSERT_FALSE(host_.Undo().GetSteps().empty());
    EXPECT_EQ(host_.Undo().GetSteps().back().name, "Annotate Element");
    EXPECT_FALSE(host_.Undo().IsStepOpen());

    // The user moves the element: the module hears of it.
    standin::ElementEdit move;
    move.kind = standin::ElementEdit::Kind::Move;
    move.guid = wallGuid_.GetString().GetCString();
    move.offset = standin::Coord{1.0, 0.0, 0.0};
    ASSERT_EQ(host_.Elements().Edit(move), acapi::kNoError);
    EXPECT_EQ(told_.edited, std::vector<Guid>{wallGuid_});

    // Saved and opened again, the label reads back.
    const std::string path = "C:\\Projects\\Labels.zexproject";
    ASSERT_EQ(host_.Project().Save(path), acapi::kNoError);
    host_.Project().Close();
    morvaine::HostEnvironment::Get().Release();
    ASSERT_EQ(host_.Project().Open(path), acapi::kNoError);
    const std::unique_ptr<Label> read = Read<Label>(label->GetGuid());
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(std::string(read->GetContent().GetCString()), "Wall finish");
    EXPECT_TRUE(read->IsTextLabel());
    EXPECT_EQ(XY(read->GetReferencePoint()), std::make_tuple(3.0, 2.0));
    EXPECT_EQ(XY(read->GetMiddlePoint()), std::make_tuple(3.6, 2.0));
    EXPECT_EQ(XY(read->GetEndPoint()), std::make_tuple(4.2, 2.0));
}

// A label the host refuses has no Guid: its record, the link and the observers would go to no element.
TEST_F(LabelPlacement, ALabelTheHostRefusesIsTiedToNothing)
{
    std::unique_ptr<Boxed> wall = Read<Boxed>(wallGuid_);
    ASSERT_NE(wall, nullptr);
    host_.FailCall(Family::Element, acapi::kElementCreate, acapi::kErrGeneral);
    EXPECT_EQ(PlaceLabel(Plan(), "Wall finish", MorPoint(3.0, 2.0, 0.0), wall.get(), morvaine::MemoryBlock("x", 1)),
              nullptr);
    EXPECT_EQ(host_.CountCalls(Family::Element, acapi::kElementSetUserData), 0u);
    EXPECT_EQ(host_.CountCalls(Family::ElementVuve, acapi::kElementVuveVuve), 0u);
    EXPECT_EQ(host_.CountCalls(Family::Element, acapi::kElementAttachObserver), 0u);
    EXPECT_TRUE(HostElement(wallGuid_).links.empty());
    EXPECT_FALSE(HostElement(wallGuid_).observed);
    EXPECT_FALSE(host_.Undo().IsStepOpen()) << "the step closes";
}

// Without an element the label goes on the floor plan's current storey and observes nothing.
TEST_F(LabelPlacement, ALabelWithoutAnElementTakesTheCurrentStorey)
{
    ASSERT_EQ(host_.Storeys().GoTo(1), acapi::kNoError);
    const std::unique_ptr<Label> label =
        PlaceLabel(Plan(), "Note", MorPoint(1.0, 1.0, 0.0), nullptr, morvaine::MemoryBlock("<annotation/>", 13));
    ASSERT_NE(label, nullptr);
    const sim::Element& held = HostElement(label->GetGuid());
    EXPECT_EQ(held.floor, 1);
    EXPECT_FALSE(held.observed);
    ASSERT_TRUE(held.userData.has_value());
    EXPECT_EQ(host_.CountCalls(Family::ElementVuve, acapi::kElementVuveVuve), 0u);
}

}  // namespace
}  // namespace labelplacementtest
