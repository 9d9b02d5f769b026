// The simulated host's 3D data of the view databases: the element's run of bodies in the current
// database, the components read within the body read last, and the bodies the 3D window's model shows.
#include "standin/sim/Components3D.h"

#include "tests/support/HostFixture.h"
#include "standin/libs/Modeler.h"
#include "standin/sim/Databases.h"
#include "standin/sim/Elements.h"
#include "standin/sim/Model3D.h"
#include "host/acapi/Database.h"
#include "host/acapi/Element.h"
#include "host/acapi/Errors.h"
#include "host/acapi/Model3D.h"
#include "host/gs/Guid.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <vector>

namespace {

// The tests put bodies in through Data() and read them back through the API calls. The host
// remembers which database is current and which body was read last, so the order of calls in a
// test decides what a read returns.
class Host3DData : public testsupport::HostFixture {
protected:
    // An element of the database (the floor plan for the null Guid), without a box.
    GS::Guid AddBodyElement(const GS::Guid& database = GS::Guid())
    {
        sim::Element element;
        element.type = 1;
        element.database = database;
        sim::Element* added = host_.Elements().Add(element);
        EXPECT_NE(added, nullptr);
        // The host's element keeps its Guid as text, while the API calls take a GS::Guid, so it is
        // converted here.
        GS::Guid guid;
        guid.ConvertFromString(added->guid.c_str());
        return guid;
    }
    GSErrCode Info(const GS::Guid& element, API_ElemInfo3D& info)
    {
        API_Elem_Head head{};
        head.guid = element;
        // Clearing the result first keeps numbers from an earlier call from passing as this call's
        // answer.
        info = API_ElemInfo3D{};
        return ACAPI_Element_Get3DInfo(head, &info);
    }
    // Only a type and an index go in. A part's body is not named, because the host uses the one
    // read last.
    GSErrCode Read(int32_t type, int32_t index, API_Component3D& component)
    {
        component = API_Component3D{};
        component.header.typeID = type;
        component.header.index = index;
        return ACAPI_3D_GetComponent(&component);
    }
    sim::Components3D& Data() { return host_.Model3D().Components(); }
};

TEST_F(Host3DData, AnElementsBodiesAreARunOfTheCurrentDatabasesBodies)
{
    const GS::Guid first = AddBodyElement();
    const GS::Guid second = AddBodyElement();
    const GS::Guid bare = AddBodyElement();
    // Making the section does not switch to it: the floor plan stays current until MakeCurrent
    // below.
    sim::Database* section = host_.Databases().Make(acapi::kDatabaseSection, "A");
    ASSERT_NE(section, nullptr);
    const GS::Guid cut = AddBodyElement(section->guid);
    // Within a database the runs follow one another: the first element's two bodies become 1 and
    // 2, so the second element's only body is 3.
    ASSERT_TRUE(Data().SetBodies(first, {sim::UnitCube(), sim::PlateWithHole()}));
    ASSERT_TRUE(Data().SetBodies(second, {sim::UnitCube()}));
    ASSERT_TRUE(Data().SetBodies(cut, {sim::PlateWithHole()}));

    API_ElemInfo3D info;
    ASSERT_EQ(Info(first, info), acapi::kNoError);
    EXPECT_EQ(info.fbody, 1);
    EXPECT_EQ(info.lbody, 2);
    ASSERT_EQ(Info(second, info), acapi::kNoError);
    EXPECT_EQ(info.fbody, 3);
    EXPECT_EQ(info.lbody, 3);
    EXPECT_EQ(Info(bare, info), acapi::kErrBadParameter) << "no bodies";
    EXPECT_EQ(Info(GS::Guid(), info), acapi::kErrBadParameter) << "no such element";
    EXPECT_EQ(Info(cut, info), acapi::kErrBadParameter) << "the section is not current";

    // The section's data number their own bodies from 1, and a body's parts within it.
    host_.Databases().MakeCurrent(*section);
    ASSERT_EQ(Info(cut, info), acapi::kNoError);
    EXPECT_EQ(info.fbody, 1);
    EXPECT_EQ(Info(first, info), acapi::kErrBadParameter) << "the floor plan is not current";
    API_Component3D component;
    ASSERT_EQ(Read(acapi::kComponent3DBody, 1, component), acapi::kNoError);
    // The plate is a single flat polygon: four vertices for its outline and four for its hole.
    EXPECT_EQ(component.body.nPgon, 1);
    EXPECT_EQ(component.body.nVert, 8);
    // Index 2 would exist on the floor plan but is past the end of the section's bodies.
    EXPECT_EQ(Read(acapi::kComponent3DBody, 2, component), acapi::kErrBadParameter);

    API_Elem_Head head{};
    EXPECT_EQ(ACAPI_Element_Get3DInfo(head, nullptr), acapi::kErrBadParameter);
    EXPECT_FALSE(Data().SetBodies(GS::Guid(), {sim::UnitCube()})) << "no such element";
    sim::BodyShape broken = sim::UnitCube();
    // Vertices are numbered from 1 and the cube has 8, so 9 is the first number out of range.
    broken.edges[0].vertex2 = 9;
    EXPECT_FALSE(Data().SetBodies(bare, {broken})) << "an edge to a vertex the body lacks";
}

TEST_F(Host3DData, PartsAreReadWithinTheBodyReadLast)
{
    const GS::Guid element = AddBodyElement();
    sim::BodyShape moved = sim::UnitCube();
    moved.transformation.tmx[3] = 10.0;  // 10 along x
    // The plate is body 1 and the moved cube body 2. Reading 2 first and then 1 shows that the
    // parts follow the last body read, not the highest or the first.
    ASSERT_TRUE(Data().SetBodies(element, {sim::PlateWithHole(), moved}));

    API_Component3D component;
    EXPECT_EQ(Read(acapi::kComponent3DPolygon, 1, component), acapi::kErrBadParameter) << "no body read yet";

    ASSERT_EQ(Read(acapi::kComponent3DBody, 2, component), acapi::kNoError);
    EXPECT_EQ(component.header.index, 2);
    // The box holds the low corner, then the high one. The cube spans 0 to 1, so the shift of 10
    // makes its x range 10 to 11.
    EXPECT_EQ((std::vector<float>(component.body.box, component.body.box + 6)),
              (std::vector<float>{10, 0, 0, 11, 1, 1}))
        << "the box is in model coordinates";
    ASSERT_EQ(Read(acapi::kComponent3DVertex, 2, component), acapi::kNoError);
    EXPECT_EQ(component.vert.x, 1.0) << "a vertex in the body's own coordinates";
    ASSERT_EQ(Read(acapi::kComponent3DPolygon, 1, component), acapi::kNoError);
    // A polygon owns a range of polygon-edge entries, both ends included; the four sides of the
    // cube's bottom are entries 1 to 4.
    EXPECT_EQ(component.pgon.fpedg, 1);
    EXPECT_EQ(component.pgon.lpedg, 4);
    // The minus sign turns the vector round: vector 1 points up with z = 1, so the bottom face
    // looks down.
    EXPECT_EQ(component.pgon.ivect, -1);
    ASSERT_EQ(Read(acapi::kComponent3DVector, 1, component), acapi::kNoError);
    EXPECT_EQ(component.vect.z, 1.0);
    ASSERT_EQ(Read(acapi::kComponent3DPolygonEdge, 1, component), acapi::kNoError);
    // A negative entry means the polygon runs along the edge from its second vertex to its first,
    // here edge 4.
    EXPECT_EQ(component.pedg.pedg, -4);
    EXPECT_EQ(Read(acapi::kComponent3DEdge, 13, component), acapi::kErrBadParameter) << "the cube has 12 edges";

    // Reading another body moves the context, so the same polygon index 1 now means the plate's
    // polygon.
    ASSERT_EQ(Read(acapi::kComponent3DBody, 1, component), acapi::kNoError);
    ASSERT_EQ(Read(acapi::kComponent3DPolygon, 1, component), acapi::kNoError);
    // Four outline sides, one break and four hole sides make 4 + 1 + 4 = 9 entries, so the break
    // is entry 5 and holds 0.
    EXPECT_EQ(component.pgon.lpedg, 9) << "the plate's outline, a break and its hole";
    ASSERT_EQ(Read(acapi::kComponent3DPolygonEdge, 5, component), acapi::kNoError);
    EXPECT_EQ(component.pedg.pedg, 0);
    // Edge 9 exists in the cube, so this read would succeed if the cube were still the body in
    // use.
    EXPECT_EQ(Read(acapi::kComponent3DEdge, 9, component), acapi::kErrBadParameter) << "the plate has 8 edges";
}

TEST_F(Host3DData, TheModelShowsTheFloorPlansBodiesAsItsPolygonsReachTheirParts)
{
    const GS::Guid element = AddBodyElement();
    ASSERT_TRUE(Data().SetBodies(element, {sim::UnitCube(), sim::PlateWithHole()}));
    // The element was added without a box, so this one can only come from SetBodies.
    ASSERT_TRUE(host_.Elements().Find(element)->box) << "an element with bodies takes up space";

    // The data take two steps: BuildModel collects what the 3D window shows, and MakeModel turns
    // that into the ModelerAPI objects read below.
    const ModelerAPI::Model model = standin::MakeModel(host_.Model3D().BuildModel());
    ASSERT_EQ(model.GetElementCount(), 1);
    ModelerAPI::Element shown;
    model.GetElement(1, &shown);
    ASSERT_EQ(shown.GetBodyNum(), 2);
    ModelerAPI::Body cube;
    shown.GetBody(1, &cube);
    ASSERT_EQ(cube.GetVertexNum(), 8);
    ASSERT_EQ(cube.GetEdgeNum(), 12);
    ASSERT_EQ(cube.GetPolygonCount(), 6);
    EXPECT_TRUE(cube.IsSolidBody());

    // The bottom runs along the cube's edges 4, 3, 2 and 1 backwards: they become the model's 1 to 4.
    ModelerAPI::Polygon bottom;
    cube.GetPolygon(1, &bottom);
    // Model edges are numbered in the order the polygons reach them. The bottom's entries are -4,
    // -3, -2 and -1, so edge 4 becomes 1, edge 3 becomes 2 and so on, while the signs stay.
    EXPECT_EQ((std::vector<int32_t>{bottom.GetEdgeIndex(1), bottom.GetEdgeIndex(2), bottom.GetEdgeIndex(3),
                                    bottom.GetEdgeIndex(4)}),
              (std::vector<int32_t>{-1, -2, -3, -4}));
    const ModelerAPI::Vector down = cube.GetVector(bottom.GetNormalVectorIndex());
    EXPECT_EQ(down.z, -1.0) << "a reversed normal becomes a vector of its own";
    ModelerAPI::Edge first;
    cube.GetEdge(1, &first);
    // Renumbering doesn't turn an edge round: it still starts at its own first vertex, and only
    // the sign in the polygon tells of the backward run.
    const ModelerAPI::Vertex from = cube.GetVertex(first.GetVertexIndex1());
    EXPECT_EQ((std::vector<double>{from.x, from.y, from.z}), (std::vector<double>{0, 1, 0}))
        << "the cube's edge 4 runs from its vertex 4";

    // Every edge lies between two polygons, the later first; front (3) and right (5) share one.
    bool sharedFound = false;
    for (int32_t index = 1; index <= cube.GetEdgeNum(); ++index) {
        ModelerAPI::Edge edge;
        cube.GetEdge(index, &edge);
        EXPECT_GT(edge.GetPolygonIndex1(), edge.GetPolygonIndex2()) << index;
        // Polygon numbers start at 1, so a 0 here would mean an open edge with a polygon on one
        // side only.
        EXPECT_GE(edge.GetPolygonIndex2(), 1) << index;
        // The order check above would pass for any two distinct polygons; finding the pair 5 and 3
        // ties the numbers to real neighbours.
        sharedFound = sharedFound || (edge.GetPolygonIndex1() == 5 && edge.GetPolygonIndex2() == 3);
    }
    EXPECT_TRUE(sharedFound);

    ModelerAPI::Body plate;
    shown.GetBody(2, &plate);
    ModelerAPI::Polygon holed;
    plate.GetPolygon(1, &holed);
    // The count covers every entry, the break included, so code that walks a polygon's edges must
    // expect a 0 among them.
    ASSERT_EQ(holed.GetEdgeNum(), 9);
    EXPECT_EQ(holed.GetEdgeIndex(5), 0) << "the break between outline and hole";
    EXPECT_TRUE(holed.IsComplex());
    ModelerAPI::Edge outer;
    plate.GetEdge(1, &outer);
    // The plate has no second polygon to share its edges, so the other side holds 0, which is no
    // polygon's number.
    EXPECT_EQ(outer.GetPolygonIndex2(), 0) << "an edge of one polygon only";
}

}  // namespace
