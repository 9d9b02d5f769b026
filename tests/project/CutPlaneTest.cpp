// Section views and their markers over the stand-in: a section that shows a wall through its section
// element and the marker on the floor plan that opens it. The view finds its marker, its proxy of the
// wall and the links of wanted elements, and reads the model element behind a link found in it; the
// marker keeps its section line in its memo, moves, rises and turns, and reads back after the project is
// saved and opened again.
#include "framework/project/CutPlane.h"

#include "tests/project/PolygonElement.h"
#include "tests/project/ProjectTesting.h"
#include "framework/project/AttributeVuve.h"
#include "framework/project/CutPlaneReference.h"
#include "framework/project/Drawing.h"
#include "framework/project/Element.h"
#include "framework/project/ElementCreators.h"
#include "framework/project/ElementVuveList.h"
#include "framework/project/MemoStore.h"
#include "framework/project/Pen.h"
#include "framework/project/Plan.h"
#include "framework/project/Project.h"
#include "framework/project/Section.h"
#include "framework/project/SectionLineMemo.h"
#include "framework/runtime/ElementId.h"
#include "framework/runtime/ElementVuve.h"
#include "framework/runtime/HostEnvironment.h"
#include "framework/geometry/MorPoint.h"
#include "framework/geometry/MorPolygon.h"
#include "framework/geometry/PolyPoint.h"
#include "framework/foundation/HostMemory.h"
#include "standin/sim/CutPlaneMarkers.h"
#include "standin/sim/Elements.h"
#include "standin/sim/Project.h"
#include "standin/sim/Storeys.h"
#include "host/acapi/Database.h"
#include "host/acapi/Element.h"
#include "host/acapi/ElementMemo.h"
#include "host/acapi/Errors.h"
#include "host/acapi/Geometry.h"
#include "host/gs/Types.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <numbers>
#include <string>
#include <utility>
#include <vector>

// The tests of this file share a unity batch with others: their helpers keep to a namespace of their own.
namespace cutplanetest {
namespace {

using morvaine::CutPlaneReference;
using morvaine::Drawing;
using morvaine::Element;
using morvaine::element_id;
using morvaine::ElementVuve;
using morvaine::ElementVuveList;
using morvaine::Guid;
using morvaine::MorPoint;
using morvaine::MorPolygon;

constexpr uint8_t kWall = 1;
constexpr uint8_t kSectionMarker = acapi::kSectionMarkerType;
constexpr uint8_t kElevationMarker = acapi::kElevationMarkerType;

// The marker kind of the tests: a cut-plane reference for the section and elevation markers.
std::unique_ptr<Element> CreateMarker(const API_Element& record, const ElementVuve& link)
{
    if (record.header.typeID != kSectionMarker && record.header.typeID != kElevationMarker)
        return nullptr;
    return std::make_unique<CutPlaneReference>(record, link);
}

// An open path through the points (x, y).
std::unique_ptr<MorPolygon> Path(const std::vector<std::pair<double, double>>& points)
{
    auto path = std::make_unique<MorPolygon>(static_cast<int32_t>(points.size()), 0, false);
    for (const auto& [x, y] : points)
        path->AddVertex(new morvaine::PolyPoint(MorPoint(x, y, 0.0), 0.0, 0), MorPolygon::kAtEnd);
    return path;
}

std::vector<std::pair<double, double>> Points(const MorPolygon* path)
{
    std::vector<std::pair<double, double>> points;
    for (int32_t index = 0; path != nullptr && index < path->GetSize(); ++index)
        points.emplace_back(path->GetVertex(index)->GetX(), path->GetVertex(index)->GetY());
    return points;
}

// A wall on the floor plan, a section that shows it through a section element, a text in the section,
// and the section's marker on the floor plan.
class CutPlanes : public projecttest::ProjectFixture {
protected:
    void SetUp() override
    {
        ProjectFixture::SetUp();
        morvaine::RegisterBuiltInElementCreators();
        projecttest::PolygonElement::Register({kWall, 15});
        morvaine::RegisterElementCreator(element_id(kSectionMarker, 0), &CreateMarker, false);
        morvaine::RegisterElementCreator(element_id(kElevationMarker, 0), &CreateMarker, false);
        wall_ = AddElement(kWall);
        otherWall_ = AddElement(kWall);
        sectionGuid_ = MakeView(acapi::kDatabaseSection, "Section A");
        text_ = AddElement(15, sectionGuid_);
        sim::Element stand = sim::Element::SectionElementFor(kWall, wall_.GetHostGuid());
        stand.database = sectionGuid_.GetHostGuid();
        standing_ = Guid(morvaine::String(host_.Elements().Add(stand)->guid.c_str()));
    }
    void TearDown() override
    {
        morvaine::ReleaseElementCreators();
        ProjectFixture::TearDown();
    }

