// The Place Annotation command from end to end with the stand-in Annotator run in-process: the clause
// the person picks, the two clicks with their prompts and the rubber rectangle, the one text that
// carries the record in one step, and the roads on which nothing is placed.
#include "product/PlaceAnnotation.h"

#include "tests/product/ExchangeTesting.h"
#include "product/Annotation.h"
#include "product/ProductCommands.h"
#include "framework/element/Text.h"
#include "framework/project/Drawing.h"
#include "framework/project/Plan.h"
#include "framework/project/Project.h"
#include "framework/runtime/Addon.h"
#include "framework/runtime/ElementVuve.h"
#include "framework/runtime/HostEnvironment.h"
#include "framework/foundation/Guid.h"
#include "framework/foundation/String.h"
#include "standin/annotator/InProcessAnnotator.h"
#include "standin/libs/User.h"
#include "standin/sim/Databases.h"
#include "standin/sim/Elements.h"
#include "standin/sim/Host.h"
#include "standin/sim/Input.h"
#include "standin/sim/Undo.h"
#include "host/acapi/Database.h"
#include "host/acapi/Errors.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace placeannotationtest {
namespace {

using exchangetest::kNotFinite;
using morvaine::Guid;
using standin::PointInput;
using Kind = standin::PointInput::Kind;
using zexlink::Annotation;

constexpr const char* kSpecification = "C:\\Specs\\Office.spec";
constexpr const char* kNotPlaced =
    "The annotation could not be placed - please check that the drawing and its layer can be edited";

const char* const kCatalogue =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    "<specification name=\"Office\">\n"
    "\t<section name=\"F10\">\n"
    "\t\t<clause code=\"C1\" number=\"110\" revision=\"A\" hiddenNumber=\"4711\">\n"
    "\t\t\t<title>Facing brickwork</title>\n"
    "\t\t\t<text>Clay facing bricks in stretcher bond</text>\n"
    "\t\t</clause>\n"
    "\t</section>\n"
    "</specification>\n";

class PlaceAnnotationCommand : public exchangetest::ExchangeFixture {
protected:
    void SetUp() override
    {
        ExchangeFixture::SetUp();
        annotator_ = std::make_unique<annotator::InProcessAnnotator>();
        ChooseSpecification(kSpecification);
        WriteFile(RealPath(kSpecification), kCatalogue);
    }
    void TearDown() override
    {
        annotator_.reset();
        ExchangeFixture::TearDown();
    }

    static morvaine::Project& TheProject()
    {
        return dynamic_cast<morvaine::Project&>(morvaine::HostEnvironment::Get().GetProject());
    }
    // The command as the menu raises it.
    static void Run() { ExchangeFixture::Run(zexlink::kPlaceAnnotationCommand); }
    static PointInput Click(double x, double y, std::vector<standin::Coord> moves = {})
    {
        return PointInput::Give(Kind::Point, {{x, y, 0.0}}, std::move(moves));
    }
    std::vector<sim::Element*> Texts(const GS::Guid& database = GS::Guid())
    {
        std::vector<sim::Element*> texts;
        for (sim::Element* element : host_.Elements().GetIn(database))
            if (element->type == morvaine::Text::kType)
                texts.push_back(element);
        return texts;
    }
    const std::vector<sim::UndoStep>& Steps() { return host_.Undo().GetSteps(); }

