/*
 * Checks the perspective and parallel views against the host records they wrap. A perspective view
 * is built from a camera record, and its point, direction and up vector are derived from position,
 * target, distance and roll; setters write back into that record. A parallel view stores a
 * direction but no place, so its view point comes from model bounds supplied through an
 * installable hook. Both kinds are also written to the host's projection record and rebuilt from
 * it, with buffers prefilled so that bytes left unwritten can be noticed.
 */
#include "host/acapi/Projection.h"

#include "tests/geometry/GeometryTesting.h"
#include "framework/geometry/Angles.h"
#include "framework/geometry/Cube.h"
#include "framework/geometry/ModelBounds.h"
#include "framework/geometry/MorPoint.h"
#include "framework/geometry/OrthogonalProjection.h"
#include "framework/geometry/PerspectiveProjection.h"
#include "framework/geometry/Vector3.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <memory>

namespace morvaine {
namespace {

constexpr double kNear = 1e-9;

// Camera (0, 0, 1.6) looking at (10, 0, 1.6), with the host's other bytes set so that they show.
API_PerspPars Camera(double roll = 0.0)
{
    API_PerspPars camera;
    // The fill must come before the fields are set, as it overwrites the whole struct.
    std::memset(&camera, 0x5A, sizeof camera);
    camera.rollAngle = roll;
    // Matches the 10 between position and target; the later tests rely on the two agreeing.
    camera.distance = 10.0;
    camera.cameraZ = 1.6;
    camera.targetZ = 1.6;
    camera.pos = API_Coord{0.0, 0.0};
    camera.target = API_Coord{10.0, 0.0};
    return camera;
}

TEST(ProjectionTest, ACameraLooksFromItsPlaceToItsTarget)
{
    const PerspectiveProjection view(Camera());
    EXPECT_TRUE(PointNear(view.GetViewPoint(), MorPoint(0, 0, 1.6)));
    // The direction is not a unit vector: its length is the distance to the target.
    EXPECT_TRUE(VectorNear(view.GetViewDirection(), Vector3(10, 0, 0)));
    EXPECT_TRUE(VectorNear(view.GetUpVector(), Vector3(0, 0, 1)));
}

TEST(ProjectionTest, MovingTheCameraTakesTheTargetAlong)
{
    PerspectiveProjection view(Camera());
    // The camera moves by (5, 5, 0.4), and the target with it from (10, 0, 1.6) to (15, 5, 2), so
    // direction and distance stay as they were.
    view.SetViewPoint(MorPoint(5, 5, 2));
    EXPECT_TRUE(PointNear(view.GetViewPoint(), MorPoint(5, 5, 2)));
    EXPECT_TRUE(VectorNear(view.GetViewDirection(), Vector3(10, 0, 0), 1e-9));
    EXPECT_NEAR(view.GetCamera().target.x, 15.0, kNear);
    EXPECT_NEAR(view.GetCamera().target.y, 5.0, kNear);
    EXPECT_NEAR(view.GetCamera().targetZ, 2.0, kNear);
    EXPECT_NEAR(view.GetCamera().distance, 10.0, kNear);
}

TEST(ProjectionTest, TurningTheViewKeepsOrSetsTheDistance)
{
    PerspectiveProjection view(Camera());
    // With false only the direction of the vector counts: (0, 3, 0) is stretched to the existing
    // distance of 10.
    view.SetViewDirection(Vector3(0, 3, 0), false);
    EXPECT_NEAR(view.GetCamera().distance, 10.0, kNear);
    EXPECT_TRUE(VectorNear(view.GetViewDirection(), Vector3(0, 10, 0), 1e-9));
    // With true the vector's length becomes the distance, here 4. Looking straight down also puts
    // position and target at the same place in plan.
    view.SetViewDirection(Vector3(0, 0, -4), true);
    EXPECT_NEAR(view.GetCamera().distance, 4.0, kNear);
    EXPECT_TRUE(VectorNear(view.GetViewDirection(), Vector3(0, 0, -4), 1e-9));
}

TEST(ProjectionTest, TheRollComesBackFromTheUpVector)
{
    // The rolls go beyond a quarter turn both ways, so recovering them needs the full range of
    // angles and not just an arc sine or arc cosine.
    for (const double roll : {0.0, 0.3, -0.3, 1.2, -1.5, 2.0, -2.5, 3.0}) {
        for (const Vector3& direction : {Vector3(10, 0, 0), Vector3(-3, 4, 2), Vector3(1, 1, -1)}) {
            SCOPED_TRACE(roll);
            PerspectiveProjection view(Camera(roll));
            // Turning the view must leave the roll alone, since the roll given to the camera is
            // still expected at the end.
            view.SetViewDirection(direction, true);
            const Vector3 up = view.GetUpVector();
            EXPECT_NEAR(up.GetLength(), 1.0, kNear);
            EXPECT_NEAR(up.GetDotProduct(direction), 0.0, 1e-9);
            // Handing the view its own up vector makes SetUpVector the inverse of GetUpVector: the
            // roll worked out from it has to equal the one it came from.
            view.SetUpVector(up);
            EXPECT_NEAR(view.GetCamera().rollAngle, roll, 1e-9);
        }
    }
}

TEST(ProjectionTest, TheHostRecordOfACamera)
{
    const PerspectiveProjection view(Camera(0.25));
    API_3DProjectionInfo record;
    // Prefilled with ones so that the zero filler checked below must have been written by the
    // call.
    std::memset(&record, 0xFF, sizeof record);
    view.GetHostProjection(record);
    // The first byte tells the kinds apart: 1 for a perspective view, 0 for a parallel one.
    // Reading it raw shows the exact value stored.
    EXPECT_EQ(reinterpret_cast<const uint8_t*>(&record)[0], 1);
    for (uint8_t byte : record.filler)
        EXPECT_EQ(byte, 0);
    // Comparing bytes includes those that Camera filled with 0x5A, so the camera must arrive whole
    // and not just in its known fields.
    EXPECT_EQ(std::memcmp(&record.u.persp, &view.GetCamera(), sizeof(API_PerspPars)), 0);
    // The way back: the record's camera makes the same view.
    const PerspectiveProjection back(record.u.persp);
    EXPECT_TRUE(PointNear(back.GetViewPoint(), view.GetViewPoint()));
    EXPECT_TRUE(VectorNear(back.GetUpVector(), view.GetUpVector()));
}

TEST(ProjectionTest, AParallelViewLooksAlongItsDirection)
{
    // None of these directions is vertical, so an up vector that is square to the direction and
    // has a positive z exists for each.
    for (const Vector3& direction : {Vector3(1, 0, 0), Vector3(-1, -1, -1), Vector3(0, 2, 1), Vector3(3, -4, -5)}) {
        SCOPED_TRACE(::testing::PrintToString(direction));
        OrthogonalProjection view;
        EXPECT_EQ(view.GetScale(), 1.0);
        view.SetViewDirection(direction, false);
        // A parallel view has no distance, so the length is lost: (0, 2, 1) comes back divided by
        // the square root of 5.
        EXPECT_TRUE(VectorNear(view.GetViewDirection(), direction.GetUnit(), 1e-9));
        const Vector3 up = view.GetUpVector();
        EXPECT_NEAR(up.GetDotProduct(direction), 0.0, 1e-9);
        EXPECT_GT(up.GetZ(), 0.0);

        API_3DProjectionInfo record;
        std::memset(&record, 0xFF, sizeof record);
        view.GetHostProjection(record);
        EXPECT_FALSE(reinterpret_cast<const uint8_t*>(&record)[0]);
        EXPECT_EQ(std::memcmp(&record.u.axono, &view.GetView(), sizeof(API_AxonoPars)), 0);
        const OrthogonalProjection back(record.u.axono);
        EXPECT_TRUE(VectorNear(back.GetViewDirection(), direction.GetUnit(), 1e-9));
    }
}

TEST(ProjectionTest, AParallelViewHasNoPointOrUpOfItsOwn)
{
    OrthogonalProjection view;
    view.SetViewDirection(Vector3(0, 1, 0), false);
    // A copy, because GetView is read again after the setters to show that neither changed the
    // record.
    const API_AxonoPars before = view.GetView();
    view.SetViewPoint(MorPoint(5, 5, 5));
    view.SetUpVector(Vector3(1, 0, 0));
    EXPECT_EQ(std::memcmp(&before, &view.GetView(), sizeof before), 0);
    // Without a model there are no bounds to stand in front of.
    EXPECT_TRUE(PointNear(view.GetViewPoint(), MorPoint(0, 0, 0)));
}

std::unique_ptr<Cube> TestModelBounds()
{
    // Bounds of 6 by 8 without height have a diagonal of 10, which keeps the expected view point
    // in round numbers.
    return std::make_unique<Cube>(0, 0, 0, 6, 8, 0);
}

TEST(ProjectionTest, AParallelViewStandsInFrontOfTheModel)
{
    // The hook is shared state outside the view. Keep the previous one so that it can be put back
    // for other tests.
    const ModelBoundsHook previous = InstallModelBoundsHook(&TestModelBounds);
    OrthogonalProjection view;
    view.SetViewDirection(Vector3(1, 0, 0), false);
    // Ask for the point while the hook is still installed, as the bounds are needed to work it
    // out.
    const MorPoint point = view.GetViewPoint();
    // Restores the earlier hook before the result is checked; the returned pointer also confirms
    // that the test's own hook was in place.
    EXPECT_EQ(InstallModelBoundsHook(previous), &TestModelBounds);
    // Half the diagonal (5) back from the centre (3, 4, 0).
    EXPECT_TRUE(PointNear(point, MorPoint(-2, 4, 0), 1e-9));
}

}  // namespace
}  // namespace morvaine
