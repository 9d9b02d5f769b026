// The tools that deal with the specification as a whole or with one clause, run against the stand-in
// Annotator in the test's own process: choosing the specification, and having a clause, its guidance
// notes or its manufacturer information shown, with or without a selected annotation.
#include "tests/product/ProductTesting.h"
#include "tests/product/RecordTesting.h"
#include "product/Annotation.h"
#include "product/DisplayTools.h"
#include "product/ProductCommands.h"
#include "product/SelectSpecification.h"
#include "product/ZEXVuvePrefs.h"
#include "framework/element/Text.h"
#include "framework/project/Drawing.h"
#include "framework/project/Plan.h"
#include "framework/project/Project.h"
#include "framework/project/Worksheet.h"
#include "framework/runtime/Addon.h"
#include "framework/runtime/ElementVuve.h"
#include "framework/runtime/Event.h"
#include "framework/runtime/EventKey.h"
#include "framework/runtime/HostEnvironment.h"
#include "framework/foundation/Guid.h"
#include "framework/foundation/String.h"
#include "standin/annotator/InProcessAnnotator.h"
#include "standin/libs/Alerts.h"
#include "standin/libs/Clock.h"
#include "standin/libs/User.h"
#include "standin/sim/Databases.h"
#include "standin/sim/ModuleData.h"
#include "standin/sim/ProcessWindow.h"
#include "standin/sim/Project.h"
#include "standin/sim/Selection.h"
#include "host/acapi/Database.h"
#include "host/acapi/Errors.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

namespace clausetoolstest {
namespace {

using morvaine::Guid;
using morvaine::String;
using zexlink::Annotation;
using zexlink::ZEXVuvePrefs;

constexpr const char* kSpecification = "C:\\Specs\\Office.spec";
constexpr const char* kCatalogue =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    "<specification name=\"Office\">\n"
    "  <section name=\"F10\">\n"
    "    <clause code=\"F10\" number=\"110\" revision=\"C\" hiddenNumber=\"4711\">\n"
    "      <title>Clay facing brickwork</title><text>Clay facing bricks, stretcher bond.</text>\n"
    "    </clause>\n"
    "  </section>\n"
    "  <section name=\"K10\">\n"
    "    <clause code=\"K10\" number=\"120\" revision=\"A\" hiddenNumber=\"5120\">\n"
    "      <title>Partitions</title><text>Metal stud partitions.</text>\n"
    "    </clause>\n"
    "  </section>\n"
    "</specification>\n";

class ClauseTools : public producttest::StartedProduct {
protected:
    void SetUp() override
    {
        StartedProduct::SetUp();
        previousClock_ = standin::InstallClock(&clock_);
        standin::ClearShownAlerts();
        Start();
        annotator_ = std::make_unique<annotator::InProcessAnnotator>();
        const std::filesystem::path catalogue = root_ / "drive_c/Specs/Office.spec";
        std::filesystem::create_directories(catalogue.parent_path());
        std::ofstream(catalogue, std::ios::binary) << kCatalogue;
    }
    void TearDown() override
    {
        for (const std::string& left : annotator_->GetScriptLeft())
            ADD_FAILURE() << "the Annotator's script kept " << left;
        annotator_.reset();
        standin::InstallClock(previousClock_);
        StartedProduct::TearDown();
    }

