// Paths with characters the system code page may not hold, under Windows-1252 and under UTF-8: the
// specification the person chooses, the one the project names, and the project's own path in every
// command that carries it.
#include "tests/product/ExchangeTesting.h"
#include "tests/support/XMLRoundTrip.h"
#include "product/AnnotationList.h"
#include "product/CommandKinds.h"
#include "product/CommandList.h"
#include "product/Communicator.h"
#include "product/ProductCommands.h"
#include "product/ZEXVuvePrefs.h"
#include "framework/runtime/Addon.h"
#include "framework/foundation/String.h"
#include "standin/libs/Alerts.h"
#include "standin/libs/CodePages.h"
#include "standin/sim/Project.h"
#include "host/gs/Types.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace pathcharacterstest {
namespace {

using exchangetest::ResultText;
using morvaine::String;
using zexlink::ZEXVuvePrefs;

constexpr const char* kUnusablePath = "The path of the specification chosen cannot be used on this system. Please "
                                      "choose a specification whose folder and name it can show.";
constexpr const char* kUnshownProjectPath = "The project's path holds characters that cannot be shown on this "
                                            "system; the ZEX Annotator is given it with \"?\" in their place.";
// A folder of Greek and Chinese letters (UTF-8).
constexpr const char* kChosen = "C:\\Specs\\\xCE\xA9mega \xE6\xBC\xA2\xE5\xAD\x97\\Office.spec";

class PathCharacters : public exchangetest::ExchangeFixture {
protected:
    void SetUp() override
    {
        ExchangeFixture::SetUp();
        InstallProgram();
    }
    void TearDown() override
    {
        standin::SetSystemCodePage(GS::kCharCodeWestern);
        ExchangeFixture::TearDown();
    }
    // A text in UTF-8 as the system page has it.
    static String InPage(const char* utf8) { return String(GS::UniString(utf8, GS::kCharCodeUTF8)); }
};

// A specification the person chooses in a folder the page cannot hold would name no file: under
// Windows-1252 it is refused with a note and the project keeps the one it had; under UTF-8 it is taken.
TEST_F(PathCharacters, AChosenSpecificationThePageCannotHoldIsRefusedAndTheEarlierKept)
{
    for (GSCharCode page : {GS::kCharCodeWestern, GS::kCharCodeUTF8}) {
        const bool western = page == GS::kCharCodeWestern;
        SCOPED_TRACE(western ? "Windows-1252" : "UTF-8");
        ASSERT_TRUE(standin::SetSystemCodePage(page));
        const String earlier = InPage("C:\\Specs\\B\xC3\xBCr\xC3\xB6 & Co\\Office.spec");
        ZEXVuvePrefs::Find()->isSpecification = true;
        ZEXVuvePrefs::Find()->specificationPath = earlier;
        AnswerWith(ResultText(std::string("<selectSpecification commandID=\"1\"><zexPath>") + kChosen +
                              "</zexPath></selectSpecification>"));
        WillSeeAlerts(western ? 1 : 0);
        Run(zexlink::kSelectSpecificationCommand);

        EXPECT_TRUE(ZEXVuvePrefs::Find()->isSpecification);
        if (western) {
            ASSERT_EQ(standin::GetShownAlerts().size(), 1u);
            EXPECT_EQ(standin::GetShownAlerts()[0].request.title, "Notification");
            EXPECT_EQ(TakeAlerts(), std::vector<std::string>{kUnusablePath});
            EXPECT_EQ(ZEXVuvePrefs::Find()->specificationPath, earlier);
        } else {
            EXPECT_TRUE(TakeAlerts().empty());
            EXPECT_EQ(ZEXVuvePrefs::Find()->specificationPath, kChosen);
        }
    }
}

// A specification chosen under UTF-8 and read under Windows-1252 cannot be named there: the check says
// so (unless quiet) and answers false, but the choice stays for a system that can name the file.
TEST_F(PathCharacters, AStoredSpecificationThePageCannotHoldStaysChosen)
{
    WriteFile(RealPath(kChosen), "<specification/>");
    const std::string stored = std::string("<zexlinkPrefs><isSpecification>1</isSpecification><specificationPath>") +
                               kChosen + "</specificationPath></zexlinkPrefs>";
    for (GSCharCode page : {GS::kCharCodeWestern, GS::kCharCodeUTF8}) {
        const bool western = page == GS::kCharCodeWestern;
        SCOPED_TRACE(western ? "Windows-1252" : "UTF-8");
        ASSERT_TRUE(standin::SetSystemCodePage(page));
        ASSERT_TRUE(xmltest::Read(*ZEXVuvePrefs::Find(), stored));
        String path;
        WillSeeAlerts(western ? 1 : 0);
        EXPECT_EQ(zexlink::CheckSpecification(path, false), !western);
        EXPECT_EQ(TakeAlerts(), western ? std::vector<std::string>{kUnusablePath} : std::vector<std::string>{});
        EXPECT_EQ(zexlink::CheckSpecification(path, true), !western);
        EXPECT_TRUE(TakeAlerts().empty());
        EXPECT_TRUE(ZEXVuvePrefs::Find()->isSpecification);
        EXPECT_EQ(path, InPage(kChosen));
    }
    EXPECT_TRUE(program_.starts.empty());
}

// Every command that names the project's file still goes to the program when the page cannot hold the
// file's path, with '?' in place of what it lacks, and the person is told once for the command (a list of
// two commands included); under UTF-8 the path goes whole and nothing is told.
TEST_F(PathCharacters, TheProjectsPathGoesWithQuestionMarksAndIsToldOncePerCommand)
{
    const std::string project = "C:\\Projects\\\xCE\xA9mega \xE6\xBC\xA2\xE5\xAD\x97 \xF0\x9F\x98\x80\\Plan "
                                "\xCE\xBB.pln";
    sim::ProjectState& state = host_.Project().GetState();
    state.untitled = false;
    state.path = project;
    zexlink::AnnotationList annotations;
    struct Case {
        const char* name;
        std::function<void(zexlink::CommandList&)> fill;
    };
    const Case cases[] = {
        {"selectAnnotation",
         [](zexlink::CommandList& list) { list.push_back(new zexlink::SelectAnnotationCommand(1)); }},
        {"reviewAnnotation",
         [](zexlink::CommandList& list) { list.push_back(new zexlink::ReviewAnnotationCommand(1)); }},
        {"retrieveClause",
         [&annotations](zexlink::CommandList& list) {
             list.push_back(new zexlink::RetrieveClauseCommand(&annotations, 1));
         }},
        {"displayClause", [](zexlink::CommandList& list) { list.push_back(new zexlink::DisplayClauseCommand(1)); }},
        {"displayGuidance",
         [](zexlink::CommandList& list) { list.push_back(new zexlink::DisplayGuidanceCommand(1)); }},
        {"displayManufacturer",
         [](zexlink::CommandList& list) { list.push_back(new zexlink::DisplayManufacturerCommand(1)); }},
        {"two commands",
         [](zexlink::CommandList& list) {
             list.push_back(new zexlink::DisplayClauseCommand(1));
             list.push_back(new zexlink::DisplayGuidanceCommand(2));
         }},
    };
    for (GSCharCode page : {GS::kCharCodeWestern, GS::kCharCodeUTF8}) {
        const bool western = page == GS::kCharCodeWestern;
        ASSERT_TRUE(standin::SetSystemCodePage(page));
        const std::string sent = western ? "C:\\Projects\\?mega ?? ?\\Plan ?.pln" : project;
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (western ? " under Windows-1252" : " under UTF-8"));
            program_.starts.clear();
            zexlink::CommandList list(nullptr);
            c.fill(list);
            WillSeeAlerts(western ? 1 : 0);
            EXPECT_TRUE(morvaine::GetAddon()->Publish(list));
            EXPECT_EQ(program_.starts.size(), 1u);
            const std::string command = ReadFile(DataFile("ZEXCommand.xml"));
            EXPECT_NE(command.find("<modelPath>" + sent + "</modelPath>"), std::string::npos) << command;
            EXPECT_EQ(TakeAlerts(), western ? std::vector<std::string>{kUnshownProjectPath}
                                            : std::vector<std::string>{});
        }
    }

    // A path the page holds is told nothing.
    ASSERT_TRUE(standin::SetSystemCodePage(GS::kCharCodeWestern));
    state.path = "C:\\Projects\\B\xC3\xBCr\xC3\xB6\\Plan.pln";
    zexlink::CommandList list(nullptr);
    list.push_back(new zexlink::DisplayClauseCommand(1));
    EXPECT_TRUE(morvaine::GetAddon()->Publish(list));
    EXPECT_NE(ReadFile(DataFile("ZEXCommand.xml")).find("<modelPath>C:\\Projects\\B\xC3\xBCr\xC3\xB6\\Plan.pln"),
              std::string::npos);
    EXPECT_TRUE(TakeAlerts().empty());
}

}  // namespace
}  // namespace pathcharacterstest
