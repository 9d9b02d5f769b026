// Gathering the records of the project's texts: one record per clause in the order the clauses are
// first met over the views, the elements grouped by view and storey with their starting states, the
// elements whose data do not read left exactly as they are, the selection, the progress phases and the
// index by clause that keeps gathering linear.
#include "tests/product/RecordTesting.h"
#include "tests/project/PolygonElement.h"
#include "tests/support/XMLRoundTrip.h"
#include "product/Annotation.h"
#include "product/AnnotationList.h"
#include "framework/element/Text.h"
#include "framework/project/Detail.h"
#include "framework/project/Drawing.h"
#include "framework/project/ElementCreators.h"
#include "framework/project/Layout.h"
#include "framework/project/Plan.h"
#include "framework/project/Project.h"
#include "framework/project/Section.h"
#include "framework/project/Storey.h"
#include "framework/project/Worksheet.h"
#include "framework/runtime/DatabaseKey.h"
#include "framework/runtime/ElementId.h"
#include "framework/runtime/ElementVuve.h"
#include "framework/runtime/ProgressWindow.h"
#include "framework/foundation/Guid.h"
#include "framework/foundation/MemoryBlock.h"
#include "framework/foundation/String.h"
#include "standin/libs/Alerts.h"
#include "standin/libs/User.h"
#include "standin/sim/Elements.h"
#include "standin/sim/Host.h"
#include "standin/sim/ProcessWindow.h"
#include "standin/sim/Selection.h"
#include "standin/sim/Storeys.h"
#include "host/acapi/Database.h"
#include "host/acapi/Element.h"
#include "host/acapi/Environment.h"
#include "host/acapi/Errors.h"
#include "host/acapi/ModuleData.h"
#include "host/gs/Characters.h"
#include "host/gs/Types.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace annotationgatheringtest {
namespace {

using morvaine::DatabaseKey;
using morvaine::Guid;
using recordtest::Clause;
using sim::Family;
using zexlink::Annotation;
using zexlink::AnnotationList;
using zexlink::AnnotationStatus;
using zexlink::LinkedElement;

Annotation ClauseOf(const char* hiddenNumber, const char* text = "Brick wall")
{
    Annotation clause = Clause(text);
    clause.hiddenNumber = hiddenNumber;
    return clause;
}

std::vector<std::string> HiddenNumbers(const AnnotationList& list)
{
    std::vector<std::string> numbers;
    for (const Annotation& record : list)
        numbers.emplace_back(record.hiddenNumber.GetCString());
    return numbers;
}

// The elements of a record in the order of its groups, and within each in the order added.
std::vector<Guid> LinkedGuids(const Annotation& record)
{
    std::vector<Guid> guids;
    for (const auto& [key, entries] : record.GetLinks())
        for (const LinkedElement& entry : entries)
            guids.push_back(entry.vuve.GetGuid());
    return guids;
}

class Gathering : public recordtest::RecordFixture {
protected:
    // A text of the content carrying the record, in the drawing, on the storey when one is given.
    Guid PlaceIn(morvaine::Drawing& drawing, const char* content, const Annotation& record,
                 const morvaine::Storey* storey = nullptr)
    {
        morvaine::Text text(content);
        if (storey != nullptr)
            text.SetStorey(*storey, true);
        EXPECT_TRUE(drawing.StoreElement(text, false, true));
        EXPECT_TRUE(record.StoreOn(text, false));
        return text.GetGuid();
    }
    Guid Place(const Annotation& record, const char* content = "Brick wall")
    {
        return PlaceIn(Plan(), content, record);
    }
    // A text on the plan whose user data are the bytes given, as another program could have left them.
    Guid PlaceWithBytes(const std::string& bytes)
    {
        const Guid guid = PlaceText("Brick wall");
        sim::ModuleDataRecord record;
        record.version = 1;
        record.platform = acapi::kPlatformWindows;
        record.bytes.assign(bytes.begin(), bytes.end());
        HostElement(guid).userData = sim::ElementUserData(record, Annotation::kUserDataFlags);
        return guid;
    }
    size_t ElementWrites() const
    {
        return host_.CountCalls(Family::Element, acapi::kElementChange) +
               host_.CountCalls(Family::Element, acapi::kElementSetUserData) +
               host_.CountCalls(Family::Element, acapi::kElementDeleteUserData);
    }
};

// Texts of one clause in three views give one record with a group per view, and texts on two storeys of
// the plan a group per storey; the records keep the order in which their clauses were first met, over
// the plan, then each list of views from its last view to its first.
TEST_F(Gathering, ElementsOfOneClauseGroupByViewAndStoreyAndClausesKeepTheOrderFirstMet)
{
    ASSERT_EQ(host_.Storeys().Set(1, "First Floor", 3.0, 3.0), acapi::kNoError);
    MakeView(acapi::kDatabaseDetail, "Detail 1");
    MakeView(acapi::kDatabaseDetail, "Detail 2");
    MakeView(acapi::kDatabaseLayout, "Sheet 1");
    MakeView(acapi::kDatabaseSection, "Section 1");
    MakeView(acapi::kDatabaseWorksheet, "Worksheet 1");
    morvaine::Project& project = TheProject();
    ASSERT_EQ(project.GetDetailCount(), 2);
    ASSERT_NE(project.GetLayout(0), nullptr);
    ASSERT_NE(project.GetSection(0), nullptr);
    ASSERT_NE(project.GetWorksheet(0), nullptr);

    // Met first in the worksheet and last on the plan: the plan is read first all the same.
    const Guid inWorksheet = PlaceIn(*project.GetWorksheet(0), "Brick wall", ClauseOf("H1"));
    const Guid inSection = PlaceIn(*project.GetSection(0), "Brick wall", ClauseOf("H1"));
    const Guid inLayout = PlaceIn(*project.GetLayout(0), "Brick wall", ClauseOf("H1"));
    const Guid onFirstFloor = PlaceIn(Plan(), "Brick wall", ClauseOf("H1"), Plan().GetStorey(1));
    const Guid onGroundFloor = PlaceIn(Plan(), "Brick wall", ClauseOf("H1"), Plan().GetStorey(0));
    // Of the two details the later is read first.
    PlaceIn(*project.GetDetail(0), "Timber", ClauseOf("H2", "Timber"));
    PlaceIn(*project.GetDetail(1), "Steel", ClauseOf("H3", "Steel"));
    PlaceIn(*project.GetLayout(0), "Glass", ClauseOf("H4", "Glass"));

    AnnotationList list;
    EXPECT_EQ(list.GatherProject(nullptr).added, 4u);
    EXPECT_EQ(HiddenNumbers(list), (std::vector<std::string>{"H1", "H3", "H2", "H4"}));
    const Annotation& h1 = list[0];
    EXPECT_EQ(h1.GetGroupCount(), 5u);
    const auto& links = h1.GetLinks();
    std::vector<uint32_t> kinds;
    for (const auto& [key, entries] : links) {
        kinds.push_back(key.GetKind());
        EXPECT_EQ(entries.size(), 1u);
    }
    EXPECT_EQ(kinds, (std::vector<uint32_t>{DatabaseKey::kFloorPlan, DatabaseKey::kFloorPlan, DatabaseKey::kSection,
                                            DatabaseKey::kLayout, DatabaseKey::kWorksheet}));
    // The ground floor's group orders before the first floor's.
    EXPECT_EQ(LinkedGuids(h1), (std::vector<Guid>{onGroundFloor, onFirstFloor, inSection, inLayout, inWorksheet}));

    // Gathering again appends to the records already there, and makes none twice.
    EXPECT_EQ(list.GatherProject(nullptr).added, 0u);
    ASSERT_EQ(list.size(), 4u);
    EXPECT_EQ(list[0].GetLinks().begin()->second.size(), 2u);
}

// Labels are read before the texts of each view: a label's clause made after a text's comes first.
TEST_F(Gathering, TheLabelsOfAViewAreReadBeforeItsTexts)
{
    projecttest::PolygonElement::Register({16});
    Place(ClauseOf("H1"));
    const Guid label = AddElement(16);
    Annotation labelled = ClauseOf("H2", "Timber");
    labelled.modelDisplayTitle = "Timber (label)";
    std::unique_ptr<morvaine::MemoryBlock> bytes = labelled.WriteBlock();
    ASSERT_NE(bytes, nullptr);
    std::unique_ptr<morvaine::Element> element = GetElement(label);
    ASSERT_NE(element, nullptr);
    ASSERT_TRUE(element->SetUserData(*bytes, false, false, Annotation::kUserDataFlags));

    AnnotationList list;
    EXPECT_EQ(list.GatherProject(nullptr).added, 2u);
    EXPECT_EQ(HiddenNumbers(list), (std::vector<std::string>{"H2", "H1"}));
    EXPECT_EQ(LinkedGuids(list[0]), std::vector<Guid>{label});
    // A label that keeps no text of its own shows the text its record holds.
    EXPECT_EQ(list[0].modelDisplayTitle, "Timber (label)");
}

// The first element met decides a record's texts; a later element of the clause replaces only the shown
// text, and only while the record's shown text is still the clause text.
TEST_F(Gathering, ALaterElementOfAClauseShowsItsEditedTextOnlyOverAnUneditedOne)
{
    struct Case {
        const char* name;
        const char* first;
        const char* later;
        const char* shown;
    };
    const Case cases[] = {
        {"unedited, then edited", "Brick wall", "Brick wall (painted)", "Brick wall (painted)"},
        {"edited, then unedited", "Brick wall (painted)", "Brick wall", "Brick wall (painted)"},
        {"edited, then edited otherwise", "Brick wall (painted)", "Brick wall (rendered)", "Brick wall (painted)"},
        {"unedited twice", "Brick wall", "Brick wall", "Brick wall"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        host_.Elements().DeleteAllIn(GS::Guid());
        Place(Clause(), c.first);
        Annotation later = Clause("Brick wall (old)");
        later.section = "F99";
        Place(later, c.later);

        AnnotationList list;
        EXPECT_EQ(list.GatherFromDatabase(Plan(), false, nullptr), 1u);
        ASSERT_EQ(list.size(), 1u);
        EXPECT_EQ(list[0].section, "F10");
        EXPECT_EQ(list[0].originalDisplayTitle, "Brick wall");
        EXPECT_EQ(list[0].modelDisplayTitle, c.shown);
        EXPECT_EQ(list[0].GetLinks().begin()->second.size(), 2u);
    }
}

// Where the system page lacks a character, an element shows the whole text its record keeps when the page
// shows that text so: a later element whose text was edited only in such a character ("grade β" for the
// clause's "grade α", both "grade ?" here) is still seen as edited, and the list shows its whole text.
TEST_F(Gathering, AnEditedTextThePageShowsAsTheClauseTextIsSeenWhole)
{
    ASSERT_EQ(CHGetSystemCharCode(), GS::kCharCodeWestern);
    auto record = [](const char* shown) {
        Annotation read;
        EXPECT_TRUE(xmltest::Read(read, std::string("<annotation><number>110</number><hiddenNumber>H1</hiddenNumber>"
                                                    "<originalDisplayTitle>grade α</originalDisplayTitle>"
                                                    "<modelDisplayTitle>") +
                                            shown + "</modelDisplayTitle></annotation>"));
        return read;
    };
    Place(record(""), "grade ?");
    Place(record("grade β"), "grade ?");

    AnnotationList list;
    EXPECT_EQ(list.GatherFromDatabase(Plan(), false, nullptr), 1u);
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0].modelDisplayTitle, "grade ?");
    const std::string* shown = list[0].GetWholeText(list[0].modelDisplayTitle);
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(*shown, "grade β");
}

