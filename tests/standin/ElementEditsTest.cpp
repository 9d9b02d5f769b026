// The simulated host's edits of elements: the user's moves, turns, mirrors and deletions of several
// elements in one operation and the runs of notifications they make, the module's element edit with
// every edit type, windows and doors going with their wall (and deleted with it), and what the module
// does while a handler runs told in a run of its own.
#include "tests/support/HostFixture.h"
#include "standin/sim/Elements.h"
#include "standin/sim/Host.h"
#include "host/acapi/Api.h"
#include "host/acapi/Edit.h"
#include "host/acapi/Element.h"
#include "host/acapi/Environment.h"
#include "host/acapi/Errors.h"
#include "host/acapi/Geometry.h"
#include "host/acapi/Notify.h"
#include "host/gs/Memory.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

// The tests of this file share a unity batch with others: their helpers keep to a namespace of their own.
namespace elementedits {
namespace {

std::string Number(double value)
{
    char text[32];
    std::snprintf(text, sizeof text, "%g", value == 0.0 ? 0.0 : value);
    return text;
}

std::string Point(const API_Coord& point) { return "(" + Number(point.x) + ", " + Number(point.y) + ")"; }

std::string TypeText(uint32_t type)
{
    return std::string{static_cast<char>(type >> 24), static_cast<char>(type >> 16), static_cast<char>(type >> 8),
                       static_cast<char>(type)};
}

// What the element observer heard: "begin", "end", "delete GUID", and of an edit "edit GUID" and the
// report of the edit ("DRAG (2, 1)", "ROTZ (0, 0) (0, 1)", "MIRR (0, 0) (0, 1)") or "none".
std::vector<std::string> gHeard;
// While set, the observer runs this at the end of the first run it hears.
void (*gAtEnd)() = nullptr;

std::string GuidText(const API_Guid& guid)
{
    char text[GS::Guid::kTextLength + 1];
    guid.ConvertToString(text);
    return text;
}

GSErrCode Observer(const API_NotifyElementType* notification)
{
    switch (notification->notifID) {
    case acapi::kNotifyElementBegin:
        gHeard.push_back("begin");
        break;
    case acapi::kNotifyElementEnd:
        gHeard.push_back("end");
        if (gAtEnd != nullptr) {
            auto run = gAtEnd;
            gAtEnd = nullptr;
            run();
        }
        break;
    case acapi::kNotifyElementDelete:
        gHeard.push_back("delete " + GuidText(notification->elemHead.guid));
        break;
    default: {
        API_ActTranPars report{};
        std::string told = "edit " + GuidText(notification->elemHead.guid) + " ";
        if (ACAPI_Notify_GetTranParams(&report) != acapi::kNoError)
            told += "none";
        else if (report.typeID == acapi::kEditRotate)
            told += "ROTZ " + Point(report.theOrigo) + " " + Point(report.theCosSin);
        else if (report.typeID == acapi::kEditMirror)
            told += "MIRR " + Point(report.theOrigo) + " " + Point(report.theAxeVect);
        else
            told += TypeText(report.typeID) + " " + Point(report.theDisp);
        gHeard.push_back(told);
        break;
    }
    }
    return acapi::kNoError;
}

class ElementEdits : public testsupport::HostFixture {
protected:
    void SetUp() override
    {
        HostFixture::SetUp();
        gHeard.clear();
        gAtEnd = nullptr;
        ASSERT_EQ(ACAPI_Notify_InstallElementObserver(&Observer), acapi::kNoError);
    }
    void TearDown() override
    {
        ACAPI_Notify_InstallElementObserver(nullptr);
        HostFixture::TearDown();
    }