    morvaine::Plan& Plan() { return *TheProject().GetPlan(); }
    morvaine::Section& TheSection() { return *TheProject().FindSection(sectionGuid_); }

    // A new section marker on the plan that opens the view, along the path, with the elevations.
    Guid PlaceMarker(const Guid& view, std::unique_ptr<MorPolygon> line, uint8_t type = kSectionMarker,
                     double base = 0.5, double top = 4.0)
    {
        CutPlaneReference marker(ElementVuve(element_id(type, 0), &Plan(), 0));
        API_CutPlaneType& record = marker.GetHostRecord().cutPlane;
        record.head.layer = 1;
        record.pen = 3;
        record.baseLevel = base;
        record.topLevel = top;
        record.referredElement = wall_.GetHostGuid();
        record.option = 1;
        record.viewDatabase = view.GetHostGuid();
        marker.SetLine(std::move(line));
        EXPECT_TRUE(Plan().StoreElement(marker, true, true));
        return marker.GetGuid();
    }
    std::unique_ptr<CutPlaneReference> ReadMarker(const Guid& guid)
    {
        std::unique_ptr<Element> element = Plan().GetElement(ElementVuve(guid, &Plan()));
        return std::unique_ptr<CutPlaneReference>(dynamic_cast<CutPlaneReference*>(element.release()));
    }
    // The link of the wall as a walk of the section with the follow flag finds it.
    ElementVuve WallAsSeenInTheSection()
    {
        Drawing::iterator element;
        TheSection().GetElements(element, false, Drawing::Filter(element_id(kWall, 0), false, true, false));
        EXPECT_NE(element, Drawing::iterator());
        return element != Drawing::iterator() ? element->GetVuve() : ElementVuve();
    }

    Guid wall_;
    Guid otherWall_;
    Guid sectionGuid_;
    Guid text_;
    Guid standing_;
};

TEST_F(CutPlanes, TheViewFindsTheMarkerThatOpensIt)
{
    // A marker of another view and an elevation marker of this one come first: neither is the one.
    const Guid otherView = MakeView(acapi::kDatabaseSection, "Section B");
    const Guid lonely = MakeView(acapi::kDatabaseSection, "Section C");
    PlaceMarker(otherView, Path({{0, 0}, {5, 0}}));
    PlaceMarker(sectionGuid_, Path({{0, 1}, {5, 1}}), kElevationMarker);
    const Guid marker = PlaceMarker(sectionGuid_, Path({{0, 2}, {4, 2}, {4, 6}}));

    std::unique_ptr<CutPlaneReference> found = TheSection().FindReference();
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->GetGuid(), marker);
    EXPECT_EQ(found->GetReferencedDatabaseGuid(), sectionGuid_);
    EXPECT_EQ(found->GetReferencedVuve().GetGuid(), wall_);
    EXPECT_EQ(Points(found->GetLine()), (std::vector<std::pair<double, double>>{{0, 2}, {4, 2}, {4, 6}}));

