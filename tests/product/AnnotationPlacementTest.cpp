// Placing a clause as a text: where the text stands in the box the two clicks span, its size on paper,
// its storey, the record it carries, the one undoable step of a command, and the placements that fail
// (an unknown scale, a text or a record the host refuses, a layer the user keeps) without leaving half
// an annotation behind.
#include "product/AnnotationPlacement.h"

#include "tests/product/RecordTesting.h"
#include "product/Annotation.h"
#include "framework/element/Label.h"
#include "framework/element/Text.h"
#include "framework/project/Drawing.h"
#include "framework/project/Layout.h"
#include "framework/project/Plan.h"
#include "framework/project/Project.h"
#include "framework/runtime/ElementVuve.h"
#include "framework/runtime/TextStyle.h"
#include "framework/geometry/MorPoint.h"
#include "framework/foundation/Guid.h"
#include "framework/foundation/String.h"
#include "standin/libs/User.h"
#include "standin/sim/Attributes.h"
#include "standin/sim/Databases.h"
#include "standin/sim/Elements.h"
#include "standin/sim/Host.h"
#include "standin/sim/Storeys.h"
#include "standin/sim/ToolDefaults.h"
#include "standin/sim/Undo.h"
#include "host/acapi/Attributes.h"
#include "host/acapi/Database.h"
#include "host/acapi/Element.h"
#include "host/acapi/ElementMemo.h"
#include "host/acapi/Errors.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace annotationplacementtest {
namespace {

using morvaine::Guid;
using morvaine::MorPoint;
using recordtest::Clause;
using sim::Family;
using zexlink::Annotation;
using zexlink::AnnotationPlacement;

const char* const kNotPlaced = "The annotation could not be placed - please check that the drawing and its layer can be edited";

class Placement : public recordtest::RecordFixture {
protected:
    // New texts take the anchor code from the text tool's defaults.
    void SetDefaultAnchor(uint32_t code)
    {
        morvaine::Text defaults("");
        defaults.GetHostRecord().text.anchor = code;
        ASSERT_TRUE(defaults.StoreAsDefaults());
    }
    // The texts the host holds in the plan, in the order made.
    std::vector<Guid> PlanTexts()
    {
        std::vector<Guid> guids;
        for (sim::Element* element : host_.Elements().GetIn(GS::Guid()))
            if (element->type == morvaine::Text::kType)
                guids.push_back(Guid(morvaine::String(element->guid.c_str())));
        return guids;
    }
    std::unique_ptr<morvaine::Text> PlacedText()
    {
        const std::vector<Guid> texts = PlanTexts();
        if (texts.size() != 1)
            return nullptr;
        std::unique_ptr<morvaine::Element> element = GetElement(texts[0]);
        return std::unique_ptr<morvaine::Text>(dynamic_cast<morvaine::Text*>(element.release()));
    }
    // How many times the user was shown the alert with the message.
    size_t AlertsShown(const std::string& message)
    {
        size_t shown = 0;
        for (const std::string& line : User().GetLog())
            if (line.find(message) != std::string::npos)
                ++shown;
        return shown;
    }
    const std::vector<sim::UndoStep>& Steps() { return host_.Undo().GetSteps(); }
};

// The text stands at the point of the box that the host's anchor code names (codes run row by row from
// the top left; any other code takes the top left), whichever way the box was dragged, and takes the
// box's size on paper at the drawing's scale.
TEST_F(Placement, TheTextStandsAtTheAnchorsPointOfTheBoxAndTakesItsSizeOnPaper)
{
    struct Case {
        uint32_t anchor;
        double x;
        double y;
    };
    const Case cases[] = {
        {0, 0.0, 2.0}, {1, 2.5, 2.0}, {2, 5.0, 2.0}, {3, 0.0, 1.0}, {4, 2.5, 1.0},
        {5, 5.0, 1.0}, {6, 0.0, 0.0}, {7, 2.5, 0.0}, {8, 5.0, 0.0}, {9, 0.0, 2.0},
    };
    struct Clicks {
        const char* name;
        MorPoint first;
        MorPoint second;
    };
    const Clicks orders[] = {
        {"up and right", MorPoint(0.0, 0.0, 0.0), MorPoint(5.0, 2.0, 0.0)},
        {"down and left", MorPoint(5.0, 2.0, 0.0), MorPoint(0.0, 0.0, 0.0)},
        {"down and right", MorPoint(0.0, 2.0, 0.0), MorPoint(5.0, 0.0, 0.0)},
    };
    for (const Case& c : cases) {
        for (const Clicks& clicks : orders) {
            SCOPED_TRACE("anchor " + std::to_string(c.anchor) + ", " + clicks.name);
            host_.Elements().DeleteAllIn(GS::Guid());
            SetDefaultAnchor(c.anchor);
            {
                AnnotationPlacement placement(Clause(), &Plan());
                EXPECT_TRUE(placement.PlaceText(clicks.first, clicks.second));
            }
            std::unique_ptr<morvaine::Text> text = PlacedText();
            ASSERT_NE(text, nullptr);
            EXPECT_DOUBLE_EQ(text->GetReferencePoint().GetX(), c.x);
            EXPECT_DOUBLE_EQ(text->GetReferencePoint().GetY(), c.y);
            EXPECT_DOUBLE_EQ(text->GetWidth(), 50.0);
            EXPECT_DOUBLE_EQ(text->GetHeight(), 20.0);
        }
    }
}

// At 1:50 the same box is twice as large on paper; two clicks on one point give a text of no size.
TEST_F(Placement, TheSizeOnPaperFollowsTheDrawingsScale)
{
    struct Case {
        const char* name;
        double scale;
        MorPoint second;
        double width;
        double height;
    };
    const Case cases[] = {
        {"1:100", 100.0, MorPoint(5.0, 2.0, 0.0), 50.0, 20.0},
        {"1:50", 50.0, MorPoint(5.0, 2.0, 0.0), 100.0, 40.0},
        {"one point twice", 100.0, MorPoint(0.0, 0.0, 0.0), 0.0, 0.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        host_.Elements().DeleteAllIn(GS::Guid());
        host_.Databases().GetPlan().scale = c.scale;
        {
            AnnotationPlacement placement(Clause(), &Plan());
            EXPECT_TRUE(placement.PlaceText(MorPoint(0.0, 0.0, 0.0), c.second));
        }
        std::unique_ptr<morvaine::Text> text = PlacedText();
        ASSERT_NE(text, nullptr);
        EXPECT_DOUBLE_EQ(text->GetWidth(), c.width);
        EXPECT_DOUBLE_EQ(text->GetHeight(), c.height);
    }
}

// The new text shows the clause text on the plan's current storey and carries the record (never its
// ignore mark, whatever the record says), all in one step "Place Annotation" that the placement closes.
TEST_F(Placement, TheTextCarriesTheRecordOnTheCurrentStoreyInOneClosedStep)
{
    ASSERT_EQ(host_.Storeys().Set(1, "First Floor", 3.0, 3.0), acapi::kNoError);
    ASSERT_EQ(host_.Storeys().GoTo(1), acapi::kNoError);
    Annotation record = Clause();
    record.isAccepted = true;
    {
        AnnotationPlacement placement(record, &Plan());
        EXPECT_TRUE(placement.PlaceText(MorPoint(0.0, 0.0, 0.0), MorPoint(5.0, 2.0, 0.0)));
        EXPECT_TRUE(placement.PlaceText(MorPoint(1.0, 1.0, 0.0), MorPoint(2.0, 2.0, 0.0)));
        ASSERT_EQ(Steps().size(), 1u);
        EXPECT_TRUE(Steps()[0].open);
    }
    ASSERT_EQ(Steps().size(), 1u);
    EXPECT_EQ(Steps()[0].name, "Place Annotation");
    EXPECT_FALSE(Steps()[0].open);

    const std::vector<Guid> texts = PlanTexts();
    ASSERT_EQ(texts.size(), 2u);
    for (const Guid& guid : texts) {
        EXPECT_EQ(HostElement(guid).floor, 1);
        EXPECT_EQ(HostElement(guid).userData->flags, Annotation::kUserDataFlags);
        EXPECT_EQ(StoredBytes(guid).find("isAccepted"), std::string::npos);
        std::unique_ptr<morvaine::Element> element = GetElement(guid);
        ASSERT_NE(element, nullptr);
        Annotation read;
        ASSERT_TRUE(read.ReadFrom(*element));
        EXPECT_EQ(read.hiddenNumber, "H1");
        EXPECT_EQ(read.modelDisplayTitle, "Brick wall");
    }
}

// A layout reduces the label offset and nothing of the text.
TEST_F(Placement, ALayoutReducesTheLabelOffsetAlone)
{
    MakeView(acapi::kDatabaseLayout, "Sheet 1");
    morvaine::Layout* layout = TheProject().GetLayout(0);
    ASSERT_NE(layout, nullptr);
    AnnotationPlacement onPlan(Clause(), &Plan());
    AnnotationPlacement onLayout(Clause(), layout);
    EXPECT_DOUBLE_EQ(onPlan.GetLabelOffset(), 1.2);
    EXPECT_DOUBLE_EQ(onLayout.GetLabelOffset(), 0.024);
    EXPECT_TRUE(onLayout.PlaceText(MorPoint(0.0, 0.0, 0.0), MorPoint(5.0, 2.0, 0.0)));
    std::vector<sim::Element*> placed = host_.Elements().GetIn(layout->GetDatabaseGuid().GetHostGuid());
    ASSERT_EQ(placed.size(), 1u);
    std::unique_ptr<morvaine::Element> text =
        layout->GetElement(morvaine::ElementVuve(Guid(morvaine::String(placed[0]->guid.c_str())), layout));
    ASSERT_NE(text, nullptr);
    EXPECT_DOUBLE_EQ(text->GetWidth(), 50.0);
}

// A placement that fails leaves no half annotation: without a scale nothing is made and no step opened;
// a text the host refuses gets no record; a step the host will not open changes nothing; a text whose
// record the host refuses is deleted again, since Find, Update and Review would never see it. Each shows
// its alert once however often the command tries, and a step that was opened is closed.
TEST_F(Placement, AFailedPlacementPlacesNothingHalfAndSaysSoOnce)
{
    struct Case {
        const char* name;
        Family family;
        uint32_t selector;
        size_t texts;
        size_t steps;
    };
    const Case cases[] = {
        {"no scale", Family::Database, acapi::kGetDrawingScale, 0, 0},
        {"the text refused", Family::Element, acapi::kElementCreate, 0, 1},
        {"no step", Family::Function, sim::kOpenUndoableSession, 0, 0},
        {"the record refused", Family::Element, acapi::kElementSetUserData, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        host_.Elements().DeleteAllIn(GS::Guid());
        const size_t stepsBefore = Steps().size();
        const size_t alertsBefore = AlertsShown(kNotPlaced);
        host_.FailCall(c.family, c.selector, acapi::kErrGeneral, sim::Host::kAlways);
        // One answer: a second alert would find none.
        User().Add(standin::AlertAnswer{1});
        {
            AnnotationPlacement placement(Clause(), &Plan());
            EXPECT_FALSE(placement.PlaceText(MorPoint(0.0, 0.0, 0.0), MorPoint(5.0, 2.0, 0.0)));
            EXPECT_FALSE(placement.PlaceText(MorPoint(1.0, 1.0, 0.0), MorPoint(5.0, 2.0, 0.0)));
        }
        host_.ClearFaults();
        EXPECT_EQ(AlertsShown(kNotPlaced) - alertsBefore, 1u);
        const std::vector<Guid> texts = PlanTexts();
        EXPECT_EQ(texts.size(), c.texts);
        for (const Guid& guid : texts)
            EXPECT_FALSE(HostElement(guid).userData.has_value());
        ASSERT_EQ(Steps().size() - stepsBefore, c.steps);
        for (const sim::UndoStep& step : Steps())
            EXPECT_FALSE(step.open);
    }
}

// A text or label made while the host gives no tool defaults takes the text style defaults: what the
// placement asks the host to create shows its words in size 3.0, spacing 3.0, from the bottom left, never
// in a record of zeros. (This host has no layer 0, where such an element goes, and refuses it.)
TEST_F(Placement, WithoutTheToolsDefaultsAnAnnotationTakesTheTextStyleDefaults)
{
    std::vector<API_Element> sent;
    const sim::Host::Handler create = host_.GetHandler(Family::Element, acapi::kElementCreate);
    host_.SetHandler(Family::Element, acapi::kElementCreate,
                     [&sent, create](void* element, void* memo, void* par3, void* par4) {
                         sent.push_back(*static_cast<const API_Element*>(element));
                         return create(element, memo, par3, par4);
                     });
    AnnotationPlacement placement(Clause(), &Plan());
    // The first of each kind checks its layer, which reads the tool's defaults itself.
    ASSERT_TRUE(placement.PlaceText(MorPoint(0.0, 0.0, 0.0), MorPoint(5.0, 2.0, 0.0)));
    ASSERT_TRUE(placement.PlaceLabel(MorPoint(0.0, 0.0, 0.0), nullptr));
    sent.clear();
    User().Add(standin::AlertAnswer{1});
    host_.FailCall(Family::Element, acapi::kElementGetDefaults, acapi::kErrGeneral);
    placement.PlaceText(MorPoint(0.0, 0.0, 0.0), MorPoint(5.0, 2.0, 0.0));
    host_.FailCall(Family::Element, acapi::kElementGetDefaults, acapi::kErrGeneral);
    placement.PlaceLabel(MorPoint(0.0, 0.0, 0.0), nullptr);

    ASSERT_EQ(sent.size(), 2u);
    for (const API_Element& record : sent) {
        const bool label = record.header.typeID == morvaine::Label::kType;
        SCOPED_TRACE(label ? "the label" : "the text");
        EXPECT_EQ(label ? record.label.text.size : record.text.size, morvaine::TextStyle::kDefaultSize);
        EXPECT_EQ(label ? record.label.text.spacing : record.text.spacing, morvaine::TextStyle::kDefaultSpacing);
        EXPECT_EQ(label ? record.label.text.anchor : record.text.anchor, morvaine::TextStyle::kDefaultAnchor);
    }
}

// The layer check talks to the user itself: a layer the user leaves hidden places nothing and opens no
// step, one the user shows places the text; the placement adds no alert of its own either way.
TEST_F(Placement, TheTextGoesOnlyOnALayerTheUserLetsItUse)
{
    struct Case {
        const char* name;
        int32_t button;
        size_t texts;
    };
    const Case cases[] = {
        {"cancelled", 2, 0},
        {"shown", 3, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PutAttribute(acapi::kAttrLayer, 2, "Hidden", acapi::kLayerHidden);
        host_.ToolDefaults().SetLayer(morvaine::Text::kType, 0, 2);
        User().Add(standin::AlertAnswer{c.button});
        {
            AnnotationPlacement placement(Clause(), &Plan());
            EXPECT_EQ(placement.PlaceText(MorPoint(0.0, 0.0, 0.0), MorPoint(5.0, 2.0, 0.0)), c.texts == 1);
            EXPECT_EQ(placement.IsTextLayerChecked(), c.texts == 1);
        }
        EXPECT_EQ(PlanTexts().size(), c.texts);
        EXPECT_EQ(Steps().size(), c.texts);
        EXPECT_EQ(AlertsShown(kNotPlaced), 0u);
    }
}

}  // namespace
}  // namespace annotationplacementtest
