// Elements' 3D models over the stand-in's 3D data: bodies built from the host's components (each edge and
// vertex once, edges linked to their polygons, holes, transformations, failures that leave bodies out),
// the same bodies read from the 3D window's model answering alike, the element's bounds and face area
// from its bodies, and the walks over the 3D window's elements.
#include "framework/project/Element3D.h"

#include "tests/project/ProjectTesting.h"
#include "tests/support/RecordElement.h"
#include "framework/project/Body.h"
#include "framework/project/Drawing.h"
#include "framework/project/Edge.h"
#include "framework/project/Element.h"
#include "framework/project/Face.h"
#include "framework/project/Model.h"
#include "framework/project/ModelProxy.h"
#include "framework/project/Project.h"
#include "framework/project/Section.h"
#include "framework/runtime/Element3DVuve.h"
#include "framework/runtime/ElementVuve.h"
#include "framework/geometry/Cube.h"
#include "framework/geometry/MorPoint.h"
#include "framework/geometry/MorPolygon.h"
#include "framework/geometry/Vector3.h"
#include "standin/sim/Components3D.h"
#include "standin/sim/Databases.h"
#include "standin/sim/Elements.h"
#include "standin/sim/Host.h"
#include "standin/sim/Model3D.h"
#include "host/acapi/Database.h"
#include "host/acapi/Element.h"
#include "host/acapi/Errors.h"
#include "host/acapi/Model3D.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

