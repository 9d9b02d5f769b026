// The simulated host's 3D window: its sight and the model exported through it, the material components,
// the projection, and what the project file keeps of them.
#include "host/acapi/Model3D.h"

#include "tests/support/HostFixture.h"
#include "standin/libs/Modeler.h"
#include "standin/sim/Attributes.h"
#include "standin/sim/Databases.h"
#include "standin/sim/Elements.h"
#include "standin/sim/Model3D.h"
#include "standin/sim/Project.h"
#include "standin/sim/ProjectFile.h"
#include "host/acapi/Api.h"
#include "host/acapi/Attributes.h"
#include "host/acapi/Database.h"
#include "host/acapi/Errors.h"
#include "host/acapi/Projection.h"
#include "host/gs/Guid.h"
#include "host/gs/UniString.h"
#include "host/io/Location.h"
#include "host/modeler/Model.h"
#include "host/modeler/Sight.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

using HostModel3D = testsupport::HostFixture;

// A floor plan element of the project, with a box when one is given.
GS::Guid AddElement(sim::Host& host, const API_Coord3D* corner = nullptr, const API_Coord3D* other = nullptr,
                    const GS::Guid& database = GS::Guid())
{
    // Without corners the element has no extent in space, and with the default null Guid as
    // database it belongs to the floor plan.
    sim::Element element;
    element.type = 1;
    element.database = database;
    // The corners come as a pair: a first corner without the second would dereference null.
    if (corner != nullptr)
        element.SetBox(*corner, *other);
    sim::Element* added = host.Elements().Add(element);
    EXPECT_NE(added, nullptr);
    GS::Guid guid;
    // The simulation keeps Guids as text, so it is converted to compare with what the model's
    // elements report.
    guid.ConvertFromString(added->guid.c_str());
    return guid;
}

// A material with fixed shine and colour, so that tests can check these values after an export or
// a reload. The texture index counts from 1 and 0 means no texture.
ModelerAPI::MaterialData Material(const char* name, int32_t textureIndex = 0)
{
    ModelerAPI::MaterialData material;
    material.name = GS::UniString(name);
    material.shining = 40.0;
    material.surfaceColor = ModelerAPI::Color{0.25, 0.5, 1.0};
    material.textureIndex = textureIndex;
    return material;
}

// A texture whose values differ from each other, so that swapped fields show: 0.5 by 0.25 in size,
// with a pixel map of 2 by 1. The pixel list has to match that map, 2 * 1 = 2 entries, and the
// second has an alpha of its own.
ModelerAPI::TextureData Texture(const char* name)
{
    ModelerAPI::TextureData texture;
    texture.name = GS::UniString(name);
    texture.available = true;
    texture.xSize = 0.5;
    texture.ySize = 0.25;
    texture.pixelMapXSize = 2;
    texture.pixelMapYSize = 1;
    texture.pixels = {{1, 2, 3, 255}, {4, 5, 6, 128}};
    return texture;
}

// The name is copied into a buffer of the size the interface names for it; an empty material gives
// an empty string.
std::string MaterialName(const ModelerAPI::Material& material)
{
    char name[ModelerAPI::Material::kNameBufferSize];
    material.GetName(name, sizeof name);
    return name;
}

void BringToFront(sim::Host& host, sim::Database& database) { host.Databases().BringToFront(database); }

