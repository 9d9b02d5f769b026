// The 3D window's model: exported once per cache through the window's sight, its element count and
// bounds (also as the geometry's model bounds), the surfaces of its materials with their fallbacks, and
// the window's projection to the host and back.
#include "framework/project/Model.h"

#include "tests/project/PolygonElement.h"
#include "tests/project/ProjectTesting.h"
#include "framework/project/ElementCreators.h"
#include "framework/project/Finish.h"
#include "framework/project/Project.h"
#include "framework/runtime/ElementVuve.h"
#include "framework/geometry/Cube.h"
#include "framework/geometry/ModelBounds.h"
#include "framework/geometry/MorPoint.h"
#include "framework/geometry/OrthogonalProjection.h"
#include "framework/geometry/PerspectiveProjection.h"
#include "framework/geometry/Projection.h"
#include "framework/geometry/Vector3.h"
#include "framework/foundation/ScopeExit.h"
#include "framework/foundation/String.h"
#include "standin/libs/Modeler.h"
#include "standin/sim/Databases.h"
#include "standin/sim/Host.h"
#include "standin/sim/Model3D.h"
#include "standin/sim/Project.h"
#include "host/acapi/Database.h"
#include "host/acapi/Element.h"
#include "host/acapi/Errors.h"
#include "host/acapi/Model3D.h"
#include "host/acapi/Projection.h"
#include "host/acapi/Selection.h"
#include "host/gs/UniString.h"
#include "host/modeler/Model.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

using morvaine::Cube;
using morvaine::Finish;
using morvaine::String;
using sim::Family;

// The texture index counts from 1: in the surface test below 0 means no texture and 1 the first of
// the model's textures.
ModelerAPI::MaterialData Material(const char* name, int32_t textureIndex)
{
    ModelerAPI::MaterialData material;
    material.name = GS::UniString(name);
    material.textureIndex = textureIndex;
    return material;
}

ModelerAPI::TextureData Texture(const char* name)
{
    ModelerAPI::TextureData texture;
    texture.name = GS::UniString(name);
    texture.available = true;
    return texture;
}

// A model of `count` elements within (-1, -2, 0) and (3, 4, 5).
ModelerAPI::ModelData ModelOf(size_t count)
{
    ModelerAPI::ModelData model;
    // The elements are left as they are constructed, since the tests only look at how many there
    // are.
    model.elements.resize(count);
    // The initialiser lists the lower and the upper corner in x and y first and the height range
    // last, so this box runs from 0 to 5 in z. Corners reports it in another order: -1, -2, 0, 3,
    // 4, 5.
    model.bounds = ModelerAPI::Bounds{-1.0, -2.0, 3.0, 4.0, 0.0, 5.0};
    return model;
}

// Flattens a box to its minimum x, y, z and then its maximum x, y, z, so that one comparison
// covers all six numbers.
std::vector<double> Corners(const Cube& box)
{
    return {box.GetMin().GetX(), box.GetMin().GetY(), box.GetMin().GetZ(),
            box.GetMax().GetX(), box.GetMax().GetY(), box.GetMax().GetZ()};
}

class ModelWindow : public projecttest::AttributeFixture {
protected:
    // Asked of the project anew at each use, so that no test holds on to a model across a Reset of
    // the project.
    morvaine::Model& TheModel() { return *TheProject().GetModel(); }
    // This count and the next come from the host's call log and add up over the whole test. A
    // count unchanged after a step therefore shows that the step made no such call.
    size_t WindowChanges() const { return host_.CountCalls(Family::Automate, acapi::kChangeWindow); }
    size_t SightsTaken() const { return host_.CountCalls(Family::Element, acapi::kGetCurrentWindowSight); }
};

TEST_F(ModelWindow, GivesTheElementCountAndBoundsOfTheModelBuiltOncePerCache)
{
    // An empty model: no elements, but a model.
    EXPECT_EQ(TheModel().GetElementCount(), 0);
    ASSERT_NE(TheModel().GetHostModel(), nullptr);
    // The count and the host model above came from one export, for which the window was brought to
    // the front once and its sight taken once.
    EXPECT_EQ(WindowChanges(), 1u);
    EXPECT_EQ(SightsTaken(), 1u);

    // Kept until the cache is cleared: a model the host shows meanwhile is not seen.
    host_.Model3D().SetModel(ModelOf(3));
    EXPECT_EQ(TheModel().GetElementCount(), 0);
    // With the floor plan in front, an export that needed the window would have to change windows
    // again and raise the count checked below.
    host_.Databases().BringToFront(host_.Databases().GetPlan());
    // Reset drops the kept model but not the sight, so the next access exports through the same
    // sight and finds the three elements.
    TheProject().Reset();
    EXPECT_EQ(TheModel().GetElementCount(), 3);
    std::unique_ptr<Cube> bounds = TheModel().GetBounds();
    ASSERT_NE(bounds, nullptr);
    EXPECT_EQ(Corners(*bounds), (std::vector<double>{-1.0, -2.0, 0.0, 3.0, 4.0, 5.0}));
    // The geometry's model bounds are the same box.
    std::unique_ptr<Cube> seam = morvaine::GetModelBounds();
    ASSERT_NE(seam, nullptr);
    EXPECT_EQ(Corners(*seam), Corners(*bounds));

    // The sight was kept: the model was exported again without bringing the window to the front.
    EXPECT_EQ(WindowChanges(), 1u);
    EXPECT_EQ(SightsTaken(), 1u);
    EXPECT_EQ(&host_.Databases().GetFront(), &host_.Databases().GetPlan());
}