    std::unique_ptr<annotator::InProcessAnnotator> annotator_;
};

// The person picks a clause and clicks the origin and the far corner: the Annotator's answer is read and
// its files deleted (the command file stays), the two prompts are shown, the rubber rectangle follows the
// cursor, and one text of the clause text carries the record, in one closed step "Place Annotation". The
// host's default anchor (6, the bottom left) puts the text at the box's lower left corner.
TEST_F(PlaceAnnotationCommand, APickedClauseBecomesOneTextCarryingItsRecord)
{
    annotator_->Pick("4711");
    User().Add(Click(0.0, 0.0));
    User().Add(Click(5.0, 2.0, {{3.0, 1.0, 0.0}}));
    Run();

    EXPECT_EQ(annotator_->GetRuns(), 1);
    EXPECT_TRUE(annotator_->GetScriptLeft().empty());
    EXPECT_TRUE(std::filesystem::exists(DataFile("ZEXCommand.xml")));
    EXPECT_FALSE(std::filesystem::exists(DataFile("ZEXResult.xml")));
    EXPECT_FALSE(std::filesystem::exists(DataFile("ZEXFlag.txt")));

    const std::vector<sim::InputPrompt>& prompts = host_.Input().GetPrompts();
    ASSERT_EQ(prompts.size(), 2u);
    EXPECT_EQ(prompts[0].prompt, "Click to select the text origin");
    EXPECT_EQ(prompts[1].prompt, "Click to set the text bounds");
    // The rectangle from the first corner to the cursor at (3, 1), drawn as four lines.
    std::vector<std::pair<double, double>> corners;
    for (const sim::RubberLine& line : host_.Input().GetRubberLines())
        corners.emplace_back(line.start.x, line.start.y);
    ASSERT_GE(corners.size(), 4u);
    const std::vector<std::pair<double, double>> rectangle(corners.begin(), corners.begin() + 4);
    for (const auto& corner : {std::pair{0.0, 0.0}, std::pair{3.0, 0.0}, std::pair{3.0, 1.0}, std::pair{0.0, 1.0}})
        EXPECT_NE(std::find(rectangle.begin(), rectangle.end(), corner), rectangle.end());

    const std::vector<sim::Element*> texts = Texts();
    ASSERT_EQ(texts.size(), 1u);
    morvaine::Plan& plan = *TheProject().GetPlan();
    std::unique_ptr<morvaine::Element> element =
        plan.GetElement(morvaine::ElementVuve(Guid(morvaine::String(texts[0]->guid.c_str())), &plan));
    auto* text = dynamic_cast<morvaine::Text*>(element.get());
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(morvaine::String(text->GetContent()), "Clay facing bricks in stretcher bond");
    EXPECT_DOUBLE_EQ(text->GetReferencePoint().GetX(), 0.0);
    EXPECT_DOUBLE_EQ(text->GetReferencePoint().GetY(), 0.0);
    EXPECT_DOUBLE_EQ(text->GetWidth(), 50.0);
    EXPECT_DOUBLE_EQ(text->GetHeight(), 20.0);
    Annotation record;
    ASSERT_TRUE(record.ReadFrom(*text));
    EXPECT_EQ(record.hiddenNumber, "4711");
    EXPECT_EQ(record.number, "110");
    EXPECT_EQ(record.zexTitle, "Facing brickwork");
    EXPECT_EQ(record.originalDisplayTitle, "Clay facing bricks in stretcher bond");

    ASSERT_EQ(Steps().size(), 1u);
    EXPECT_EQ(Steps()[0].name, "Place Annotation");
    EXPECT_FALSE(Steps()[0].open);
    EXPECT_TRUE(TakeAlerts().empty());
}

// Nothing is placed and no step opened when the person cancels at the Annotator or at either click;
// nor, with the alert shown once, when the drawing's scale cannot be read.
TEST_F(PlaceAnnotationCommand, NothingIsPlacedOnARoadThatStops)
{
    struct Case {
        const char* name;
        bool cancelAtAnnotator;
        int clicks;  // given before the next input is cancelled
        bool noScale;
        std::vector<std::string> alerts;
    };
    const Case cases[] = {
        {"cancelled at the Annotator", true, 0, false, {}},
        {"the origin cancelled", false, 0, false, {}},
        {"the bounds cancelled", false, 1, false, {}},
        {"no scale", false, 2, true, {kNotPlaced}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.cancelAtAnnotator) {
            annotator_->Cancel();
        } else {
            annotator_->Pick("4711");
            if (c.clicks >= 1)
                User().Add(Click(0.0, 0.0));
            if (c.clicks >= 2)
                User().Add(Click(5.0, 2.0));
            else
                User().Add(PointInput::Cancel(Kind::Point));
        }
        if (c.noScale) {
            host_.FailCall(sim::Family::Database, acapi::kGetDrawingScale, acapi::kErrGeneral, sim::Host::kAlways);
            User().Add(standin::AlertAnswer{1});
        }
        Run();
        host_.ClearFaults();
        EXPECT_TRUE(Texts().empty());
        EXPECT_TRUE(Steps().empty());
        EXPECT_EQ(TakeAlerts(), c.alerts);
        EXPECT_TRUE(annotator_->GetScriptLeft().empty());
    }
}

// The database current before the command is current after it, also when the text went there.
TEST_F(PlaceAnnotationCommand, TheDatabaseCurrentBeforeIsCurrentAfter)
{
    sim::Database* detail = host_.Databases().Make(acapi::kDatabaseDetail, "Detail 1");
    ASSERT_NE(detail, nullptr);
    host_.Databases().BringToFront(*detail);
    annotator_->Pick("4711");
    User().Add(Click(0.0, 0.0));
    User().Add(Click(5.0, 2.0));
    Run();
    EXPECT_EQ(Texts(detail->guid).size(), 1u);
    EXPECT_TRUE(Texts().empty());
    EXPECT_EQ(&host_.Databases().GetCurrent(), detail);
}

// Points so far off or apart that the text's place or size would not be finite place nothing, open no
// step and are told once; points far off that still give a finite box place the text there.
TEST_F(PlaceAnnotationCommand, PointsThatGiveNoFiniteBoxPlaceNothing)
{
    constexpr double kFar = 1e308;
    struct Case {
        const char* name;
        standin::Coord first;
        standin::Coord second;
        bool placed;
    };
    const Case cases[] = {
        {"a far corner far off", {kFar, 0.0, 0.0}, {0.0, 0.0, 0.0}, false},
        {"a far corner far off below", {0.0, 0.0, 0.0}, {0.0, -kFar, 0.0}, false},
        {"corners far apart", {-kFar, -kFar, 0.0}, {kFar, kFar, 0.0}, false},
        {"both corners the same far point", {kFar, kFar, 0.0}, {kFar, kFar, 0.0}, true},
        {"both corners the same far point below", {-kFar, -kFar, 0.0}, {-kFar, -kFar, 0.0}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const size_t steps = Steps().size();
        annotator_->Pick("4711");
        User().Add(Click(c.first.x, c.first.y));
        User().Add(Click(c.second.x, c.second.y));
        if (!c.placed)
            User().Add(standin::AlertAnswer{1});
        Run();

        const std::vector<sim::Element*> texts = Texts();
        ASSERT_EQ(texts.size(), c.placed ? 1u : 0u);
        EXPECT_EQ(Steps().size() - steps, c.placed ? 1u : 0u);
        for (const standin::ShownAlert& alert : standin::GetShownAlerts())
            EXPECT_EQ(alert.request.title, "Notification");
        EXPECT_EQ(TakeAlerts(), c.placed ? std::vector<std::string>{} : std::vector<std::string>{kNotFinite});
        if (c.placed) {
            API_Element record;
            texts[0]->GetRecord(record);
            EXPECT_DOUBLE_EQ(record.text.loc.x, c.first.x);
            EXPECT_DOUBLE_EQ(record.text.loc.y, c.first.y);
            EXPECT_DOUBLE_EQ(record.text.width, 0.0);
            EXPECT_DOUBLE_EQ(record.text.height, 0.0);
        }
        host_.Elements().Clear();
    }
}

}  // namespace
}  // namespace placeannotationtest