// The sight is given only while the 3D window is in front; through it the module exports the floor
// plan's elements that take up space, in the order made, with their Guids, the box of them all, and the
// project's materials and textures, each list counted from 1.
TEST_F(HostModel3D, TheSightOfTheWindowInFrontExportsTheFloorPlansSpatialElements)
{
    Modeler::SightPtr sight;
    EXPECT_EQ(ACAPI_3D_GetCurrentWindowSight(&sight), acapi::kErrGeneral) << "the floor plan is in front";
    EXPECT_EQ(sight, nullptr);
    EXPECT_EQ(ACAPI_3D_GetCurrentWindowSight(nullptr), acapi::kErrBadParameter);

    // The box around both pairs takes the least and greatest value on each axis. In x, 0 to 4 and
    // -2 to 1 give -2 to 4; in y, 0 to 1 and 5 to 6 give 0 to 6; in z, 0 to 3 and -1 to 0.5 give
    // -1 to 3.
    const API_Coord3D a{0.0, 0.0, 0.0}, b{4.0, 1.0, 3.0}, c{-2.0, 5.0, -1.0}, d{1.0, 6.0, 0.5};
    const GS::Guid first = AddElement(host_, &a, &b);
    AddElement(host_);  // no extent in space: not in the model
    const GS::Guid second = AddElement(host_, &c, &d);
    sim::Database* section = host_.Databases().Make(acapi::kDatabaseSection, "A");
    ASSERT_NE(section, nullptr);
    // It has the same box as the first element, so only its database can keep it out of the model.
    AddElement(host_, &a, &b, section->guid);  // another view's: not in the model
    // Oak refers to texture 1, the single entry of the list set next; Glass refers to none.
    host_.Model3D().SetMaterials({Material("Glass"), Material("Oak", 1)});
    host_.Model3D().SetTextures({Texture("Oak")});

    BringToFront(host_, host_.Databases().Get3D());
    ASSERT_EQ(ACAPI_3D_GetCurrentWindowSight(&sight), acapi::kNoError);
    ASSERT_NE(sight, nullptr);
    ModelerAPI::Model model;
    ASSERT_EQ(EXPGetModel(sight, &model), acapi::kNoError);
    // Four elements were added, and the one without a box and the one in the section are left out.
    ASSERT_EQ(model.GetElementCount(), 2);
    ModelerAPI::Element element;
    model.GetElement(1, &element);
    EXPECT_EQ(element.GetElemGuid(), first);
    model.GetElement(2, &element);
    EXPECT_EQ(element.GetElemGuid(), second);
    // The same variable still holds the second element, so a number outside 1 to 2 has to reset it
    // to an empty element and not just leave it alone.
    for (int32_t outside : {0, 3, -1}) {
        model.GetElement(outside, &element);
        EXPECT_TRUE(element.GetElemGuid().IsNull()) << outside;
    }
    const ModelerAPI::Bounds bounds = model.GetBounds();
    EXPECT_EQ((std::vector<double>{bounds.xMin, bounds.yMin, bounds.zMin, bounds.xMax, bounds.yMax, bounds.zMax}),
              (std::vector<double>{-2.0, 0.0, -1.0, 4.0, 6.0, 3.0}));

    ASSERT_EQ(model.GetMaterialCount(), 2);
    ModelerAPI::Material material;
    model.GetMaterial(2, &material);
    EXPECT_EQ(MaterialName(material), "Oak");
    EXPECT_EQ(material.GetTextureIndex(), 1);
    EXPECT_DOUBLE_EQ(material.GetSurfaceColor().green, 0.5);
    // The variable held Oak until now; a number past the count overwrites it with the empty
    // material.
    model.GetMaterial(3, &material);
    EXPECT_EQ(MaterialName(material), "") << "past the count: the empty material";
    ASSERT_EQ(model.GetTextureCount(), 1);
    ModelerAPI::Texture texture;
    model.GetTexture(1, &texture);
    EXPECT_EQ(texture.GetName(), GS::UniString("Oak"));
    // The size counts pixels, 2 * 1, not bytes.
    EXPECT_EQ(texture.GetPixelMapSize(), 2);
    model.GetTexture(0, &texture);
    EXPECT_FALSE(texture.IsAvailable()) << "0 names no texture";

    // What was handed out stays valid after the model is filled again.
    ModelerAPI::Model empty;
    // Assigning an empty model drops the elements, so number 1 no longer names one and reads as
    // null.
    model = empty;
    EXPECT_EQ(MaterialName(material), "");
    model.GetElement(1, &element);
    EXPECT_TRUE(element.GetElemGuid().IsNull());
    EXPECT_EQ(EXPGetModel(nullptr, &model), acapi::kErrBadParameter);
    EXPECT_EQ(EXPGetModel(sight, nullptr), acapi::kErrBadParameter);
}