    std::unique_ptr<CutPlaneReference> other = TheProject().FindSection(otherView)->FindReference();
    ASSERT_NE(other, nullptr);
    EXPECT_EQ(other->GetReferencedDatabaseGuid(), otherView);
    EXPECT_EQ(TheProject().FindSection(lonely)->FindReference(), nullptr);
}

TEST_F(CutPlanes, TheViewFindsItsProxyOfAModelElement)
{
    const ElementVuve proxy = TheSection().FindProxy(ElementVuve(wall_, &Plan()));
    EXPECT_EQ(proxy.GetGuid(), wall_);
    EXPECT_EQ(proxy.GetOwnerGuid(), standing_);
    EXPECT_EQ(proxy.GetOwnerID().GetType(), acapi::kSectionElementType);
    EXPECT_EQ(proxy.GetViewDrawing(), &TheSection());
    // A wall the section does not show has no proxy there.
    EXPECT_FALSE(TheSection().FindProxy(ElementVuve(otherWall_, &Plan())).GetGuid().IsValid());
}

TEST_F(CutPlanes, WantedLinksAreEachMatchedOnceByTheElementsOfTheView)
{
    ElementVuveList wanted;
    wanted.push_back(new ElementVuve(wall_, &Plan()));
    wanted.push_back(new ElementVuve(otherWall_, &Plan()));
    wanted.push_back(new ElementVuve(wall_, &Plan()));
    ElementVuveList found;
    EXPECT_EQ(TheSection().FindElements(wanted, found), 2u);
    ASSERT_EQ(found.size(), 2u);
    for (const ElementVuve* link : found) {
        EXPECT_EQ(link->GetGuid(), wall_);
        EXPECT_EQ(link->GetOwnerGuid(), standing_);
    }

    // The text of the section is met as itself.
    ElementVuveList text;
    text.push_back(new ElementVuve(text_, &TheSection()));
    ElementVuveList more;
    EXPECT_EQ(TheSection().FindElements(text, more), 1u);
    ASSERT_EQ(more.size(), 1u);
    EXPECT_EQ(more[0]->GetGuid(), text_);
}

TEST_F(CutPlanes, ALinkFoundInTheViewYieldsTheModelElement)
{
    const ElementVuve seen = WallAsSeenInTheSection();
    ASSERT_EQ(seen.GetViewDrawing(), &TheSection());
    std::unique_ptr<Element> element = TheSection().GetElement(seen);
    ASSERT_NE(element, nullptr);
    EXPECT_EQ(element->GetGuid(), wall_);
    EXPECT_EQ(element->GetElementID().GetType(), kWall);
    EXPECT_EQ(element->GetDrawing(), &Plan());

    // The section's own elements are read as any drawing reads them.
    std::unique_ptr<Element> text = TheSection().GetElement(ElementVuve(text_, &TheSection()));
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->GetGuid(), text_);
}

TEST_F(CutPlanes, LinksAreRetargetedToSectionElementsAndCopiedAsModelElements)
{
    ElementVuve stand(standing_, &TheSection());
    ASSERT_EQ(stand.GetElementID().GetType(), acapi::kSectionElementType);
    const ElementVuve before(stand);
    EXPECT_FALSE(TheSection().RetargetVuve(stand));
    EXPECT_EQ(stand.GetElementID(), before.GetElementID());
    EXPECT_EQ(stand.GetGuid(), before.GetGuid());

    ElementVuve wall(wall_, &Plan());
    EXPECT_TRUE(TheSection().RetargetVuve(wall));
    EXPECT_EQ(wall.GetElementID(), element_id(acapi::kSectionElementType, 0));
    EXPECT_EQ(wall.GetGuid(), wall_);

    // Without an owner the copy is the link itself.
    const ElementVuve plain(otherWall_, &Plan());
    const ElementVuve copy = TheSection().CopyVuveWithType(plain, Drawing::Filter(false, false));
    EXPECT_EQ(copy.GetElementID(), plain.GetElementID());
    EXPECT_EQ(copy.GetGuid(), plain.GetGuid());
    EXPECT_EQ(copy.GetOwnerID(), plain.GetOwnerID());
    EXPECT_EQ(copy.GetHomeKey().GetGuid(), plain.GetHomeKey().GetGuid());
}

