// The review report: the project's records written beside the specification file, whole or not at all,
// and the Annotator asked to show it without anyone waiting; the roads on which nothing is written.
#include "tests/product/ToolTesting.h"
#include "product/Annotation.h"
#include "product/AnnotationReport.h"
#include "product/ProductCommands.h"
#include "product/ZEXVuvePrefs.h"
#include "framework/foundation/ScopeExit.h"
#include "standin/libs/Alerts.h"
#include "standin/libs/CodePages.h"
#include "standin/libs/User.h"
#include "standin/sim/Elements.h"
#include "standin/sim/Host.h"
#include "standin/sim/Project.h"
#include "host/acapi/Database.h"
#include "host/acapi/Errors.h"
#include "host/gs/Types.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <string>
#include <sys/resource.h>
#include <vector>

namespace reviewreporttest {
namespace {

using zexlink::Annotation;

constexpr const char* kReportPath = "C:\\Specs\\Office.spec.zexrpt";
constexpr const char* kNoAnnotations = "There aren't any ZEX annotations in this project yet";
constexpr const char* kNotSaved = "This project has not been saved yet. Please save it before reviewing its annotation.";
constexpr const char* kNotWritten = "The ZEX Rara report could not be written: C:\\Specs\\Office.spec.zexrpt";
constexpr const char* kViewsUnread = "ZEX Rara could not read every view of this project, so nothing was done.";

// The report of one clause carried by two texts, the second showing an edited text.
const char* const kReport =
    "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n"
    "<zexReport>\n"
    "\t<zexPath>C:\\Specs\\Office.spec</zexPath>\n"
    "\t<model>\n"
    "\t\t<modelPath>C:\\Projects\\House.pln</modelPath>\n"
    "\t\t<annotations>\n"
    "\t\t\t<annotation>\n"
    "\t\t\t\t<section>F10</section>\n"
    "\t\t\t\t<code>C1</code>\n"
    "\t\t\t\t<number>110</number>\n"
    "\t\t\t\t<revision>A</revision>\n"
    "\t\t\t\t<zexTitle>Walls</zexTitle>\n"
    "\t\t\t\t<hiddenNumber>H1</hiddenNumber>\n"
    "\t\t\t\t<originalDisplayTitle>Brick wall</originalDisplayTitle>\n"
    "\t\t\t\t<modelDisplayTitle>Brick wall, painted</modelDisplayTitle>\n"
    "\t\t\t\t<hasBeenReassigned>0</hasBeenReassigned>\n"
    "\t\t\t</annotation>\n"
    "\t\t</annotations>\n"
    "\t</model>\n"
    "</zexReport>\n";

class ReviewReport : public tooltest::AnnotatedProject {
protected:
    void PlaceClause()
    {
        Place(tooltest::CatalogueRecord("H1"));
        // Ignored, and edited by the user: the report shows the edited text and no mark.
        Annotation ignored = tooltest::CatalogueRecord("H1");
        ignored.isAccepted = true;
        Place(ignored, "Brick wall, painted");
    }
    std::filesystem::path Report() const { return RealPath(kReportPath); }
    std::filesystem::path Temporary() const { return RealPath(std::string(kReportPath) + ".tmp"); }
};

// The report replaces a longer one whole, leaves no temporary file, and the Annotator is started once to
// show it, without an answer awaited (so no result file is looked for, and nothing is said).
TEST_F(ReviewReport, TheReportReplacesTheOldOneWholeAndTheAnnotatorShowsIt)
{
    PlaceClause();
    WriteFile(Report(), std::string(4000, 'x'));
    Run(zexlink::kReviewAnnotationCommand);

    EXPECT_EQ(ReadFile(Report()), kReport);
    EXPECT_FALSE(std::filesystem::exists(Temporary()));
    EXPECT_EQ(annotator_->GetRuns(), 1);
    EXPECT_EQ(AnnotatorLog(),
              std::vector<std::string>{"displayReport 1 in C:\\Specs\\Office.spec: report C:\\Specs\\Office.spec.zexrpt "
                                       "of C:\\Projects\\House.pln, 1 annotation"});
    EXPECT_FALSE(std::filesystem::exists(DataFile("ZEXResult.xml")));
    EXPECT_TRUE(TakeAlerts().empty());
    EXPECT_EQ(host_.ProcessWindow().GetTitle(), "Review Annotation");
}

// A text placed where the system page is UTF-8 and reviewed, after the project moved, where it is
// Windows-1252: the report gives the text it shows whole, as its record keeps it, not as the page shows
// it.
TEST_F(ReviewReport, ATextPlacedUnderUTF8IsReportedWholeUnderWestern)
{
    const morvaine::ScopeExit westernAgain([] { standin::SetSystemCodePage(GS::kCharCodeWestern); });
    ASSERT_TRUE(standin::SetSystemCodePage(GS::kCharCodeUTF8));
    Annotation record = tooltest::CatalogueRecord("H1");
    record.originalDisplayTitle = "Use timber of grade α";
    Place(record);
    ASSERT_EQ(host_.Project().Save(tooltest::kProjectFile), acapi::kNoError);
    ASSERT_TRUE(standin::SetSystemCodePage(GS::kCharCodeWestern));
    ASSERT_EQ(host_.Project().Open(tooltest::kProjectFile), acapi::kNoError);

    Run(zexlink::kReviewAnnotationCommand);
    EXPECT_TRUE(TakeAlerts().empty());
    const std::string report = ReadFile(Report());
    EXPECT_NE(report.find("<originalDisplayTitle>Use timber of grade α</originalDisplayTitle>"), std::string::npos)
        << report;
    EXPECT_NE(report.find("<modelDisplayTitle>Use timber of grade α</modelDisplayTitle>"), std::string::npos)
        << report;
}

// Nothing is written and the Annotator is not started: for an untitled project, with a notice before
// anything is asked (even when no specification is chosen yet, no choice is offered); for a project
// without annotations, with a notice; when the person cancels while the project is read, saying
// nothing; when a view list cannot be read, with a notice; when the write fails half-way, or a folder
// stands where the report or its temporary file belongs, with the alert that names the report, the old
// report staying byte for byte and no temporary file left.
TEST_F(ReviewReport, NothingIsWrittenOnARoadThatStops)
{
    enum class Road {
        Untitled,
        UntitledWithoutSpecification,
        NoAnnotations,
        Cancelled,
        ViewsUnread,
        WriteFails,
        FolderAsReport,
        FolderAsTemporary
    };
    struct Case {
        const char* name;
        Road road;
        std::vector<std::string> alerts;
    };
    const Case cases[] = {
        {"untitled", Road::Untitled, {kNotSaved}},
        {"untitled, no specification chosen", Road::UntitledWithoutSpecification, {kNotSaved}},
        {"no annotations", Road::NoAnnotations, {kNoAnnotations}},
        {"cancelled while the project is read", Road::Cancelled, {}},
        {"a view list refused", Road::ViewsUnread, {kViewsUnread}},
        {"the write fails half-way", Road::WriteFails, {kNotWritten}},
        {"a folder where the report belongs", Road::FolderAsReport, {kNotWritten}},
        {"a folder where the temporary file belongs", Road::FolderAsTemporary, {kNotWritten}},
    };
    const std::string old = std::string(kReport) + "<!-- the old report -->\n";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.road == Road::FolderAsReport)
            std::filesystem::create_directories(Report() / "kept");
        else
            WriteFile(Report(), old);
        if (c.road == Road::FolderAsTemporary)
            std::filesystem::create_directories(Temporary() / "kept");
        if (c.road != Road::NoAnnotations)
            PlaceClause();
        const bool untitled = c.road == Road::Untitled || c.road == Road::UntitledWithoutSpecification;
        if (untitled) {
            host_.Project().GetState().untitled = true;
            host_.Project().GetState().path.clear();
        }
        if (c.road == Road::UntitledWithoutSpecification)
            zexlink::ZEXVuvePrefs::Find()->isSpecification = false;
        if (c.road == Road::Cancelled)
            User().Add(standin::ProgressCancel{0});
        if (c.road == Road::ViewsUnread) {
            TheProject().Reset();
            host_.FailCall(sim::Family::Database, acapi::kGetSectionDatabases, acapi::kErrGeneral);
        }
        WillSeeAlerts(c.alerts.size());