// An element of the floor plan made through the 3D window is read in the floor plan, even when reading
// the (empty) selection made the 3D window current in between.
TEST_F(ModelWindow, AFloorPlanElementMadeThroughItIsReadInTheFloorPlan)
{
    projecttest::PolygonElement::Register({1});
    // The creators are registered outside the fixture, so they are released on every way out of
    // the test, also when an ASSERT returns early.
    const morvaine::ScopeExit release([] { morvaine::ReleaseElementCreators(); });
    const morvaine::Guid wall = AddElement(1);
    // The log is cleared after the wall is placed, so that the walk below sees only the calls of
    // CreateElement.
    host_.ClearLog();
    const std::unique_ptr<morvaine::Element> element =
        TheModel().CreateElement(morvaine::ElementVuve(wall, TheProject().GetPlanDrawing()), nullptr);
    ASSERT_NE(element, nullptr);
    // Follows which database is current while the log is walked. It starts empty, so an element
    // read before any successful change of database fails the comparison too.
    std::string current;
    // Without this the test would also pass if the element were never read from the host.
    bool asked = false;
    // Only changes that succeeded count, because a refused one leaves the former database current.
    // Each element read is then checked against the database current at that moment, not the one
    // at the end.
    for (const sim::Call& call : host_.GetLog()) {
        if (call.family == Family::Database && call.selector == acapi::kChangeCurrentDatabase &&
            call.result == acapi::kNoError)
            current = call.detail;
        if (call.family == Family::Element && call.selector == acapi::kElementGet) {
            asked = true;
            EXPECT_EQ(current, "floor plan");
        }
    }
    EXPECT_TRUE(asked);
    EXPECT_EQ(host_.CountCalls(Family::Selection, acapi::kSelectionGet), 1u) << "the selection was read";
    EXPECT_EQ(host_.Databases().GetCurrent().type, acapi::kDatabaseFloorPlan);
}

TEST_F(ModelWindow, WithoutAnOpenProjectThereIsNoModel)
{
    host_.Project().Close();
    EXPECT_EQ(TheModel().GetHostModel(), nullptr);
    EXPECT_EQ(TheModel().GetElementCount(), 0);
    EXPECT_EQ(TheModel().GetBounds(), nullptr);
    EXPECT_EQ(morvaine::GetModelBounds(), nullptr);
    // Without a model the finish is still an object, the default one with index 0, whereas the
    // bounds and the projection are null.
    EXPECT_EQ(TheModel().GetFinish(1).GetIndex().GetIndex(), 0);
    EXPECT_EQ(TheModel().GetProjection(), nullptr);
}

TEST_F(ModelWindow, ASightOfAProjectClosedSinceIsTakenAfresh)
{
    host_.Model3D().SetModel(ModelOf(2));
    EXPECT_EQ(TheModel().GetElementCount(), 2);
    host_.Project().Close();
    host_.Project().New();
    host_.Model3D().SetModel(ModelOf(5));
    // Needed because the model of two elements is still kept; without the Reset the count would
    // stay 2 whatever became of the sight.
    TheProject().Reset();
    // The old sight shows nothing any more; the window's new one shows the open project's model.
    EXPECT_EQ(TheModel().GetElementCount(), 5);
    EXPECT_EQ(SightsTaken(), 2u);
    // The second sight is kept in its turn: another Reset exports again but takes no third one.
    TheProject().Reset();
    EXPECT_EQ(TheModel().GetElementCount(), 5);
    EXPECT_EQ(SightsTaken(), 2u);
}