// An element whose stored record is marked ignored starts Ignored; every other element starts Deleted
// until a comparison with the specification finds its clause.
TEST_F(Gathering, AnElementMarkedIgnoredStartsIgnoredAndEveryOtherDeleted)
{
    Annotation marked = Clause();
    marked.isAccepted = true;
    Annotation::writeAccepted = true;
    const Guid ignored = Place(marked);
    Annotation::writeAccepted = false;
    const Guid plain = Place(Clause());

    AnnotationList list;
    ASSERT_EQ(list.GatherProject(nullptr).added, 1u);
    const std::vector<LinkedElement>& entries = list[0].GetLinks().begin()->second;
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].vuve.GetGuid(), ignored);
    EXPECT_EQ(entries[0].status, AnnotationStatus::kIgnored);
    EXPECT_EQ(entries[1].vuve.GetGuid(), plain);
    EXPECT_EQ(entries[1].status, AnnotationStatus::kDeleted);
    // The record is the first element's, mark included.
    EXPECT_TRUE(list[0].isAccepted);
}

// The host fails to give the user data of the elements listed, each time they are asked for, while it
// lists their Guids and gives the rest of them: a passing host error, whether it meets the walk's read
// of the user data or the element's own.
class FailingUserData {
public:
    explicit FailingUserData(sim::Host& host)
        : host_(host), give_(host.GetHandler(Family::Element, acapi::kElementGetUserData))
    {
        host_.SetHandler(Family::Element, acapi::kElementGetUserData,
                         [this](void* par1, void* par2, void* par3, void* par4) {
                             const auto* head = static_cast<const API_Elem_Head*>(par1);
                             if (head != nullptr && std::find(failing.begin(), failing.end(), Guid(head->guid)) !=
                                                        failing.end())
                                 return acapi::kErrGeneral;
                             return give_(par1, par2, par3, par4);
                         });
    }
    ~FailingUserData() { host_.SetHandler(Family::Element, acapi::kElementGetUserData, give_); }
    FailingUserData(const FailingUserData&) = delete;
    FailingUserData& operator=(const FailingUserData&) = delete;

