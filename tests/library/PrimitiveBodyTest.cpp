// The body primitive: an element's bodies written as GDL body statements, the same text whether the
// bodies were built from the host's 3D data or read from the 3D window's model.
#include "framework/library/PrimitiveBody.h"

#include "tests/library/GDLTesting.h"
#include "tests/library/LibraryTesting.h"
#include "framework/library/AttributeParameterMap.h"
#include "framework/project/Element3D.h"
#include "framework/project/Model.h"
#include "framework/project/Project.h"
#include "framework/runtime/ElementVuve.h"
#include "framework/runtime/HostEnvironment.h"
#include "framework/geometry/Cube.h"
#include "framework/geometry/MorPoint.h"
#include "framework/foundation/DataBufferOut.h"
#include "framework/foundation/Guid.h"
#include "framework/foundation/String.h"
#include "standin/libs/Modeler.h"
#include "standin/sim/Attributes.h"
#include "standin/sim/Components3D.h"
#include "standin/sim/Elements.h"
#include "standin/sim/Host.h"
#include "standin/sim/Model3D.h"
#include "host/acapi/Attributes.h"
#include "host/gs/Guid.h"
#include "host/gs/UniString.h"

#include <gtest/gtest.h>

#include <iterator>
#include <memory>
#include <string>
#include <vector>