TEST_F(ModelWindow, AMaterialsSurfaceFallsBackToTheSurfaceAttributeOfItsIndexAndThenToADefault)
{
    ModelerAPI::ModelData model = ModelOf(1);
    // Materials are numbered from 1 in this order. Lost names texture 5 where the model has a
    // single texture, so the model's own data for it is not used.
    model.materials = {Material("Glass", 0), Material("Oak", 1), Material("Lost", 5)};
    model.textures = {Texture("Oak Grain")};
    host_.Model3D().SetModel(model);
    PutAttribute(acapi::kAttrSurface, 3, "Stone");
    PutAttribute(acapi::kAttrSurface, 4, "Marble");

    struct Case {
        const char* name;
        int32_t material;
        const char* surface;
        int16_t index;  // of the surface attribute; 0 for a material of the model
        bool textured;
    };
    // Material 3 falls back to surface attribute 3, Stone, and material 4, past the three of the
    // model, to attribute 4, Marble. For 6 neither exists, which leaves the default with index 0.
    // 65539 is 65536 + 3: cut to 16 bits it would become 3 and wrongly give Stone, so the range
    // must be checked before the number is narrowed.
    const std::vector<Case> cases = {
        {"no texture, though the model has textures", 1, "Glass", 0, false},
        {"with its texture", 2, "Oak", 0, true},
        {"its texture past the model's", 3, "Stone", 3, false},
        {"past the model's materials", 4, "Marble", 4, false},
        {"no surface of that index either", 6, "", 0, false},
        {"no material 0", 0, "", 0, false},
        {"beyond any attribute index", 65539, "", 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Finish surface = TheModel().GetFinish(c.material);
        EXPECT_EQ(surface.GetName(), String(c.surface));
        EXPECT_EQ(surface.GetIndex().GetIndex(), c.index);
        EXPECT_EQ(surface.HasTexture(), c.textured);
        if (c.textured) {
            EXPECT_EQ(surface.GetTextureName(), String("Oak Grain"));
        }
    }
    // By attribute index alone.
    EXPECT_EQ(TheModel().GetFinish(morvaine::AttributeIndex(4)).GetName(), String("Marble"));
    // No surface 9 was stored, so this lookup ends in the default as well.
    EXPECT_EQ(TheModel().GetFinish(morvaine::AttributeIndex(9)).GetIndex().GetIndex(), 0);
}

TEST_F(ModelWindow, ProjectionsGoToTheHostAndComeBackEqual)
{
    // Initialised to zero, so that fields not set below have a definite value when the whole
    // struct is compared byte by byte.
    API_PerspPars camera{};
    camera.pos = API_Coord{1.0, 2.0};
    camera.cameraZ = 1.6;
    camera.target = API_Coord{5.0, 2.0};
    camera.targetZ = 1.2;
    camera.distance = 4.0;
    camera.rollAngle = 0.1;
    const morvaine::PerspectiveProjection perspective(camera);
    ASSERT_EQ(TheModel().SetProjection(perspective), acapi::kNoError);
    std::shared_ptr<morvaine::Projection> back = TheModel().GetProjection();
    // GetProjection returns the base type; the cast checks that the host's answer was turned into
    // the perspective kind and not the parallel one.
    auto* cameraBack = dynamic_cast<morvaine::PerspectiveProjection*>(back.get());
    ASSERT_NE(cameraBack, nullptr);
    EXPECT_EQ(std::memcmp(&cameraBack->GetCamera(), &camera, sizeof camera), 0);
    const morvaine::MorPoint viewPoint = cameraBack->GetViewPoint();
    EXPECT_EQ((std::vector<double>{viewPoint.GetX(), viewPoint.GetY(), viewPoint.GetZ()}),
              (std::vector<double>{1.0, 2.0, 1.6}));
    const morvaine::Vector3 direction = cameraBack->GetViewDirection();
    // The direction is target minus camera and is not normalised: 5 - 1 = 4, 2 - 2 = 0 and 1.2 -
    // 1.6 = -0.4.
    EXPECT_DOUBLE_EQ(direction.GetX(), 4.0);
    EXPECT_DOUBLE_EQ(direction.GetY(), 0.0);
    EXPECT_DOUBLE_EQ(direction.GetZ(), -0.4);

    API_AxonoPars view{};
    // The matrix has three rows of four. The indices divisible by 5, which are 0, 5 and 10, form
    // the diagonal, so both matrices start as the identity.
    for (int i = 0; i < 12; ++i) {
        view.tranmat.tmx[i] = i % 5 == 0 ? 1.0 : 0.0;
        view.invtranmat.tmx[i] = i % 5 == 0 ? 1.0 : 0.0;
    }
    // Index 3 ends the first row and holds the shift in x; the inverse has to shift by the same
    // amount the other way.
    view.tranmat.tmx[3] = 7.0;
    view.invtranmat.tmx[3] = -7.0;
    ASSERT_EQ(TheModel().SetProjection(morvaine::OrthogonalProjection(view)), acapi::kNoError);
    back = TheModel().GetProjection();
    auto* parallelBack = dynamic_cast<morvaine::OrthogonalProjection*>(back.get());
    ASSERT_NE(parallelBack, nullptr);
    EXPECT_EQ(std::memcmp(&parallelBack->GetView(), &view, sizeof view), 0);
    // The shift by 7 does not enter the scale, which stays that of the identity.
    EXPECT_EQ(parallelBack->GetScale(), 1.0);

    host_.FailCall(Family::Environment, acapi::kGet3DProjection, acapi::kErrGeneral);
    // A refused read gives null, not the projection set a moment ago.
    EXPECT_EQ(TheModel().GetProjection(), nullptr);
    host_.FailCall(Family::Environment, acapi::kChange3DProjection, acapi::kErrGeneral);
    // The host's error code reaches the caller unchanged.
    EXPECT_EQ(TheModel().SetProjection(perspective), acapi::kErrGeneral);
}

}  // namespace