    static morvaine::Project& TheProject()
    {
        return dynamic_cast<morvaine::Project&>(morvaine::HostEnvironment::Get().GetProject());
    }
    static void ChooseSpecification()
    {
        ZEXVuvePrefs* prefs = ZEXVuvePrefs::Find();
        ASSERT_NE(prefs, nullptr);
        prefs->isSpecification = true;
        prefs->specificationPath = kSpecification;
    }
    // The tool runs as from the menu: its command posted through the add-on, which first lets go of what
    // the project had read from the host.
    static void Run(uint32_t command)
    {
        morvaine::Event event(morvaine::EventKey(zexlink::kProductFamily, command));
        morvaine::GetAddon()->PostEvent(event, true);
    }
    // A text on the floor plan carrying the record of the clause.
    Guid PlaceAnnotatedText(const char* hiddenNumber)
    {
        Annotation record = recordtest::Clause();
        record.hiddenNumber = hiddenNumber;
        morvaine::Text text("Clay facing brickwork");
        morvaine::Plan& plan = *TheProject().GetPlan();
        EXPECT_TRUE(plan.StoreElement(text, false, true));
        std::unique_ptr<morvaine::Element> stored = plan.GetElement(morvaine::ElementVuve(text.GetGuid(), &plan));
        EXPECT_NE(stored, nullptr);
        if (stored != nullptr) {
            EXPECT_TRUE(record.StoreOn(*stored, false));
        }
        return text.GetGuid();
    }
    void Select(const std::vector<Guid>& texts)
    {
        std::vector<GS::Guid> guids;
        for (const Guid& text : texts)
            guids.push_back(text.GetHostGuid());
        ASSERT_EQ(host_.Selection().Select(guids, false), acapi::kNoError);
    }
    std::string CommandFile() const
    {
        std::ifstream in(root_ / "drive_c/Users/User/AppData/Roaming/ZEX Rara/ZEXCommand.xml", std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    // The lines the Annotator logged since the last call.
    std::vector<std::string> TakeLog()
    {
        std::vector<std::string> log = annotator_->GetLog();
        std::vector<std::string> fresh(log.begin() + static_cast<std::ptrdiff_t>(logSeen_), log.end());
        logSeen_ = log.size();
        return fresh;
    }
    static std::vector<std::string> TakeAlerts()
    {
        std::vector<std::string> messages;
        for (const standin::ShownAlert& alert : standin::GetShownAlerts())
            messages.push_back(alert.request.message);
        standin::ClearShownAlerts();
        return messages;
    }

    standin::FixedClock clock_{timespec{1700000000, 0}};
    std::unique_ptr<annotator::InProcessAnnotator> annotator_;

private:
    standin::Clock* previousClock_ = nullptr;
    size_t logSeen_ = 0;
};

// The path chosen in the Annotator becomes the project's specification and is saved with it; a choice
// the person cancels leaves the previous one in place.
TEST_F(ClauseTools, TheChosenSpecificationIsKeptAndACancelChangesNothing)
{
    annotator_->Choose(kSpecification);
    Run(zexlink::kSelectSpecificationCommand);
    EXPECT_EQ(TakeLog(), std::vector<std::string>{"selectSpecification 1: chose C:\\Specs\\Office.spec"});
    ZEXVuvePrefs* prefs = ZEXVuvePrefs::Find();
    EXPECT_TRUE(prefs->isSpecification);
    EXPECT_EQ(prefs->specificationPath, kSpecification);
    ASSERT_EQ(host_.Project().Save("C:\\Projects\\House.pln"), acapi::kNoError);
    const sim::ModuleDataRecord saved = host_.ModuleData().GetRecords().at("");
    EXPECT_NE(std::string(saved.bytes.begin(), saved.bytes.end())
                  .find("<isSpecification>1</isSpecification><specificationPath>C:\\Specs\\Office.spec"
                        "</specificationPath>"),
              std::string::npos);

    annotator_->Cancel();
    Run(zexlink::kSelectSpecificationCommand);
    EXPECT_EQ(TakeLog(), std::vector<std::string>{"selectSpecification 1: cancelled"});
    EXPECT_TRUE(ZEXVuvePrefs::Find()->isSpecification);
    EXPECT_EQ(ZEXVuvePrefs::Find()->specificationPath, kSpecification);
    EXPECT_TRUE(TakeAlerts().empty());
}

// View Clause sends the first record the selection yields and does not wait; with nothing selected the
// person is told and nothing is sent.
TEST_F(ClauseTools, ViewClauseSendsTheFirstSelectedRecordWithoutWaiting)
{
    ChooseSpecification();
    const Guid first = PlaceAnnotatedText("4711");
    const Guid second = PlaceAnnotatedText("5120");
    Select({first, second});
    Run(zexlink::kDisplayClauseCommand);
    EXPECT_EQ(TakeLog(), std::vector<std::string>{"displayClause 1 in C:\\Specs\\Office.spec: clause 4711"});
    EXPECT_EQ(clock_.GetSleptMilliseconds(), 0u);
    EXPECT_EQ(host_.ProcessWindow().GetTimesOpened(), 0);

    Select({});
    User().Add(standin::AlertAnswer{1});
    Run(zexlink::kDisplayClauseCommand);
    EXPECT_EQ(TakeAlerts(), std::vector<std::string>{"Please select a clause to be displayed first"});
    EXPECT_TRUE(TakeLog().empty());
    EXPECT_EQ(annotator_->GetRuns(), 1);
}

// Guidance Notes and Manufacturer Info go with the selected record or without one; the records they
// carry never say whether the project ignores their clause's changes.
TEST_F(ClauseTools, GuidanceAndManufacturerGoWithOrWithoutARecord)
{
    ChooseSpecification();
    const Guid annotated = PlaceAnnotatedText("4711");
    struct Case {
        uint32_t command;
        const char* element;
    };
    const Case cases[] = {
        {zexlink::kDisplayGuidanceCommand, "displayGuidance"},
        {zexlink::kDisplayManufacturerCommand, "displayManufacturerInfo"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.element);
        Select({});
        Run(c.command);
        EXPECT_EQ(TakeLog(), std::vector<std::string>{std::string(c.element) + " 1 in C:\\Specs\\Office.spec: no clause"});
        std::string sent = CommandFile();
        EXPECT_NE(sent.find(std::string("<") + c.element + " commandID=\"1\">"), std::string::npos);
        EXPECT_NE(sent.find("<zexPath>C:\\Specs\\Office.spec</zexPath>"), std::string::npos);
        EXPECT_NE(sent.find("<modelPath>"), std::string::npos);
        EXPECT_EQ(sent.find("<annotation>"), std::string::npos);

        Select({annotated});
        Annotation::writeAccepted = true;
        Run(c.command);
        EXPECT_TRUE(Annotation::writeAccepted);
        EXPECT_EQ(TakeLog(), std::vector<std::string>{std::string(c.element) + " 1 in C:\\Specs\\Office.spec: "
                                                                              "clause 4711"});
        sent = CommandFile();
        EXPECT_NE(sent.find("<annotation>"), std::string::npos);
        EXPECT_EQ(sent.find("isAccepted"), std::string::npos);
        Annotation::writeAccepted = false;
    }
    EXPECT_EQ(clock_.GetSleptMilliseconds(), 0u);
}

// Whatever each tool comes to (sent, told the person, stopped short of the Annotator), the database
// that was current before it is current after it, and a tool stops when the Annotator or the
// specification is missing.
TEST_F(ClauseTools, EveryToolLeavesTheCurrentDatabaseAsItFoundIt)
{
    ASSERT_NE(host_.Databases().Make(acapi::kDatabaseWorksheet, "Sketches", GS::Guid()), nullptr);
    morvaine::Worksheet* worksheet = TheProject().GetWorksheet(0);
    ASSERT_NE(worksheet, nullptr);
    const Guid worksheetGuid = worksheet->GetDatabaseGuid();
    ASSERT_TRUE(TheProject().SetCurrentDatabase(worksheet));
    auto current = [] {
        morvaine::Drawing* drawing = TheProject().GetCurrentDatabase();
        return drawing != nullptr ? drawing->GetDatabaseGuid() : Guid();
    };

    // No specification chosen: the display tools ask, and the person declines.
    for (uint32_t command : {zexlink::kDisplayClauseCommand, zexlink::kDisplayGuidanceCommand,
                             zexlink::kDisplayManufacturerCommand}) {
        User().Add(standin::AlertAnswer{2});
        Run(command);
        EXPECT_EQ(current(), worksheetGuid);
    }
    EXPECT_EQ(TakeAlerts().size(), 3u);

    ChooseSpecification();
    User().Add(standin::AlertAnswer{1});
    Run(zexlink::kDisplayClauseCommand);
    Run(zexlink::kDisplayGuidanceCommand);
    annotator_->Choose(kSpecification);
    Run(zexlink::kSelectSpecificationCommand);
    EXPECT_EQ(current(), worksheetGuid);
    EXPECT_EQ(TakeAlerts(), std::vector<std::string>{"Please select a clause to be displayed first"});

    // The Annotator gone: the lookup tells the person, and nothing is sent.
    std::filesystem::remove(annotator_->GetProgramFile());
    User().Add(standin::AlertAnswer{1});
    Run(zexlink::kDisplayManufacturerCommand);
    EXPECT_EQ(current(), worksheetGuid);
    EXPECT_EQ(TakeAlerts(), std::vector<std::string>{"The ZEX Annotator could not be found - please check if the "
                                                     "software has been installed"});
    EXPECT_EQ(annotator_->GetRuns(), 2);
}

}  // namespace
}  // namespace clausetoolstest