// A sight shows the model as it is at each export; a test's model takes the place of the project's until
// it is taken away; once the project is closed a sight still held exports nothing and leaves the model.
TEST_F(HostModel3D, ASightShowsTheModelAsItIsUntilItsProjectCloses)
{
    BringToFront(host_, host_.Databases().Get3D());
    Modeler::SightPtr sight;
    ASSERT_EQ(ACAPI_3D_GetCurrentWindowSight(&sight), acapi::kNoError);
    ModelerAPI::Model model;
    ASSERT_EQ(EXPGetModel(sight, &model), acapi::kNoError);
    // A project without elements still exports successfully, as a model with no elements.
    EXPECT_EQ(model.GetElementCount(), 0);
    const ModelerAPI::Bounds none = model.GetBounds();
    // The box of an empty model is all zeros, not an inverted or unbounded one.
    EXPECT_EQ((std::vector<double>{none.xMin, none.yMin, none.xMax, none.yMax, none.zMin, none.zMax}),
              std::vector<double>(6, 0.0));

    // The window need not be in front to export through a sight held.
    BringToFront(host_, host_.Databases().GetPlan());
    const API_Coord3D a{0.0, 0.0, 0.0}, b{1.0, 1.0, 1.0};
    AddElement(host_, &a, &b);
    // The sight was taken before the element existed. That the element appears shows the content
    // is gathered at the export, not when the sight is given.
    ASSERT_EQ(EXPGetModel(sight, &model), acapi::kNoError);
    EXPECT_EQ(model.GetElementCount(), 1);

    ModelerAPI::ModelData own;
    own.elements.resize(3);
    // These bounds are stated by the test and handed out as they are; the three default elements
    // have no boxes to derive them from.
    own.bounds = ModelerAPI::Bounds{-1.0, -1.0, 1.0, 1.0, 0.0, 2.0};
    host_.Model3D().SetModel(own);
    ASSERT_EQ(EXPGetModel(sight, &model), acapi::kNoError);
    EXPECT_EQ(model.GetElementCount(), 3);
    EXPECT_DOUBLE_EQ(model.GetBounds().zMax, 2.0);
    // Taking the test's model away brings back the project's own, with its one element.
    host_.Model3D().SetModel(std::nullopt);
    ASSERT_EQ(EXPGetModel(sight, &model), acapi::kNoError);
    EXPECT_EQ(model.GetElementCount(), 1);

    host_.Project().Close();
    EXPECT_EQ(ACAPI_3D_GetCurrentWindowSight(&sight), acapi::kErrNoProject);
    // The two calls fail differently: asking for a sight reports that no project is open, while
    // exporting through the old sight gives the general error.
    EXPECT_EQ(EXPGetModel(sight, &model), acapi::kErrGeneral);
    EXPECT_EQ(model.GetElementCount(), 1) << "a failed export leaves the model as it was";
    // Opening another project does not revive the sight, which stays bound to the one it was taken
    // from.
    host_.Project().New();
    EXPECT_EQ(EXPGetModel(sight, &model), acapi::kErrGeneral) << "the sight of a project closed";
}

// A material component is the surface attribute of that index, its texture's file a new location; other
// kinds and indexes without a surface are refused.
TEST_F(HostModel3D, AMaterialComponentIsTheSurfaceOfThatIndex)
{
    API_Attribute oak = sim::Attributes::MakeRecord(acapi::kAttrSurface, "Oak");
    oak.material.ambientPc = 35;
    oak.material.texture.status = acapi::kTextureOn;
    // The record only points to this location, so it has to outlive the creation of the attribute
    // below.
    IO::Location file("C:\\Textures\\Oak.jpg");
    oak.material.texture.fileLoc = &file;
    ASSERT_EQ(ACAPI_Attribute_Create(&oak, nullptr), acapi::kNoError);

    API_Component3D component{};
    component.header.typeID = acapi::kComponent3DMaterial;
    // The index is the one the creation wrote into the record's header, so the attribute must be
    // created first.
    component.header.index = oak.header.index;
    ASSERT_EQ(ACAPI_3D_GetComponent(&component), acapi::kNoError);
    EXPECT_EQ(component.material.mater.ambientPc, 35);
    EXPECT_STREQ(component.material.mater.head.name, "Oak");
    // The location handed out belongs to the caller, and the unique_ptr frees it. Its address must
    // differ from the test's own object, which lives on the stack and must not be deleted.
    std::unique_ptr<IO::Location> location(component.material.mater.texture.fileLoc);
    ASSERT_NE(location, nullptr);
    EXPECT_NE(location.get(), &file);
    GS::UniString path;
    location->ToPath(&path);
    EXPECT_EQ(path, GS::UniString("C:\\Textures\\Oak.jpg"));

    // Starting from a blank component keeps the pointer of the last read, owned by the unique_ptr
    // above, from lingering here.
    component = API_Component3D{};
    component.header.typeID = acapi::kComponent3DMaterial;
    component.header.index = 1;
    ASSERT_EQ(ACAPI_3D_GetComponent(&component), acapi::kNoError);
    EXPECT_EQ(component.material.mater.texture.fileLoc, nullptr) << "a surface without a file";

    // Each case breaks one rule while the rest is acceptable. 65537 is 65536 + 1 and would become
    // 1 if cut to 16 bits, and index 1 has just been shown to be a surface, so it must be refused
    // and not wrapped. The case of another kind uses the same valid index, which leaves only the
    // kind to object to.
    struct Case {
        const char* name;
        int32_t type;
        int32_t index;
    };
    for (const Case& refused : {Case{"no surface of the index", 7, 99}, Case{"index 0", 7, 0},
                                Case{"past 16 bits", 7, 65537}, Case{"another kind", 1, 1}}) {
        SCOPED_TRACE(refused.name);
        component = API_Component3D{};
        component.header.typeID = refused.type;
        component.header.index = refused.index;
        EXPECT_EQ(ACAPI_3D_GetComponent(&component), acapi::kErrBadParameter);
    }
    EXPECT_EQ(ACAPI_3D_GetComponent(nullptr), acapi::kErrBadParameter);
}