TEST_F(CutPlanes, TheMarkerMovesItsLineAndRaisesItsBaseAlone)
{
    const Guid guid = PlaceMarker(sectionGuid_, Path({{0, 2}, {4, 2}, {4, 6}}), kSectionMarker, 0.5, 4.0);
    std::unique_ptr<CutPlaneReference> marker = ReadMarker(guid);
    ASSERT_NE(marker, nullptr);
    const MorPoint reference = marker->GetReferencePoint();
    EXPECT_EQ(reference.GetX(), 0.0);
    EXPECT_EQ(reference.GetY(), 2.0);
    EXPECT_EQ(reference.GetZ(), 0.5);

    marker->SetReferencePoint(MorPoint(1.0, 2.0, 2.5));
    EXPECT_EQ(Points(marker->GetLine()), (std::vector<std::pair<double, double>>{{1, 2}, {5, 2}, {5, 6}}));
    EXPECT_EQ(marker->GetElevation(true), 2.5);
    EXPECT_EQ(marker->GetHostRecord().cutPlane.topLevel, 4.0);
    EXPECT_EQ(marker->GetHeight(), 1.5);

    marker->SetRelativeValue(3.0);
    EXPECT_EQ(marker->GetHeight(), 3.0);

    // Pens of the parts 0 and 1 are the record's; any other part has pen 0.
    EXPECT_EQ(marker->GetPen(1).GetIndex().GetIndex(), 3);
    EXPECT_EQ(marker->GetPen(2).GetIndex().GetIndex(), 0);
    marker->SetPen(morvaine::Pen(morvaine::AttributeVuve(int16_t{7}, morvaine::Pen::kTypeCode, nullptr)), 2);
    EXPECT_EQ(marker->GetHostRecord().cutPlane.pen, 3);

    // Stored, the host keeps the moved line.
    ASSERT_TRUE(Plan().StoreElement(*marker, false, true));
    std::unique_ptr<CutPlaneReference> stored = ReadMarker(guid);
    ASSERT_NE(stored, nullptr);
    EXPECT_EQ(Points(stored->GetLine()), (std::vector<std::pair<double, double>>{{1, 2}, {5, 2}, {5, 6}}));
    EXPECT_EQ(stored->GetHeight(), 3.0);
}

// A marker the host holds with its memo, read back and stored with it without its line ever being asked
// for, reads the line to write it: the change reaches the host and the line stays as it was.
TEST_F(CutPlanes, AMarkerWhoseLineWasNeverAskedForIsStoredWithIt)
{
    const std::vector<API_Coord> line{{0.0, 2.0}, {4.0, 2.0}, {4.0, 6.0}};
    sim::Element made = sim::MakeCutPlaneMarker(kSectionMarker, sectionGuid_.GetHostGuid(), line, 0.5, 4.0);
    const Guid guid(morvaine::String(host_.Elements().Add(std::move(made))->guid.c_str()));
    std::unique_ptr<CutPlaneReference> marker = ReadMarker(guid);
    ASSERT_NE(marker, nullptr);
    ASSERT_TRUE(marker->GetHostRecord().header.hasMemo);
    marker->SetPen(morvaine::Pen(morvaine::AttributeVuve(int16_t{7}, morvaine::Pen::kTypeCode, nullptr)), 1);
    ASSERT_TRUE(Plan().StoreElement(*marker, false, true));
    API_Element record;
    HostElement(guid).GetRecord(record);
    EXPECT_EQ(record.cutPlane.pen, 7);
    std::unique_ptr<CutPlaneReference> stored = ReadMarker(guid);
    ASSERT_NE(stored, nullptr);
    EXPECT_EQ(Points(stored->GetLine()), (std::vector<std::pair<double, double>>{{0, 2}, {4, 2}, {4, 6}}));
}