namespace {

using librarytest::Written;
using morvaine::Element3D;
using morvaine::MorPoint;
using morvaine::PrimitiveBody;

// The unit cube as its polygons reach its parts: the bottom (its edges backwards) first, then the top,
// front, back, right and left. Each edge lies between the later polygon and the earlier one.
const char* const kUnitCubeText =
    "vert 0, 1, 0\n"
    "vert 0, 0, 0\n"
    "vert 1, 1, 0\n"
    "vert 1, 0, 0\n"
    "vert 0, 0, 1\n"
    "vert 1, 0, 1\n"
    "vert 1, 1, 1\n"
    "vert 0, 1, 1\n"
    "edge 1, 2, 6, 1, 262144\n"
    "edge 3, 1, 4, 1, 262144\n"
    "edge 4, 3, 5, 1, 262144\n"
    "edge 2, 4, 3, 1, 262144\n"
    "edge 5, 6, 3, 2, 262144\n"
    "edge 6, 7, 5, 2, 262144\n"
    "edge 7, 8, 4, 2, 262144\n"
    "edge 8, 5, 6, 2, 262144\n"
    "edge 4, 6, 5, 3, 262144\n"
    "edge 2, 5, 6, 3, 262144\n"
    "edge 1, 8, 6, 4, 262144\n"
    "edge 3, 7, 5, 4, 262144\n"
    "vect 0, 0, -1\n"
    "vect 0, -1, 0\n"
    "vect 1, 0, 0\n"
    "pgon 4, 1, 262210, \n\t\t-1, -2, -3, -4\n"
    "pgon 4, -1, 262210, \n\t\t5, 6, 7, 8\n"
    "pgon 4, 2, 262210, \n\t\t4, 9, -5, -10\n"
    "pgon 4, -2, 262210, \n\t\t2, 11, -7, -12\n"
    "pgon 4, 3, 262210, \n\t\t3, 12, -6, -9\n"
    "pgon 4, -3, 262210, \n\t\t1, 10, -8, -11\n"
    "body 262177\n";

class BodyPrimitive : public librarytest::LibraryFixture {
protected:
    morvaine::Project& TheProject()
    {
        return dynamic_cast<morvaine::Project&>(morvaine::HostEnvironment::Get().GetProject());
    }
    // A floor plan element with the bodies.
    morvaine::Guid AddWithBodies(const std::vector<sim::BodyShape>& bodies)
    {
        sim::Element element;
        element.type = 1;
        sim::Element* added = host_.Elements().Add(element);
        EXPECT_NE(added, nullptr);
        GS::Guid guid;
        guid.ConvertFromString(added->guid.c_str());
        EXPECT_TRUE(host_.Model3D().Components().SetBodies(guid, bodies));
        return morvaine::Guid(guid);
    }
    std::shared_ptr<Element3D> Built(const morvaine::Guid& guid)
    {
        return std::make_shared<Element3D>(morvaine::ElementVuve(guid, TheProject().GetPlanDrawing()), nullptr);
    }
    static std::string Write3D(const PrimitiveBody& body, morvaine::AttributeParameterMap* map = nullptr,
                               const MorPoint& offset = MorPoint())
    {
        return Written([&](morvaine::DataBufferOut& out) { EXPECT_TRUE(body.Write3D(out, map, offset, 0)); });
    }
};

TEST_F(BodyPrimitive, ACubeWritesTheSameBodyFromEitherSource)
{
    const morvaine::Guid guid = AddWithBodies({sim::UnitCube()});
    const PrimitiveBody own(Built(guid));
    EXPECT_EQ(Write3D(own), kUnitCubeText);
    // The 3D window's model, whose polygons name their edges in the host's way.
    const PrimitiveBody shown(std::shared_ptr<Element3D>(TheProject().GetModel()->GetElement3D(0)));
    EXPECT_EQ(Write3D(shown), kUnitCubeText);

    // Nothing in 2D, and nothing in 3D with the flag off.
    EXPECT_EQ(Written([&](morvaine::DataBufferOut& out) { EXPECT_TRUE(own.Write2D(out, nullptr, MorPoint(), 0)); }),
              "");
    const PrimitiveBody off(own.GetElement3D(), false, false);
    EXPECT_EQ(Write3D(off), "");

    std::unique_ptr<morvaine::Cube> bounds = own.GetBounds();
    ASSERT_NE(bounds, nullptr);
    EXPECT_EQ(bounds->GetMax().GetZ(), 1.0);
}

TEST_F(BodyPrimitive, TheMapGetsTheEdgePenOnceAndTheOffsetMovesTheVertices)
{
    const PrimitiveBody cube(Built(AddWithBodies({sim::UnitCube()})));
    morvaine::AttributeParameterMap map(nullptr);
    const std::string text = Write3D(cube, &map, MorPoint(10, 0, 0));
    // Every edge has pen 1: one pen statement before the first edge; the surface of index 0 is none.
    const size_t pen = text.find("pen 1\nedge 1, 2, 6, 1, 262144\n");
    ASSERT_NE(pen, std::string::npos) << text;
    EXPECT_EQ(text.find("pen ", pen + 1), std::string::npos);
    EXPECT_EQ(text.find("material "), std::string::npos);
    EXPECT_EQ(text.substr(0, 13), "vert 10, 1, 0");
}

// A surface is written by its name from either source: the element's own 3D data name the project's
// surface by its index, the 3D window's model its own material, whose index is 0. Two faces of
// different materials each get theirs.
TEST_F(BodyPrimitive, SurfacesAreWrittenByNameFromEitherSource)
{
    const std::vector<std::string> names = {"Oak", "Glass"};
    std::vector<ModelerAPI::MaterialData> materials;
    for (size_t i = 0; i < names.size(); ++i) {
        API_Attribute surface = sim::Attributes::MakeRecord(acapi::kAttrSurface, names[i]);
        surface.header.index = static_cast<int16_t>(i + 1);
        host_.Attributes().Put(surface);
        ModelerAPI::MaterialData material;
        material.name = GS::UniString(names[i].c_str());
        materials.push_back(material);
    }
    host_.Model3D().SetMaterials(materials);
    struct Case {
        const char* name;
        int16_t secondFace;
        const char* statements;
    };
    const Case cases[] = {
        {"one surface", 1, "material \"Oak\"\n"},
        {"a face of another", 2, "material \"Oak\"\nmaterial \"Glass\"\nmaterial \"Oak\"\n"},
    };
    // Every element is in the project before the 3D window's model is read.
    std::vector<morvaine::Guid> elements;
    for (const Case& c : cases) {
        sim::BodyShape cube = sim::UnitCube();
        for (sim::BodyShape::Polygon& polygon : cube.polygons)
            polygon.material = 1;
        cube.polygons[1].material = c.secondFace;
        elements.push_back(AddWithBodies({cube}));
    }
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].name);
        const PrimitiveBody own(Built(elements[i]));
        const PrimitiveBody shown(
            std::shared_ptr<Element3D>(TheProject().GetModel()->GetElement3D(static_cast<int32_t>(i))));
        morvaine::AttributeParameterMap ownMap(nullptr);
        morvaine::AttributeParameterMap shownMap(nullptr);
        const std::string ownText = Write3D(own, &ownMap);
        EXPECT_EQ(Write3D(shown, &shownMap), ownText);
        std::string statements;
        for (size_t at = ownText.find("material "); at != std::string::npos; at = ownText.find("material ", at + 1))
            statements += ownText.substr(at, ownText.find('\n', at) + 1 - at);
        EXPECT_EQ(statements, cases[i].statements);
    }
}

TEST_F(BodyPrimitive, EmptyModelsWriteNothing)
{
    const PrimitiveBody none(nullptr);
    EXPECT_EQ(Write3D(none), "");
    EXPECT_EQ(none.GetBounds(), nullptr);
    sim::Element element;
    element.type = 1;
    sim::Element* bare = host_.Elements().Add(element);
    ASSERT_NE(bare, nullptr);
    const PrimitiveBody empty(Built(morvaine::Guid(morvaine::String(bare->guid.c_str()))));
    EXPECT_EQ(Write3D(empty), "");
}

}  // namespace