// Each project keeps its own projection, every byte as it was set; a new project has a parallel view of
// identity transformations. The module's change is told.
TEST_F(HostModel3D, EachProjectKeepsItsProjectionWhole)
{
    API_3DProjectionInfo read{};
    ASSERT_EQ(ACAPI_Environment(acapi::kGet3DProjection, &read), acapi::kNoError);
    EXPECT_FALSE(read.isPersp);
    // The twelve numbers are three rows of four: ones at places 0, 5 and 10, and a last column of
    // zeros for no shift.
    EXPECT_EQ(std::vector<double>(read.u.axono.tranmat.tmx, read.u.axono.tranmat.tmx + 12),
              (std::vector<double>{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0}));

    // Zeroed first, then given values even in its filler bytes, because the whole record is
    // compared byte by byte after loading.
    API_3DProjectionInfo camera{};
    camera.isPersp = true;
    camera.filler[3] = 7;
    camera.u.persp.pos = API_Coord{-10.0, -5.0};
    camera.u.persp.target = API_Coord{2.0, 3.0};
    camera.u.persp.cameraZ = 1.7;
    camera.u.persp.targetZ = 1.2;
    camera.u.persp.distance = 12.5;
    camera.u.persp.filler2[10] = 0x5A;  // the host's own bytes, kept as they are
    // Taken as the starting point of the second projection, which is shifted further down.
    API_3DProjectionInfo parallel = sim::Model3D::NewProjectProjection();
    ASSERT_EQ(ACAPI_Environment(acapi::kChange3DProjection, &camera), acapi::kNoError);
    // The notice joins each point in the plan with its separately stored height: position (-10,
    // -5) with camera height 1.7, target (2, 3) with 1.2.
    EXPECT_EQ(host_.GetNotices().back().text, "3D window's projection set: perspective from (-10, -5, 1.7) to (2, 3, 1.2)");
    ASSERT_EQ(host_.Project().Save("C:\\Projects\\Camera.pln"), acapi::kNoError);

    host_.Project().New();
    ASSERT_EQ(ACAPI_Environment(acapi::kGet3DProjection, &read), acapi::kNoError);
    EXPECT_FALSE(read.isPersp) << "a new project's own projection";
    // The shift of 4 in the transformation is matched by -4 in its inverse, so that the two still
    // undo each other.
    parallel.u.axono.tranmat.tmx[3] = 4.0;
    parallel.u.axono.invtranmat.tmx[3] = -4.0;
    ASSERT_EQ(ACAPI_Environment(acapi::kChange3DProjection, &parallel), acapi::kNoError);
    ASSERT_EQ(host_.Project().Save("C:\\Projects\\Parallel.pln"), acapi::kNoError);

    // Opening the files one after the other switches from a perspective to a parallel view, so a
    // projection left over from the project before would be noticed.
    for (const auto& [path, expected] : {std::pair{"C:\\Projects\\Camera.pln", camera},
                                         std::pair{"C:\\Projects\\Parallel.pln", parallel}}) {
        SCOPED_TRACE(path);
        ASSERT_EQ(host_.Project().Open(path), acapi::kNoError);
        // Cleared so that bytes from an earlier read cannot make the comparison pass.
        read = API_3DProjectionInfo{};
        ASSERT_EQ(ACAPI_Environment(acapi::kGet3DProjection, &read), acapi::kNoError);
        // Compares the filler as well, which a check of the named fields would miss.
        EXPECT_EQ(std::memcmp(&read, &expected, sizeof read), 0);
    }

    // Checked while a project is open, so the null pointer is the reason for the error; once it is
    // closed, valid arguments give the missing project as the reason.
    EXPECT_EQ(ACAPI_Environment(acapi::kChange3DProjection, nullptr), acapi::kErrBadParameter);
    host_.Project().Close();
    EXPECT_EQ(ACAPI_Environment(acapi::kGet3DProjection, &read), acapi::kErrNoProject);
    EXPECT_EQ(ACAPI_Environment(acapi::kChange3DProjection, &camera), acapi::kErrNoProject);
}