    std::vector<Guid> failing;

private:
    sim::Host& host_;
    sim::Host::Handler give_;
};

// Gathering never writes: an element whose data do not read as a record (whatever the cause, a passing
// host error among them) adds nothing and keeps its user data byte for byte, nothing is written back,
// and the readable elements around it are gathered as ever.
TEST_F(Gathering, AnElementWhoseDataDoNotReadIsLeftAsItIsAndNothingIsWrittenBack)
{
    FailingUserData host(host_);
    const std::string record = "<annotation><number>110</number><hiddenNumber>H9</hiddenNumber></annotation>";
    struct Case {
        const char* name;
        std::string bytes;
        bool hostFails;
    };
    const Case cases[] = {
        {"not XML", "not a record at all", false},
        {"another element", "<clause><number>1</number></clause>", false},
        {"a record without a number", "<annotation><hiddenNumber>H9</hiddenNumber></annotation>", false},
        {"a record cut short", "<annotation><number>110</number><hiddenNumber>H9", false},
        {"a passing host error", record, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        host_.Elements().DeleteAllIn(GS::Guid());
        const Guid before = Place(ClauseOf("H1"));
        const Guid unreadable = PlaceWithBytes(c.bytes);
        const Guid after = Place(ClauseOf("H2"));
        const std::string stored = StoredBytes(unreadable);
        host.failing.assign(c.hostFails ? 1 : 0, unreadable);
        host_.ClearLog();

        AnnotationList list;
        std::unique_ptr<morvaine::Element> element = GetElement(unreadable);
        ASSERT_NE(element, nullptr);
        EXPECT_FALSE(list.AddElement(*element));
        EXPECT_TRUE(list.empty());
        EXPECT_EQ(list.GatherFromDatabase(Plan(), false, nullptr), 2u);
        EXPECT_EQ(HiddenNumbers(list), (std::vector<std::string>{"H1", "H2"}));
        EXPECT_EQ(LinkedGuids(list[0]), std::vector<Guid>{before});
        EXPECT_EQ(LinkedGuids(list[1]), std::vector<Guid>{after});
        EXPECT_EQ(StoredBytes(unreadable), stored);
        EXPECT_EQ(ElementWrites(), 0u);
    }

    // Once the host gives them again, the record that a passing error hid is there to be gathered.
    host.failing.clear();
    AnnotationList list;
    EXPECT_EQ(list.GatherFromDatabase(Plan(), false, nullptr), 3u);
    EXPECT_EQ(HiddenNumbers(list), (std::vector<std::string>{"H1", "H9", "H2"}));
}

// Gathering the selection takes the selected texts alone, and nothing when nothing is selected.
TEST_F(Gathering, TheSelectionGivesTheSelectedTextsAlone)
{
    Place(ClauseOf("H1"));
    const Guid selected = Place(ClauseOf("H2"));
    Place(ClauseOf("H3"));

    AnnotationList none;
    EXPECT_EQ(none.GatherSelected(Plan()), 0u);
    EXPECT_TRUE(none.empty());

    ASSERT_EQ(host_.Selection().Select({selected.GetHostGuid()}, false), acapi::kNoError);
    Plan().ClearCache();
    AnnotationList list;
    EXPECT_EQ(list.GatherSelected(Plan()), 1u);
    EXPECT_EQ(HiddenNumbers(list), std::vector<std::string>{"H2"});
}

// With a window, the first phase counts the texts of every view, one step per view, so that it ends
// full; the second reads only the views that have texts, one step per text.
TEST_F(Gathering, WithAWindowTheCountingPhaseStepsPerViewAndTheReadingPhasePerText)
{
    MakeView(acapi::kDatabaseDetail, "Detail 1");
    MakeView(acapi::kDatabaseDetail, "Empty detail");
    MakeView(acapi::kDatabaseWorksheet, "Worksheet 1");
    morvaine::Project& project = TheProject();
    ASSERT_EQ(project.GetDetailCount(), 2);
    Place(ClauseOf("H1"));
    PlaceText("A text without a record");
    PlaceIn(*project.GetDetail(0), "Brick wall", ClauseOf("H1"));
    PlaceIn(*project.GetWorksheet(0), "Timber", ClauseOf("H2", "Timber"));
    // The plan, the two details and the worksheet.
    const int32_t views = 4;

    {
        std::shared_ptr<morvaine::ProgressWindow> window = morvaine::ProgressWindow::Create("Update Annotation", 3);
        std::vector<morvaine::Drawing*> annotated;
        EXPECT_EQ(AnnotationList::FindAnnotatedDatabases(project, annotated, *window), 4u);
        EXPECT_EQ(annotated, (std::vector<morvaine::Drawing*>{&Plan(), project.GetDetail(0), project.GetWorksheet(0)}));
        const auto& phases = host_.ProcessWindow().GetPhases();
        ASSERT_EQ(phases.size(), 1u);
        EXPECT_EQ(phases[0].text, "Finding annotations...");
        EXPECT_EQ(phases[0].steps, views);
        EXPECT_EQ(host_.ProcessWindow().GetValue(), views);
    }
    {
        std::shared_ptr<morvaine::ProgressWindow> window = morvaine::ProgressWindow::Create("Update Annotation", 3);
        AnnotationList list;
        EXPECT_EQ(list.GatherProject(window.get()).added, 2u);
        EXPECT_EQ(HiddenNumbers(list), (std::vector<std::string>{"H1", "H2"}));
        EXPECT_EQ(list[0].GetGroupCount(), 2u);
        const auto& phases = host_.ProcessWindow().GetPhases();
        ASSERT_EQ(phases.size(), 2u);
        EXPECT_EQ(phases[1].text, "Gathering annotations...");
        EXPECT_EQ(phases[1].steps, 4);
        EXPECT_EQ(host_.ProcessWindow().GetValue(), 4);
    }
}

// With a window the gathering asks it before each view and every few hundred elements: a Cancel ends the
// gathering where it was pressed, and a view list the host refuses ends it before anything is read.
// Either way the gathering is not whole, which is what keeps the commands from acting on it; a refused
// list is asked for again by the next gathering.
TEST_F(Gathering, ACancelOrAnUnreadViewListLeavesTheGatheringUnwhole)
{
    constexpr int kTexts = 300;
    for (int i = 0; i < kTexts; ++i)
        Place(ClauseOf(("H" + std::to_string(i)).c_str()));
    MakeView(acapi::kDatabaseSection, "Section 1");
    struct Row {
        const char* name;
        int32_t cancelAfter;  // queries; below 0: no Cancel
        bool listRefused;
        zexlink::GatheringEnd end;
        uint32_t added;
    };
    const Row rows[] = {
        {"Cancel at the first query", 0, false, zexlink::GatheringEnd::kCancelled, 0},
        // One query before each of the two views is counted, one before the reading, and the next at
        // the 256th text of the plan.
        {"Cancel while the plan is read", 3, false, zexlink::GatheringEnd::kCancelled, 256},
        {"the sections refused", -1, true, zexlink::GatheringEnd::kViewsUnread, 0},
        {"every view read", -1, false, zexlink::GatheringEnd::kWhole, kTexts},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        TheProject().Reset();
        if (row.cancelAfter >= 0)
            User().Add(standin::ProgressCancel{row.cancelAfter});
        if (row.listRefused) {
            host_.FailCall(Family::Database, acapi::kGetSectionDatabases, acapi::kErrGeneral);
            User().Add(standin::AlertAnswer{1});
        }
        standin::ClearShownAlerts();
        AnnotationList list;
        const std::shared_ptr<morvaine::ProgressWindow> window =
            morvaine::ProgressWindow::Create("Update Annotation", 3);
        const zexlink::ProjectGathering gathering = list.GatherProject(window.get());
        EXPECT_EQ(gathering.end, row.end);
        EXPECT_EQ(gathering.added, row.added);
        EXPECT_EQ(list.size(), row.added);
        EXPECT_EQ(zexlink::GatheredEveryView(gathering), row.end == zexlink::GatheringEnd::kWhole);
        // Only views that could not be read are told; the person's own Cancel is not.
        ASSERT_EQ(standin::GetShownAlerts().size(), row.listRefused ? 1u : 0u);
        if (row.listRefused) {
            EXPECT_EQ(standin::GetShownAlerts()[0].request.title, "Notification");
        }
    }
}

// Without an open project nothing is gathered and the list stays as it was.
TEST_F(Gathering, WithoutAProjectNothingIsGathered)
{
    Place(ClauseOf("H1"));
    AnnotationList list;
    list.push_back(ClauseOf("H0"));
    host_.FailCall(Family::Environment, acapi::kGetProjectInfo, acapi::kErrProjectInfo, sim::Host::kAlways);
    EXPECT_EQ(list.GatherProject(nullptr).added, 0u);
    EXPECT_EQ(HiddenNumbers(list), std::vector<std::string>{"H0"});
}

// The index by clause follows the list: records the list got otherwise than by gathering are found,
// and after records were removed an element still joins the record of its own clause.
TEST_F(Gathering, TheIndexByClauseFollowsChangesMadeToTheList)
{
    const Guid h1 = Place(ClauseOf("H1"));
    const Guid h2 = Place(ClauseOf("H2", "Timber"), "Timber");
    const Guid h3 = Place(ClauseOf("H3", "Steel"), "Steel");
    AnnotationList list;
    ASSERT_EQ(list.GatherFromDatabase(Plan(), false, nullptr), 3u);

    // H1 goes, so H3's record moves forward; a record of H4 is appended by hand.
    EXPECT_EQ(list.FilterByText("e"), 2u);
    ASSERT_EQ(HiddenNumbers(list), (std::vector<std::string>{"H2", "H3"}));
    EXPECT_EQ(list.FilterByText("Steel"), 1u);
    list.push_back(ClauseOf("H2", "Timber"));
    const Guid h4 = Place(ClauseOf("H4"));
    list.push_back(ClauseOf("H4"));

    for (const Guid& guid : {h3, h4, h2, h1}) {
        std::unique_ptr<morvaine::Element> element = GetElement(guid);
        ASSERT_NE(element, nullptr);
        EXPECT_TRUE(list.AddElement(*element));
    }
    EXPECT_EQ(HiddenNumbers(list), (std::vector<std::string>{"H3", "H2", "H4", "H1"}));
    EXPECT_EQ(LinkedGuids(list[0]), (std::vector<Guid>{h3, h3}));
    EXPECT_EQ(LinkedGuids(list[1]), std::vector<Guid>{h2});
    EXPECT_EQ(LinkedGuids(list[2]), std::vector<Guid>{h4});
    EXPECT_EQ(LinkedGuids(list[3]), std::vector<Guid>{h1});
}

// A list edited otherwise than by appending (a record removed and another appended, leaving its size as
// it was; a record's clause changed in place; a record put in front) still has an element join the
// record of its clause, and no second record of it is made.
TEST_F(Gathering, AnElementJoinsItsClauseAfterTheListWasEdited)
{
    std::vector<Guid> texts;
    for (const char* number : {"H1", "H2", "H3", "H4"})
        texts.push_back(Place(ClauseOf(number)));
    AnnotationList gathered;
    ASSERT_EQ(gathered.GatherFromDatabase(Plan(), false, nullptr), 4u);
    const Guid h5 = Place(ClauseOf("H5"));
    AnnotationList withFifth;
    ASSERT_EQ(withFifth.GatherFromDatabase(Plan(), false, nullptr), 5u);
    const Annotation fifth = *withFifth.FindByHiddenNumber("H5");

    struct Case {
        const char* name;
        std::function<void(AnnotationList&)> edit;
        std::vector<Guid> links;
    };
    const Case cases[] = {
        {"removed and appended",
         [&](AnnotationList& list) {
             list.erase(list.begin());
             list.push_back(fifth);
         },
         {h5, h5}},
        {"changed in place", [](AnnotationList& list) { list[3].hiddenNumber = "H5"; }, {texts[3], h5}},
        {"put in front", [&](AnnotationList& list) { list.insert(list.begin(), fifth); }, {h5, h5}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AnnotationList list = gathered;
        std::unique_ptr<morvaine::Element> element = GetElement(texts[0]);
        ASSERT_NE(element, nullptr);
        EXPECT_TRUE(list.AddElement(*element)) << "the list's index is in use before the edit";
        c.edit(list);
        const size_t size = list.size();
        element = GetElement(h5);
        ASSERT_NE(element, nullptr);
        EXPECT_TRUE(list.AddElement(*element));
        EXPECT_EQ(list.size(), size);
        const auto fifths = std::count_if(list.begin(), list.end(),
                                          [](const Annotation& record) { return record.hiddenNumber == "H5"; });
        EXPECT_EQ(fifths, 1);
        EXPECT_EQ(LinkedGuids(*list.FindByHiddenNumber("H5")), c.links);
    }
}

// Past the first few clauses the index grows; every clause still finds its own record, short and long
// hiddenNumbers alike, and a list that gathers again adds no record twice.
TEST_F(Gathering, ManyClausesEachJoinTheirOwnRecord)
{
    std::vector<std::string> numbers;
    std::vector<Guid> texts;
    for (int i = 0; i < 40; ++i) {
        const std::string number = std::to_string(i);
        numbers.push_back(i % 3 == 0 ? "specification 2026, part F, clause " + number : "H" + number);
        texts.push_back(Place(ClauseOf(numbers.back().c_str())));
    }
    AnnotationList list;
    ASSERT_EQ(list.GatherFromDatabase(Plan(), false, nullptr), 40u);
    ASSERT_EQ(HiddenNumbers(list), numbers);
    for (auto guid = texts.rbegin(); guid != texts.rend(); ++guid) {
        std::unique_ptr<morvaine::Element> element = GetElement(*guid);
        ASSERT_NE(element, nullptr);
        EXPECT_TRUE(list.AddElement(*element));
    }
    EXPECT_EQ(list.GatherFromDatabase(Plan(), false, nullptr), 0u);
    ASSERT_EQ(HiddenNumbers(list), numbers);
    for (size_t i = 0; i < texts.size(); ++i)
        EXPECT_EQ(LinkedGuids(list[i]), (std::vector<Guid>{texts[i], texts[i], texts[i]})) << numbers[i];
}

}  // namespace
}  // namespace annotationgatheringtest