        rlimit limitBefore{};
        ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &limitBefore), 0);
        void (*signalBefore)(int) = SIG_DFL;
        if (c.road == Road::WriteFails) {
            // The file system takes the first 200 bytes of the new report and refuses the rest.
            signalBefore = std::signal(SIGXFSZ, SIG_IGN);
            rlimit limit = limitBefore;
            limit.rlim_cur = 200;
            ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limit), 0);
        }
        Run(zexlink::kReviewAnnotationCommand);
        if (c.road == Road::WriteFails) {
            setrlimit(RLIMIT_FSIZE, &limitBefore);
            std::signal(SIGXFSZ, signalBefore);
        }

        if (c.road == Road::FolderAsReport)
            EXPECT_TRUE(std::filesystem::exists(Report() / "kept"));
        else
            EXPECT_EQ(ReadFile(Report()), old);
        if (c.road == Road::FolderAsTemporary)
            EXPECT_TRUE(std::filesystem::exists(Temporary() / "kept"));
        else
            EXPECT_FALSE(std::filesystem::exists(Temporary()));
        EXPECT_EQ(annotator_->GetRuns(), 0);
        const bool notice = c.road != Road::WriteFails && c.road != Road::FolderAsReport &&
                            c.road != Road::FolderAsTemporary;
        for (const standin::ShownAlert& alert : standin::GetShownAlerts())
            EXPECT_EQ(alert.request.title == "Notification", notice);
        EXPECT_EQ(TakeAlerts(), c.alerts);
        std::filesystem::remove_all(Report());
        std::filesystem::remove_all(Temporary());

        host_.Elements().Clear();
        zexlink::ZEXVuvePrefs::Find()->isSpecification = true;
        host_.Project().GetState().untitled = false;
        host_.Project().GetState().path = tooltest::kProjectFile;
    }
}

}  // namespace
}  // namespace reviewreporttest