// The project file keeps the model's materials and textures by name and field; a file without the
// section opens with none.
TEST_F(HostModel3D, TheProjectFileKeepsTheModelsMaterialsAndTextures)
{
    ModelerAPI::MaterialData glass = Material("", 1);
    // A name beyond ASCII tests the conversion: the character U+00E9 must be stored in the file as
    // the UTF-8 bytes C3 A9.
    glass.name = GS::UniString(u"Glass \u00e9");
    glass.type = 3;
    glass.transparency = 0.75;
    glass.emissionColor = ModelerAPI::Color{0.1, 0.2, 0.3};
    glass.textureRotationAngle = 0.5;
    ModelerAPI::TextureData frost = Texture("Frost");
    frost.mirroredInX = true;
    host_.Model3D().SetMaterials({glass, Material("Steel")});
    host_.Model3D().SetTextures({frost});
    ASSERT_EQ(host_.Project().Save("C:\\Projects\\Model.pln"), acapi::kNoError);
    nlohmann::json saved;
    std::string error;
    // Reads the saved file as plain JSON, which pins its field names. Saving and loading alone
    // would also agree if both used a wrong name.
    ASSERT_TRUE(sim::ReadProjectFile("C:\\Projects\\Model.pln", saved, error)) << error;
    EXPECT_EQ(saved["model3D"]["materials"][0]["name"], "Glass \xC3\xA9");
    EXPECT_EQ(saved["model3D"]["materials"][0]["transparency"], 0.75);
    // The file's "width" is the pixel map's 2, not the texture's size of 0.5.
    EXPECT_EQ(saved["model3D"]["textures"][0]["width"], 2);

    // A new project starts without materials, so whatever is found after opening can only have
    // come from the file.
    host_.Project().New();
    EXPECT_TRUE(host_.Model3D().GetMaterials().empty());
    ASSERT_EQ(host_.Project().Open("C:\\Projects\\Model.pln"), acapi::kNoError);
    // Asserted, not just expected, because the lines below index into the list.
    ASSERT_EQ(host_.Model3D().GetMaterials().size(), 2u);
    const ModelerAPI::MaterialData& back = host_.Model3D().GetMaterials()[0];
    EXPECT_EQ(back.name, glass.name);
    EXPECT_EQ(back.type, 3);
    EXPECT_EQ(back.transparency, 0.75);
    EXPECT_EQ(back.shining, 40.0);
    EXPECT_EQ(back.emissionColor.blue, 0.3);
    EXPECT_EQ(back.textureIndex, 1);
    EXPECT_EQ(back.textureRotationAngle, 0.5);
    ASSERT_EQ(host_.Model3D().GetTextures().size(), 1u);
    const ModelerAPI::TextureData& texture = host_.Model3D().GetTextures()[0];
    // Only one of the two mirror flags was set, so mixing them up in the file would show.
    EXPECT_TRUE(texture.mirroredInX);
    EXPECT_FALSE(texture.mirroredInY);
    EXPECT_TRUE(texture.available);
    EXPECT_EQ(texture.ySize, 0.25);
    EXPECT_EQ(texture.pixelMapXSize, 2);
    ASSERT_EQ(texture.pixels.size(), 2u);
    EXPECT_EQ(texture.pixels[1].alpha, 128);

    // An empty JSON object stands for a file without the section. It is opened while the materials
    // of the last project are loaded, so empty lists show that opening replaces them and does not
    // keep what it finds.
    ASSERT_TRUE(sim::WriteProjectFile("C:\\Projects\\Old.pln", nlohmann::json::object(), error)) << error;
    ASSERT_EQ(host_.Project().Open("C:\\Projects\\Old.pln"), acapi::kNoError);
    EXPECT_TRUE(host_.Model3D().GetMaterials().empty());
    EXPECT_TRUE(host_.Model3D().GetTextures().empty());
}

}  // namespace