// The tests of this file share a unity batch with others: their helpers keep to a namespace of their own.
namespace element3dtest {
namespace {

using morvaine::Element3D;
using morvaine::Guid;
using sim::Family;
using testsupport::RecordElement;

// Flattens the box to minimum x, y, z and then maximum x, y, z, so a single vector comparison
// checks all six values and a failure prints them together.
std::vector<double> CornersOf(const morvaine::Cube& box)
{
    return {box.GetMin().GetX(), box.GetMin().GetY(), box.GetMin().GetZ(),
            box.GetMax().GetX(), box.GetMax().GetY(), box.GetMax().GetZ()};
}

// Gives x, y, z in that order as a vector, which EXPECT_EQ compares exactly, without a tolerance.
std::vector<double> PointCoordinates(const morvaine::MorPoint& point)
{
    return {point.GetX(), point.GetY(), point.GetZ()};
}

// A square of side 2 facing up: four vertices, four edges, one polygon.
sim::BodyShape Square()
{
    sim::BodyShape square;
    square.vertices = {{0, 0, 0}, {2, 0, 0}, {2, 2, 0}, {0, 2, 0}};
    // Vertices are numbered from 1 here, so {4, 1} runs from (0, 2, 0) back to (0, 0, 0) and
    // closes the contour.
    square.edges = {{1, 2}, {2, 3}, {3, 4}, {4, 1}};
    square.normals = {{0, 0, 1}};
    sim::BodyShape::Polygon face;
    face.edges = {1, 2, 3, 4};
    // Normals are numbered from 1 as well: this is the single entry (0, 0, 1).
    face.normal = 1;
    square.polygons = {face};
    return square;
}

// Each test puts elements with known body shapes into the simulated host and reads them back,
// either through Built, from the element's own components, or through TheModel, from the 3D
// window.
class ElementBodies : public projecttest::ProjectFixture {
protected:
    // A floor plan element (or one of the database) with the bodies.
    Guid AddWithBodies(const std::vector<sim::BodyShape>& bodies, const Guid& database = Guid())
    {
        // The element has to exist first, because the bodies are attached to it by its guid.
        const Guid guid = AddElement(1, database);
        // A function that returns a value cannot use the ASSERT macros, so a failure here is
        // recorded and the guid is still returned.
        EXPECT_TRUE(host_.Model3D().Components().SetBodies(guid.GetHostGuid(), bodies));
        return guid;
    }
    // A null drawing stands for the floor plan. An element placed in another database needs its
    // own drawing passed in.
    morvaine::ElementVuve LinkOf(const Guid& guid, morvaine::Drawing* drawing = nullptr)
    {
        return morvaine::ElementVuve(guid, drawing != nullptr ? drawing : TheProject().GetPlanDrawing());
    }
    // The element's model built from the host's 3D data of the floor plan.
    Element3D Built(const Guid& guid) { return Element3D(LinkOf(guid), nullptr); }
    // Asks the project on every call and keeps no pointer, so it can still be used after
    // TheProject().Reset().
    morvaine::Model& TheModel() { return *TheProject().GetModel(); }
};

// The cube's six faces with four edges each make 24 references. Twelve stored edges mean that each
// one is shared by two faces and not stored twice.
TEST_F(ElementBodies, ACubeStoresEachEdgeOnceBetweenItsTwoPolygons)
{
    const Element3D model = Built(AddWithBodies({sim::UnitCube()}));
    ASSERT_EQ(model.GetBodyCount(), 1);
    EXPECT_EQ(model.GetVertexCount(0), 8);
    EXPECT_EQ(model.GetEdgeCount(0), 12);
    EXPECT_EQ(model.GetPolygonCount(0), 6);

    // Every edge is referenced by two polygons with opposite signs, and records both, the later first.
    std::map<int32_t, std::vector<int32_t>> references;  // edge index to the signed numbers naming it
    // Collects the signed numbers under their unsigned index, so both uses of an edge end up in
    // one entry whichever polygons name it.
    for (int32_t polygon = 0; polygon < 6; ++polygon) {
        const morvaine::Face face = model.GetPolygon(0, polygon);
        ASSERT_EQ(face.GetEdgeCount(), 4);
        for (int32_t reference = 0; reference < 4; ++reference)
            references[face.GetEdgeIndex(reference, false)].push_back(face.GetEdgeIndex(reference, true));
    }
    ASSERT_EQ(references.size(), 12u);
    for (const auto& [index, numbers] : references) {
        // Stops here on a wrong count, because the next line reads numbers[1].
        ASSERT_EQ(numbers.size(), 2u) << index;
        EXPECT_EQ(numbers[0], -numbers[1]) << index;
        // The signed number is the index plus one, with the sign giving the direction: index 0
        // appears as 1 or -1, since a plain 0 could not carry a sign.
        EXPECT_EQ(std::abs(numbers[0]), index + 1);
        const morvaine::Edge edge = model.GetEdge(0, index);
        // Polygons are linked in ascending order and the later one is held first. The strict
        // comparison also rules out an edge that names the same polygon twice.
        EXPECT_GT(edge.GetPolygonIndex1(), edge.GetPolygonIndex2()) << index;
        EXPECT_NE(edge.GetPolygonIndex2(), morvaine::Edge::kNone) << index;
    }
    // The front (polygon 2) runs along the cube's edges 1, 10, 5 and 9, which the bottom and top reached
    // as edges 4 and 5 and which the front reaches first as 9 and 10.
    struct Case {
        int32_t reference;
        int32_t isSigned;
        int32_t unsignedIndex;
    };
    const morvaine::Face front = model.GetPolygon(0, 2);
    // The signed and unsigned forms must agree for both directions: 9 gives index 8, and -5 gives
    // index 4 because the sign is dropped before one is subtracted.
    for (const Case& expected : {Case{0, 4, 3}, Case{1, 9, 8}, Case{2, -5, 4}, Case{3, -10, 9}}) {
        SCOPED_TRACE(expected.reference);
        EXPECT_EQ(front.GetEdgeIndex(expected.reference, true), expected.isSigned);
        EXPECT_EQ(front.GetEdgeIndex(expected.reference, false), expected.unsignedIndex);
    }
    // The edge the front shares with the right side (polygon 4).
    const morvaine::Edge shared = model.GetEdge(0, 8);
    // Index 8 is the edge the front names as 9. Polygon 4 reached it after polygon 2, so 4 comes
    // first.
    EXPECT_EQ(shared.GetPolygonIndex1(), 4);
    EXPECT_EQ(shared.GetPolygonIndex2(), 2);
    EXPECT_EQ(PointCoordinates(model.GetLine(0, shared).GetStart()), (std::vector<double>{1, 0, 0}));
    EXPECT_EQ(PointCoordinates(model.GetLine(0, shared).GetEnd()), (std::vector<double>{1, 0, 1}));

    // The bottom names the up vector reversed.
    EXPECT_EQ(PointCoordinates(model.GetPolygon(0, 0).GetNormal().GetPoint()), (std::vector<double>{0, 0, -1}));
    std::unique_ptr<morvaine::Cube> bounds = model.GetBounds();
    ASSERT_NE(bounds, nullptr);
    EXPECT_EQ(CornersOf(*bounds), (std::vector<double>{0, 0, 0, 1, 1, 1}));

    // The message is compared as well as the type, which EXPECT_THROW cannot do. The cube's
    // vertices are 0 to 7, so 8 is the first index out of range.
    try {
        model.GetVertex(0, 8);
        ADD_FAILURE() << "no vertex 8";
    } catch (const std::out_of_range& error) {
        EXPECT_STREQ(error.what(), "invalid vector<T> subscript");
    }
    // Body and reference indexes count from 0, so 1 is just past the only body and, on the next
    // line, 4 is just past the face's four references.
    EXPECT_THROW(model.GetBody(1), std::out_of_range);
    EXPECT_THROW(model.GetPolygon(0, 0).GetEdgeIndex(4, true), std::out_of_range);
}

TEST_F(ElementBodies, AHoleFollowsAContourBreak)
{
    const Element3D model = Built(AddWithBodies({sim::PlateWithHole()}));
    const morvaine::Body plate = model.GetBody(0);
    const morvaine::Face face = plate.GetPolygon(0);
    // Four outer edges, one break and four hole edges make nine: the break takes up a reference of
    // its own, so a caller walking the references must expect it.
    ASSERT_EQ(face.GetEdgeCount(), 9);
    // The break has the same value in both forms, so the rule of index plus one does not apply to
    // it.
    EXPECT_EQ(face.GetEdgeIndex(4, true), morvaine::Face::kContourBreak);
    EXPECT_EQ(face.GetEdgeIndex(4, false), morvaine::Face::kContourBreak);
    // Asking for the edge at the break gives an empty edge and does not throw.
    EXPECT_TRUE(plate.GetPolygonEdge(0, 4).IsEmpty());
    EXPECT_EQ(plate.GetPolygonEdge(0, 5).GetVertexIndex1(), 4) << "the hole runs from its fifth vertex reached";
    EXPECT_EQ(model.GetEdge(0, 0).GetPolygonIndex2(), morvaine::Edge::kNone) << "an edge of one polygon";

    morvaine::MorPolygon outline;
    plate.GetPolygonOutline(0, outline);
    // The break divides the contours and is not counted as a corner, so the outline has four
    // points and the hole has four of its own.
    ASSERT_EQ(outline.GetSize(), 4);
    ASSERT_EQ(outline.GetHoleCount(), 1);
    EXPECT_EQ(outline.GetHole(0)->GetSize(), 4);
    EXPECT_DOUBLE_EQ(outline.GetArea(true, false), 12.0);
}

TEST_F(ElementBodies, BodiesAreInModelCoordinatesAndCountedTogether)
{
    sim::BodyShape moved = sim::UnitCube();
    // Entries 3 and 11 move the body along x and z: the cube then spans x 10 to 11 and z -1 to 0,
    // while its y stays 0 to 1.
    moved.transformation.tmx[3] = 10.0;
    moved.transformation.tmx[11] = -1.0;
    const Element3D model = Built(AddWithBodies({moved, Square()}));
    ASSERT_EQ(model.GetBodyCount(), 2);
    // The totals add the cube and the square: 8 + 4 vertices, 12 + 4 edges and 6 + 1 polygons.
    EXPECT_EQ(model.GetVertexCount(Element3D::kAllBodies), 12);
    EXPECT_EQ(model.GetEdgeCount(Element3D::kAllBodies), 16);
    EXPECT_EQ(model.GetPolygonCount(Element3D::kAllBodies), 7);
    EXPECT_EQ(PointCoordinates(model.GetVertex(0, 1)), (std::vector<double>{10, 0, -1}));
    std::unique_ptr<morvaine::Cube> bounds = model.GetBounds();
    ASSERT_NE(bounds, nullptr);
    // The box joins both bodies: x from the square's 0 to the cube's 11, y up to the square's 2,
    // and z from the cube's -1 to 0.
    EXPECT_EQ(CornersOf(*bounds), (std::vector<double>{0, 0, -1, 11, 2, 0}));
}

TEST_F(ElementBodies, WhatTheHostDoesNotGiveIsLeftOut)
{
    // Without bodies: empty, without bounds, every count 0.
    const Element3D bare = Built(AddElement(1));
    EXPECT_TRUE(bare.IsEmpty());
    EXPECT_EQ(bare.GetBounds(), nullptr);
    EXPECT_EQ(bare.GetVertexCount(Element3D::kAllBodies), 0);
    EXPECT_EQ(bare.GetPolygonCount(Element3D::kAllBodies), 0);

    const Guid guid = AddWithBodies({sim::UnitCube(), sim::PlateWithHole()});
    // An armed failure is used up by one call, so this build comes out empty and a later build of
    // the same element can succeed.
    host_.FailCall(Family::Element, acapi::kGet3DInfo, acapi::kErrGeneral);
    EXPECT_TRUE(Built(guid).IsEmpty());
    // The cube's body component fails: the cube is left out, the plate stays.
    host_.FailCall(Family::Element, acapi::kGet3DComponent, acapi::kErrGeneral);
    const Element3D plateOnly = Built(guid);
    // The remaining body moves up to index 0. Its single polygon shows that it is the plate, as
    // the cube would have six.
    ASSERT_EQ(plateOnly.GetBodyCount(), 1);
    EXPECT_EQ(plateOnly.GetPolygonCount(0), 1);
}

TEST_F(ElementBodies, AnElementTakesItsBoundsAndFaceAreaFromItsBodies)
{
    const Guid section = MakeView(acapi::kDatabaseSection, "A");
    const Guid cubeGuid = AddWithBodies({sim::UnitCube()}, section);
    // The host's box is made larger than the cube on purpose, so the bounds checked below show
    // which source they came from.
    HostElement(cubeGuid).box = API_Box3D{-5, -5, -5, 5, 5, 5};
    morvaine::Drawing* drawing = TheProject().FindSection(section);
    ASSERT_NE(drawing, nullptr);

    RecordElement cube(LinkOf(cubeGuid, drawing));
    std::shared_ptr<Element3D> model = cube.GetElement3D();
    ASSERT_NE(model, nullptr) << "the section is made current before its bodies are read";
    EXPECT_EQ(model->GetPolygonCount(0), 6);
    // Reading the model leaves the section current; the view is not switched back afterwards.
    EXPECT_EQ(host_.Databases().GetCurrent().guid, section.GetHostGuid());
    std::unique_ptr<morvaine::Cube> bounds = cube.GetBounds();
    ASSERT_NE(bounds, nullptr);
    EXPECT_EQ(CornersOf(*bounds), (std::vector<double>{0, 0, 0, 1, 1, 1})) << "not the host's box";
    // Six unit faces of area 1 each add up to 6.
    EXPECT_DOUBLE_EQ(cube.GetQuantity17(), 6.0);

    RecordElement plate(LinkOf(AddWithBodies({sim::PlateWithHole()})));
    EXPECT_DOUBLE_EQ(plate.GetQuantity17(), 12.0) << "the hole is not counted";

    // Without bodies: no model, and the host's bounds calculation.
    const Guid bareGuid = AddElement(1);
    HostElement(bareGuid).box = API_Box3D{1, 2, 3, 4, 5, 6};
    RecordElement bare(LinkOf(bareGuid));
    // An element without bodies gives a null pointer here, whereas an Element3D built directly
    // from its link exists and is empty. Callers of GetElement3D must check for null.
    EXPECT_EQ(bare.GetElement3D(), nullptr);
    EXPECT_EQ(bare.GetQuantity17(), 0.0);
    bounds = bare.GetBounds();
    ASSERT_NE(bounds, nullptr);
    EXPECT_EQ(bounds->GetMin().GetX(), 1.0);
}

// The same element is read by two routes and compared index by index, so the numbering, the
// directions and the polygon links must match as well as the geometry.
TEST_F(ElementBodies, TheWindowsModelAnswersAsTheOwnData)
{
    const Guid guid = AddWithBodies({sim::UnitCube(), sim::PlateWithHole()});
    const Element3D own = Built(guid);
    std::unique_ptr<Element3D> shown = TheModel().GetElement3D(0);
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->GetVuve().GetGuid(), guid);
    // The count checks are ASSERTs because the loops take their limits from one side and use the
    // same indexes on the other.
    ASSERT_EQ(shown->GetBodyCount(), own.GetBodyCount());
    for (int32_t body = 0; body < own.GetBodyCount(); ++body) {
        constexpr int32_t kWhole = morvaine::Body::kWholeBody;
        const morvaine::Body mine = own.GetBody(body);
        const morvaine::Body host = shown->GetBody(body);
        ASSERT_EQ(host.GetVertexCount(kWhole), mine.GetVertexCount(kWhole));
        ASSERT_EQ(host.GetEdgeCount(kWhole), mine.GetEdgeCount(kWhole));
        ASSERT_EQ(host.GetPolygonCount(), mine.GetPolygonCount());
        EXPECT_EQ(host.GetFlags(), mine.GetFlags());
        for (int32_t vertex = 0; vertex < mine.GetVertexCount(kWhole); ++vertex)
            EXPECT_EQ(PointCoordinates(host.GetVertex(vertex)), PointCoordinates(mine.GetVertex(vertex)));
        for (int32_t index = 0; index < mine.GetEdgeCount(kWhole); ++index) {
            SCOPED_TRACE("edge " + std::to_string(index));
            const morvaine::Edge a = host.GetEdge(index), b = mine.GetEdge(index);
            // The vertices are compared in order, so an edge stored the other way round fails even
            // though it joins the same two points.
            EXPECT_EQ(a.GetVertexIndex1(), b.GetVertexIndex1());
            EXPECT_EQ(a.GetVertexIndex2(), b.GetVertexIndex2());
            EXPECT_EQ(a.GetPolygonIndex1(), b.GetPolygonIndex1());
            EXPECT_EQ(a.GetPolygonIndex2(), b.GetPolygonIndex2());
        }
        for (int32_t polygon = 0; polygon < mine.GetPolygonCount(); ++polygon) {
            const morvaine::Face a = host.GetPolygon(polygon), b = mine.GetPolygon(polygon);
            EXPECT_EQ(PointCoordinates(a.GetNormal().GetPoint()), PointCoordinates(b.GetNormal().GetPoint()));
            ASSERT_EQ(a.GetEdgeCount(), b.GetEdgeCount());
            // For the plate this loop also passes over the contour break, so both sides must put
            // it at the same reference.
            for (int32_t reference = 0; reference < b.GetEdgeCount(); ++reference) {
                SCOPED_TRACE("polygon " + std::to_string(polygon) + " reference " + std::to_string(reference));
                EXPECT_EQ(a.GetEdgeIndex(reference, true), b.GetEdgeIndex(reference, true));
                EXPECT_EQ(a.GetEdgeIndex(reference, false), b.GetEdgeIndex(reference, false));
            }
        }
    }
    // The result is not null even past the end, unlike GetNextElement, which returns null there.
    // Only element 0 exists, so index 1 is already outside.
    EXPECT_EQ(TheModel().GetElement3D(1)->GetBodyCount(), 0) << "past the model's elements: the empty element";
}

TEST_F(ElementBodies, TheWindowsElementsAreWalkedBothWays)
{
    const morvaine::Drawing::Filter filter(false, false);
    // An empty model: both walks are at their end at once.
    EXPECT_TRUE(TheModel().BeginElements3D(filter).IsEnd());
    EXPECT_TRUE(TheModel().RBeginElements3D(filter).IsEnd());

    const Guid first = AddWithBodies({sim::UnitCube()});
    const Guid second = AddWithBodies({Square()});
    // The model was already asked for while it was empty, so the project is reset after both
    // elements are added and before the walks start.
    TheProject().Reset();

    std::vector<Guid> forward;
    for (morvaine::Element3DIterator walk = TheModel().BeginElements3D(filter); !walk.IsEnd(); ++walk) {
        // Each element reached links back to the proxy of the model being walked.
        EXPECT_EQ(walk->GetVuve().GetModel(), TheModel().GetModelProxy());
        forward.push_back(walk->GetVuve().GetGuid());
    }
    EXPECT_EQ(forward, (std::vector<Guid>{first, second}));
    std::vector<int32_t> backward;
    for (morvaine::Element3DReverseIterator walk = TheModel().RBeginElements3D(filter); !walk.IsEnd(); ++walk)
        backward.push_back(walk->GetPolygonCount(0));
    // The square has one polygon and the cube six, so 1 before 6 shows that the second element
    // came first.
    EXPECT_EQ(backward, (std::vector<int32_t>{1, 6}));

    // From the last element forward and from element 0 backward, the walk ends.
    const morvaine::ModelProxy* proxy = TheModel().GetModelProxy();
    // The flag picks the direction: true steps to the following index and false to the preceding
    // one. Index 1 is the last of the two elements, so nothing follows it.
    EXPECT_EQ(proxy->GetNextElement(morvaine::Element3DVuve(1, proxy), true), nullptr);
    EXPECT_EQ(proxy->GetNextElement(morvaine::Element3DVuve(0, proxy), false), nullptr);
    std::unique_ptr<Element3D> next = proxy->GetNextElement(morvaine::Element3DVuve(0, proxy), true);
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(next->GetVuve().GetGuid(), second);
}

}  // namespace
}  // namespace element3dtest