// A marker's line read while the host refuses its memo once is asked for again: a move waits until the
// line is read, and a store that needs the line fails while the host refuses it, the host's marker as it
// was.
TEST_F(CutPlanes, AMarkersLineTheHostRefusedOnceIsReadAgainAndNeverStoredEmpty)
{
    sim::Element made = sim::MakeCutPlaneMarker(kSectionMarker, sectionGuid_.GetHostGuid(),
                                                {{0.0, 2.0}, {4.0, 2.0}, {4.0, 6.0}}, 0.5, 4.0);
    const Guid guid(morvaine::String(host_.Elements().Add(std::move(made))->guid.c_str()));
    const std::vector<std::pair<double, double>> line{{0, 2}, {4, 2}, {4, 6}};
    const auto refuseOnce = [this] {
        host_.FailCall(sim::Family::Element, acapi::kElementGetMemo, acapi::kErrGeneral);
    };
    std::unique_ptr<CutPlaneReference> marker = ReadMarker(guid);
    ASSERT_NE(marker, nullptr);
    refuseOnce();
    EXPECT_EQ(marker->GetLine(), nullptr);
    EXPECT_EQ(Points(marker->GetLine()), line) << "asked for again";

    marker = ReadMarker(guid);
    refuseOnce();
    marker->SetReferencePoint(MorPoint(1.0, 2.0, 2.5));
    EXPECT_EQ(marker->GetElevation(true), 0.5) << "nothing moves while the line cannot be read";
    marker->SetReferencePoint(MorPoint(1.0, 2.0, 2.5));
    EXPECT_EQ(marker->GetElevation(true), 2.5);
    ASSERT_TRUE(Plan().StoreElement(*marker, false, true));
    const std::vector<std::pair<double, double>> moved{{1, 2}, {5, 2}, {5, 6}};
    EXPECT_EQ(Points(ReadMarker(guid)->GetLine()), moved);

    marker = ReadMarker(guid);
    marker->SetPen(morvaine::Pen(morvaine::AttributeVuve(int16_t{7}, morvaine::Pen::kTypeCode, nullptr)), 1);
    API_Element record;
    HostElement(guid).GetRecord(record);
    const uint32_t pen = record.cutPlane.pen;
    ASSERT_NE(pen, 7u);
    host_.FailCall(sim::Family::Element, acapi::kElementGetMemo, acapi::kErrGeneral, 3);
    EXPECT_FALSE(Plan().StoreElement(*marker, false, true));
    host_.ClearFaults();
    HostElement(guid).GetRecord(record);
    EXPECT_EQ(record.cutPlane.pen, pen);
    EXPECT_EQ(Points(ReadMarker(guid)->GetLine()), moved);
    ASSERT_TRUE(Plan().StoreElement(*marker, false, true));
    HostElement(guid).GetRecord(record);
    EXPECT_EQ(record.cutPlane.pen, 7);
    EXPECT_EQ(Points(ReadMarker(guid)->GetLine()), moved);
}

TEST_F(CutPlanes, TheMarkersElevationIsAboveItsStoreyWhenNotAbsolute)
{
    ASSERT_EQ(host_.Storeys().Set(1, "First Floor", 3.0, 3.0), acapi::kNoError);
    CutPlaneReference marker(ElementVuve(element_id(kSectionMarker, 0), &Plan(), 0));
    marker.GetHostRecord().cutPlane.head.layer = 1;
    marker.SetStorey(*Plan().GetStorey(1), false);
    marker.GetHostRecord().cutPlane.baseLevel = 4.0;
    marker.SetLine(Path({{0, 0}, {1, 0}}));
    ASSERT_TRUE(Plan().StoreElement(marker, true, true));
    std::unique_ptr<CutPlaneReference> read = ReadMarker(marker.GetGuid());
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->GetElevation(false), 1.0);
    read->SetElevation(2.0, false);
    EXPECT_EQ(read->GetElevation(true), 5.0);
}

TEST_F(CutPlanes, TheOptionFlagTurnsTheMarkersDirectionByHalfATurn)
{
    CutPlaneReference marker(ElementVuve(element_id(kSectionMarker, 0), &Plan(), 0));
    marker.SetLine(Path({{0, 0}, {0, 3}}));
    marker.GetHostRecord().cutPlane.option = 1;
    const double set = marker.GetDirection();
    EXPECT_NEAR(set, std::numbers::pi / 2, 1e-12);
    marker.GetHostRecord().cutPlane.option = 0;
    const double clear = marker.GetDirection();
    EXPECT_NEAR(std::fabs(std::remainder(set - clear, 2 * std::numbers::pi)), std::numbers::pi, 1e-12);

    // Without a line the direction is the x axis (turned the other way when the flag is clear).
    CutPlaneReference bare(ElementVuve(element_id(kSectionMarker, 0), nullptr, 0));
    bare.GetHostRecord().cutPlane.option = 1;
    EXPECT_NEAR(bare.GetDirection(), 0.0, 1e-12);
    EXPECT_EQ(bare.GetReferencePoint().GetX(), 0.0);
}

// The marker's section line read from a host memo whose record counts the points.
class SectionLines : public projecttest::ProjectFixture {
protected:
    // Reads a memo of the points into a marker whose record counts `count` of them.
    bool Read(CutPlaneReference& marker, const std::vector<API_Coord>& points, int32_t count)
    {
        marker.GetHostRecord().cutPlane.nSectionCoords = count;
        morvaine::ElementMemoStore store;
        GSHandle* field = store.GetHandleAddress(morvaine::MemoPart::kSectionLine);
        *field = morvaine::AllocateHandle(static_cast<GSSize>(points.size() * sizeof(API_Coord)));
        for (size_t index = 0; index < points.size(); ++index)
            reinterpret_cast<API_Coord*>(**field)[index] = points[index];
        return marker.ReadFrom(store);
    }
};