    sim::Element* Add(int32_t type, bool observed, void (*fill)(API_Element&) = nullptr)
    {
        sim::Element element;
        element.type = type;
        element.observed = observed;
        if (fill != nullptr) {
            API_Element record;
            element.GetRecord(record);
            fill(record);
            element.SetRecord(record);
        }
        sim::Element* added = host_.Elements().Add(element);
        EXPECT_NE(added, nullptr);
        return added;
    }
    API_Element Record(const std::string& guid)
    {
        API_Element record;
        host_.Elements().Find(guid)->GetRecord(record);
        return record;
    }
    std::vector<std::string> Leader(const std::string& label)
    {
        const API_LabelType& record = Record(label).label;
        return {Point(record.labelPoint), Point(record.begC), Point(record.midC), Point(record.endC)};
    }
};

void FillLabel(API_Element& record)
{
    record.label.labelPoint = API_Coord{1.0, 0.0};
    record.label.begC = API_Coord{1.0, 0.0};
    record.label.midC = API_Coord{2.0, 0.0};
    record.label.endC = API_Coord{3.0, 1.0};
}

void FillWall(API_Element& record)
{
    record.wall.begC = API_Coord{1.0, 0.0};
    record.wall.endC = API_Coord{5.0, 0.0};
}

// The user's move, turn, mirror and deletion of several elements are each one operation: every handler
// hears of the elements it watches in one run, with the edit's report, and of nothing it does not watch.
TEST_F(ElementEdits, AnOperationOnSeveralElementsIsOneRunWithItsReport)
{
    const std::string wall = Add(acapi::kWallType, true, &FillWall)->guid;
    const std::string label = Add(acapi::kLabelElementType, true, &FillLabel)->guid;
    const std::string text = Add(acapi::kTextElementType, false)->guid;
    using Kind = standin::ElementEdit::Kind;
    struct Case {
        const char* name;
        standin::ElementEdit edit;
        std::string report;
    };
    const Case cases[] = {
        {"move", {Kind::Move, wall, {2.0, 1.0, 0.0}, "", {label, text}}, "DRAG (2, 1)"},
        {"turn", {Kind::Rotate, wall, {1.0, 2.0, 0.0}, "", {label, text}, 90.0}, "ROTZ (1, 2) (0, 1)"},
        {"mirror", {Kind::Mirror, wall, {0.0, 0.0, 0.0}, "", {label, text}, 0.0, {0.0, 3.0, 0.0}},
         "MIRR (0, 0) (0, 1)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        gHeard.clear();
        ASSERT_EQ(host_.Elements().Edit(c.edit), acapi::kNoError);
        EXPECT_EQ(gHeard, (std::vector<std::string>{"begin", "edit " + wall + " " + c.report,
                                                    "edit " + label + " " + c.report, "end"}));
    }
    API_ActTranPars outside{};
    EXPECT_EQ(ACAPI_Notify_GetTranParams(&outside), acapi::kErrGeneral) << "only while an edit is told";

    gHeard.clear();
    ASSERT_EQ(host_.Elements().Edit({Kind::Delete, label, {}, "", {wall, text}}), acapi::kNoError);
    EXPECT_EQ(gHeard, (std::vector<std::string>{"begin", "delete " + label, "delete " + wall, "end"}));
    EXPECT_EQ(host_.Elements().GetCount(), 0u);
}

// An operation naming an element the project lacks, or a mirror about no line, changes nothing.
TEST_F(ElementEdits, ARefusedOperationChangesNothing)
{
    const std::string label = Add(acapi::kLabelElementType, true, &FillLabel)->guid;
    const std::vector<std::string> before = Leader(label);
    using Kind = standin::ElementEdit::Kind;
    const standin::ElementEdit refused[] = {
        {Kind::Move, label, {1.0, 0.0, 0.0}, "", {"00000000-0000-4000-8000-000000000099"}},
        {Kind::Mirror, label, {1.0, 1.0, 0.0}, "", {}, 0.0, {1.0, 1.0, 0.0}},
        {Kind::Delete, "00000000-0000-4000-8000-000000000099", {}, "", {label}},
        {Kind::Text, label, {}, "words"},
    };
    for (const standin::ElementEdit& edit : refused) {
        EXPECT_EQ(host_.Elements().Edit(edit), acapi::kErrBadParameter);
        EXPECT_EQ(Leader(label), before);
    }
    EXPECT_TRUE(gHeard.empty());
}

// A turn and a mirror take a label's points, a wall's reference line and the boxes in space of the
// wall and of its window, which goes with it untold; the user's and the module's edits alike.
TEST_F(ElementEdits, TurnsMirrorsAndStretchesTakeEveryPointOfTheElement)
{
    sim::Element* wallElement = Add(acapi::kWallType, true, &FillWall);
    wallElement->box = API_Box3D{1.0, 0.0, 0.0, 5.0, 0.5, 3.0};
    const std::string wall = wallElement->guid;
    static API_Guid owner;
    owner = wallElement->GetHead().guid;
    sim::Element* windowElement = Add(acapi::kWindowType, true, [](API_Element& record) { record.window.owner = owner; });
    windowElement->box = API_Box3D{2.0, 0.0, 1.0, 3.0, 0.5, 2.0};
    const std::string window = windowElement->guid;
    const std::string label = Add(acapi::kLabelElementType, true, &FillLabel)->guid;
    const auto box = [this](const std::string& guid) {
        const API_Box3D& b = *host_.Elements().Find(guid)->box;
        return Point({b.xMin, b.yMin}) + " " + Point({b.xMax, b.yMax}) + " " + Number(b.zMin);
    };

    using Kind = standin::ElementEdit::Kind;
    // A quarter turn about the origin.
    ASSERT_EQ(host_.Elements().Edit({Kind::Rotate, wall, {0.0, 0.0, 0.0}, "", {label}, 90.0}), acapi::kNoError);
    EXPECT_EQ(Leader(label), (std::vector<std::string>{"(0, 1)", "(0, 1)", "(0, 2)", "(-1, 3)"}));
    EXPECT_EQ(Point(Record(wall).wall.begC) + Point(Record(wall).wall.endC), "(0, 1)(0, 5)");
    EXPECT_EQ(box(wall), "(-0.5, 1) (0, 5) 0");
    EXPECT_EQ(box(window), "(-0.5, 2) (0, 3) 1") << "the window goes with its wall";
    EXPECT_EQ(gHeard.size(), 4u) << "and is not told of";

    // The module mirrors about the line x = 1 and stretches by (1, 0); a move by the module keeps the
    // height it is given.
    struct Case {
        const char* name;
        API_EditPars pars;
        std::vector<std::string> leader;
        std::string report;
    };
    API_EditPars mirror{};
    mirror.typeID = acapi::kEditMirror;
    mirror.withDelete = true;
    mirror.begC = API_Coord3D{1.0, 0.0, 0.0};
    mirror.endC = API_Coord3D{1.0, 4.0, 0.0};
    API_EditPars stretch{};
    stretch.typeID = acapi::kEditStretch;
    stretch.withDelete = true;
    stretch.begC = API_Coord3D{0.0, 0.0, 0.0};
    stretch.endC = API_Coord3D{1.0, 0.0, 5.0};
    API_EditPars turn{};
    turn.typeID = acapi::kEditRotate;
    turn.withDelete = true;
    turn.origC = API_Coord{0.0, 0.0};
    turn.begC = API_Coord3D{2.0, 0.0, 0.0};
    turn.endC = API_Coord3D{0.0, -3.0, 0.0};
    const Case cases[] = {
        {"mirror", mirror, {"(2, 1)", "(2, 1)", "(2, 2)", "(3, 3)"}, "MIRR (1, 0) (0, 1)"},
        {"stretch", stretch, {"(3, 1)", "(3, 1)", "(3, 2)", "(4, 3)"}, "STRE (1, 0)"},
        {"turn back", turn, {"(1, -3)", "(1, -3)", "(2, -3)", "(3, -4)"}, "ROTZ (0, 0) (0, -1)"},
    };
    API_Neig neig{};
    neig.guid = host_.Elements().Find(label)->GetHead().guid;
    GSHandle handle = BMAllocateHandle(sizeof neig, kBMClear, 0);
    std::memcpy(*handle, &neig, sizeof neig);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        gHeard.clear();
        ASSERT_EQ(ACAPI_Element_Edit(reinterpret_cast<API_Neig**>(handle), 1, &c.pars), acapi::kNoError);
        EXPECT_EQ(Leader(label), c.leader);
        EXPECT_EQ(gHeard, (std::vector<std::string>{"begin", "edit " + label + " " + c.report, "end"}));
    }
    EXPECT_EQ(host_.Elements().Find(label)->position.z, 0.0) << "a stretch is in plan";
    BMKillHandle(&handle);
}

// A window edited in the same operation as its wall, by the user or by the module, goes once (with its
// wall and as an element of its own at the same time) and is told once.
TEST_F(ElementEdits, AWindowEditedWithItsWallGoesOnceAndIsToldOnce)
{
    for (const bool byTheModule : {false, true}) {
        SCOPED_TRACE(byTheModule ? "the module's edit" : "the user's move");
        gHeard.clear();
        sim::Element* wallElement = Add(acapi::kWallType, true, &FillWall);
        wallElement->box = API_Box3D{1.0, 0.0, 0.0, 5.0, 0.5, 3.0};
        const std::string wall = wallElement->guid;
        static API_Guid owner;
        owner = wallElement->GetHead().guid;
        sim::Element* windowElement =
            Add(acapi::kWindowType, true, [](API_Element& record) { record.window.owner = owner; });
        windowElement->box = API_Box3D{2.0, 0.0, 1.0, 3.0, 0.5, 2.0};
        const std::string window = windowElement->guid;
        if (byTheModule) {
            API_EditPars drag{};
            drag.typeID = acapi::kEditDrag;
            drag.withDelete = true;
            drag.endC = API_Coord3D{0.0, 4.0, 0.0};
            std::vector<API_Neig> neigs(2);
            neigs[0].guid = host_.Elements().Find(window)->GetHead().guid;
            neigs[1].guid = owner;
            GSHandle handle = BMAllocateHandle(static_cast<GSSize>(sizeof(API_Neig) * neigs.size()), kBMClear, 0);
            std::memcpy(*handle, neigs.data(), sizeof(API_Neig) * neigs.size());
            ASSERT_EQ(ACAPI_Element_Edit(reinterpret_cast<API_Neig**>(handle), 2, &drag), acapi::kNoError);
            BMKillHandle(&handle);
        } else {
            using Kind = standin::ElementEdit::Kind;
            ASSERT_EQ(host_.Elements().Edit({Kind::Move, window, {0.0, 4.0, 0.0}, "", {wall}, 0.0}), acapi::kNoError);
        }
        const API_Box3D& box = *host_.Elements().Find(window)->box;
        EXPECT_EQ(Point({box.xMin, box.yMin}) + " " + Point({box.xMax, box.yMax}), "(2, 4) (3, 4.5)");
        EXPECT_EQ(std::count(gHeard.begin(), gHeard.end(), "edit " + window + " DRAG (0, 4)"), 1);
        EXPECT_EQ(gHeard.size(), 4u) << "begin, the window, the wall, end";
    }
}

// What the module edits and deletes while a handler runs is told once the handler has returned, in a
// new run; an element the module deletes takes its links with it.
TEST_F(ElementEdits, TheModulesEditsInAHandlerAreToldInARunOfTheirOwn)
{
    sim::Element* wall = Add(acapi::kWallType, true, &FillWall);
    static sim::Element* label;
    static sim::Element* other;
    label = Add(acapi::kLabelElementType, true, &FillLabel);
    other = Add(acapi::kLabelElementType, true, &FillLabel);
    const std::string labelGuid = label->guid;
    const std::string otherGuid = other->guid;
    API_Elem_Head wallHead = wall->GetHead();
    ASSERT_EQ(ACAPI_ElementVuve_Vuve(wallHead.guid, other->GetHead().guid, 0), acapi::kNoError);
    ASSERT_EQ(wall->links.size(), 1u);

    gAtEnd = [] {
        API_EditPars drag{};
        drag.typeID = acapi::kEditDrag;
        drag.withDelete = true;
        drag.endC = API_Coord3D{1.0, 0.0, 0.0};
        API_Neig neig{};
        neig.guid = label->GetHead().guid;
        GSHandle neigs = BMAllocateHandle(sizeof neig, kBMClear, 0);
        std::memcpy(*neigs, &neig, sizeof neig);
        EXPECT_EQ(ACAPI_Element_Edit(reinterpret_cast<API_Neig**>(neigs), 1, &drag), acapi::kNoError);
        BMKillHandle(&neigs);
        API_Elem_Head head = other->GetHead();
        GSHandle heads = BMAllocateHandle(sizeof head, kBMClear, 0);
        std::memcpy(*heads, &head, sizeof head);
        EXPECT_EQ(ACAPI_Element_Delete(reinterpret_cast<API_Elem_Head**>(heads), 1), acapi::kNoError);
        BMKillHandle(&heads);
        gHeard.push_back("handler done");
    };
    ASSERT_EQ(host_.Elements().Edit({standin::ElementEdit::Kind::Move, wall->guid, {0.0, 2.0, 0.0}}),
              acapi::kNoError);
    EXPECT_EQ(gHeard, (std::vector<std::string>{"begin", "edit " + wall->guid + " DRAG (0, 2)", "end", "handler done",
                                                "begin", "edit " + labelGuid + " DRAG (1, 0)",
                                                "delete " + otherGuid, "end"}));
    EXPECT_TRUE(host_.Elements().Find(wall->guid)->links.empty()) << "the deleted label's link went with it";
}

// An element deleted in an operation answers its links until its run has ended, so that the handler
// can find what it was linked to; afterwards it is gone.
TEST_F(ElementEdits, ADeletedElementsLinksAreAnsweredUntilItsRunEnds)
{
    sim::Element* wall = Add(acapi::kWallType, true, &FillWall);
    sim::Element* label = Add(acapi::kLabelElementType, false, &FillLabel);
    static API_Guid wallGuid;
    static std::vector<std::string> linksAtEnd;
    wallGuid = wall->GetHead().guid;
    linksAtEnd.clear();
    const std::string labelGuid = label->guid;
    ASSERT_EQ(ACAPI_ElementVuve_Vuve(wallGuid, label->GetHead().guid, 0), acapi::kNoError);
    gAtEnd = [] {
        API_Guid** links = nullptr;
        uint32_t count = 0;
        ASSERT_EQ(ACAPI_ElementVuve_GetLinks(wallGuid, &links, &count), acapi::kNoError);
        for (uint32_t i = 0; i < count; ++i)
            linksAtEnd.push_back(GuidText((*links)[i]));
        BMKillHandle(reinterpret_cast<GSHandle*>(&links));
    };
    ASSERT_EQ(host_.Elements().Edit({standin::ElementEdit::Kind::Delete, wall->guid, {}}), acapi::kNoError);
    EXPECT_EQ(linksAtEnd, std::vector<std::string>{labelGuid});
    API_Guid** links = nullptr;
    uint32_t count = 0;
    EXPECT_EQ(ACAPI_ElementVuve_GetLinks(wallGuid, &links, &count), acapi::kErrBadParameter);
}

// A wall's windows and doors are deleted with it, by the user or the module; the observer hears of each
// one it watches after the wall, in the wall's run. An opening named after its wall is deleted once. The
// module may not delete a wall whose opening is locked: nothing is deleted then.
TEST_F(ElementEdits, AWallsWindowsAndDoorsAreDeletedWithIt)
{
    static API_Guid owner;
    struct Wall {
        std::string wall, window, door;
    };
    const auto build = [this](bool doorObserved) {
        sim::Element* wall = Add(acapi::kWallType, true, &FillWall);
        owner = wall->GetHead().guid;
        const auto inWall = [](API_Element& record) { record.window.owner = owner; };
        Wall made{wall->guid, Add(acapi::kWindowType, true, inWall)->guid,
                  Add(acapi::kDoorType, doorObserved, inWall)->guid};
        return made;
    };
    const Wall first = build(false);
    const Wall second = build(true);
    const std::string apart = Add(acapi::kWindowType, true)->guid;
    const auto gone = [this](const Wall& w) {
        return host_.Elements().Find(w.wall) == nullptr && host_.Elements().Find(w.window) == nullptr &&
               host_.Elements().Find(w.door) == nullptr;
    };

    using Kind = standin::ElementEdit::Kind;
    ASSERT_EQ(host_.Elements().Edit({Kind::Delete, first.wall, {}}), acapi::kNoError);
    EXPECT_TRUE(gone(first));
    EXPECT_EQ(gHeard, (std::vector<std::string>{"begin", "delete " + first.wall, "delete " + first.window, "end"}));
    gHeard.clear();
    ASSERT_EQ(host_.Elements().Edit({Kind::Delete, second.door, {}, "", {second.wall, second.window}}),
              acapi::kNoError);
    EXPECT_TRUE(gone(second));
    EXPECT_EQ(gHeard, (std::vector<std::string>{"begin", "delete " + second.door, "delete " + second.wall,
                                                "delete " + second.window, "end"}));
    EXPECT_NE(host_.Elements().Find(apart), nullptr) << "a window of no wall stays";

    // The module's deletion.
    const Wall third = build(true);
    const auto deleteWall = [this](const std::string& guid) {
        API_Elem_Head head = host_.Elements().Find(guid)->GetHead();
        GSHandle heads = BMAllocateHandle(sizeof head, kBMClear, 0);
        std::memcpy(*heads, &head, sizeof head);
        const GSErrCode result = ACAPI_Element_Delete(reinterpret_cast<API_Elem_Head**>(heads), 1);
        BMKillHandle(&heads);
        return result;
    };
    gHeard.clear();
    ASSERT_EQ(host_.Elements().SetLocked(third.door, true), acapi::kNoError);
    EXPECT_EQ(deleteWall(third.wall), acapi::kErrNotEditable);
    EXPECT_NE(host_.Elements().Find(third.wall), nullptr);
    EXPECT_NE(host_.Elements().Find(third.window), nullptr);
    EXPECT_TRUE(gHeard.empty());
    ASSERT_EQ(host_.Elements().SetLocked(third.door, false), acapi::kNoError);
    EXPECT_EQ(deleteWall(third.wall), acapi::kNoError);
    EXPECT_TRUE(gone(third));
    EXPECT_EQ(gHeard, (std::vector<std::string>{"begin", "delete " + third.wall, "delete " + third.window,
                                                "delete " + third.door, "end"}));
}

// The suspend-groups tool command switches the groups' suspension, which 'ISSG' answers and the
// transcript tells.
TEST_F(ElementEdits, TheGroupsSuspensionIsSwitchedAndTold)
{
    int32_t suspended = -1;
    ASSERT_EQ(ACAPI_Environment(acapi::kAreGroupsSuspended, &suspended), acapi::kNoError);
    EXPECT_EQ(suspended, 0);
    ASSERT_EQ(ACAPI_Element_Tool(nullptr, 0, acapi::kToolSuspendGroups, nullptr), acapi::kNoError);
    ASSERT_EQ(ACAPI_Environment(acapi::kAreGroupsSuspended, &suspended), acapi::kNoError);
    EXPECT_EQ(suspended, 1);
    ASSERT_EQ(ACAPI_Element_Tool(nullptr, 0, acapi::kToolSuspendGroups, nullptr), acapi::kNoError);
    ASSERT_EQ(ACAPI_Environment(acapi::kAreGroupsSuspended, &suspended), acapi::kNoError);
    EXPECT_EQ(suspended, 0);
    EXPECT_EQ(Notices(), (std::vector<std::string>{"groups suspended", "groups active again"}));
}

}  // namespace
}  // namespace elementedits