TEST_F(SectionLines, ALineIsReadOnlyWhenTheMemoHoldsTheTwoOrMorePointsTheRecordCounts)
{
    struct Case {
        const char* name;
        std::vector<API_Coord> points;
        int32_t count;
        bool read;
    };
    const Case cases[] = {
        {"two points", {{0, 0}, {2, 0}}, 2, true},
        {"fewer counted than held", {{0, 0}, {2, 0}, {2, 2}}, 2, true},
        {"one point", {{0, 0}}, 1, false},
        {"more counted than held", {{0, 0}, {2, 0}}, 3, false},
        {"nothing held", {}, 2, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CutPlaneReference marker(ElementVuve(element_id(kSectionMarker, 0), nullptr, 0));
        EXPECT_EQ(Read(marker, c.points, c.count), c.read);
        if (c.read) {
            ASSERT_NE(marker.GetLine(), nullptr);
            EXPECT_EQ(marker.GetLine()->GetSize(), c.count);
            EXPECT_FALSE(marker.GetLine()->IsClosed());
        } else {
            EXPECT_FALSE(marker.IsLoaded());
        }
    }

    // A memo without a section line gives none.
    CutPlaneReference marker(ElementVuve(element_id(kSectionMarker, 0), nullptr, 0));
    morvaine::ElementMemoStore empty;
    EXPECT_FALSE(marker.ReadFrom(empty));
}

TEST_F(SectionLines, TheHostMemoHoldsTheLinesPointsAndNamesOnlyTheSectionLine)
{
    CutPlaneReference marker(ElementVuve(element_id(kSectionMarker, 0), nullptr, 0));
    uint32_t mask = 1;
    EXPECT_EQ(marker.CreateHostMemo(mask), nullptr);
    EXPECT_EQ(mask, 0u);

    marker.SetLine(Path({{0, 0}, {2, 0}, {2, 2}}));
    morvaine::ElementMemoPtr memo = marker.CreateHostMemo(mask);
    ASSERT_NE(memo, nullptr);
    EXPECT_EQ(mask, acapi::kMemoSectionLine);
    ASSERT_NE(memo->sectionLine, nullptr);
    EXPECT_EQ(morvaine::GetHandleSize(memo->sectionLine), static_cast<GSSize>(3 * sizeof(API_Coord)));
    const auto* points = reinterpret_cast<const API_Coord*>(*memo->sectionLine);
    EXPECT_EQ(points[2].x, 2.0);
    EXPECT_EQ(points[2].y, 2.0);
    EXPECT_EQ(memo->coords, nullptr);

    API_Polygon counts{};
    ASSERT_TRUE(marker.GetLineCounts(counts));
    EXPECT_EQ(counts.nCoords, 3);
    EXPECT_EQ(counts.nSubPolys, 1);
    EXPECT_EQ(counts.nArcs, 0);
}

TEST_F(CutPlanes, AMarkerReadsBackAfterTheProjectIsReopened)
{
    const Guid guid = PlaceMarker(sectionGuid_, Path({{0, 2}, {4, 2}, {4, 6}}));
    const std::string path = "C:\\Projects\\Markers.zexproject";
    ASSERT_EQ(host_.Project().Save(path), acapi::kNoError);
    host_.Project().Close();
    morvaine::HostEnvironment::Get().Release();
    ASSERT_EQ(host_.Project().Open(path), acapi::kNoError);

    std::unique_ptr<CutPlaneReference> read = ReadMarker(guid);
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(Points(read->GetLine()), (std::vector<std::pair<double, double>>{{0, 2}, {4, 2}, {4, 6}}));
    EXPECT_EQ(read->GetReferencedDatabaseGuid(), sectionGuid_);
    EXPECT_EQ(read->GetHeight(), 3.5);
    EXPECT_TRUE(read->IsOptionSet());
    EXPECT_EQ(TheSection().FindReference()->GetGuid(), guid);
}

}  // namespace
}  // namespace cutplanetest
