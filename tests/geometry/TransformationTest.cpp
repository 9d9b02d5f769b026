/*
 * Checks how edits reported by the host, and those built by the framework itself, become
 * transformations holding a host edit record. Helpers build one report for each kind of edit, and
 * the tests read the origin, begin and end points back from the record. Equality takes in the
 * type, the copy flag and the points, and clones must keep both value and class. The last tests go
 * through the simulated host, where an edit has to be notified before a transformation can be
 * created from it.
 */
#include "framework/geometry/Transformation.h"

#include "tests/geometry/GeometryTesting.h"
#include "tests/support/HostFixture.h"
#include "framework/geometry/Angles.h"
#include "framework/geometry/Line.h"
#include "framework/geometry/MorPoint.h"
#include "framework/geometry/MoveTransform.h"
#include "framework/geometry/RotateTransform.h"
#include "standin/sim/Elements.h"
#include "host/acapi/Edit.h"
#include "host/acapi/Errors.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace morvaine {
namespace {

API_ActTranPars Report(uint32_t type)
{
    API_ActTranPars report;
    // Fill first, then set the type: fields that a helper does not set hold this pattern instead
    // of zero, as a report may carry values that its type does not use.
    std::memset(&report, 0xAB, sizeof report);
    report.typeID = type;
    return report;
}

API_ActTranPars Drag(double x, double y, double z)
{
    API_ActTranPars report = Report(acapi::kEditDrag);
    report.theDisp = API_Coord{x, y};
    report.theDispZ = z;
    return report;
}

API_ActTranPars Rotation(double angle, double cx, double cy)
{
    API_ActTranPars report = Report(acapi::kEditRotate);
    report.theOrigo = API_Coord{cx, cy};
    // The report carries the cosine and sine and not the angle itself, so the transformation has
    // to work from this pair.
    report.theCosSin = API_Coord{std::cos(angle), std::sin(angle)};
    return report;
}

API_ActTranPars Mirror(double px, double py, double dx, double dy)
{
    API_ActTranPars report = Report(acapi::kEditMirror);
    report.theOrigo = API_Coord{px, py};
    // The axis is given as a point and a vector, so the second point on it has to be computed.
    report.theAxeVect = API_Coord{dx, dy};
    return report;
}

API_ActTranPars Stretch(double x, double y)
{
    API_ActTranPars report = Report(acapi::kEditStretch);
    report.theDisp = API_Coord{x, y};
    // A height that must not come through: the stretch case expects its end point at z = 0.
    report.theDispZ = 7.0;
    return report;
}

// The origin in the record is a plan coordinate, so its height reads as 0, whereas begin and end
// carry a z.
MorPoint Origin(const Transformation& t) { return MorPoint(t.GetHostRecord().origC); }
MorPoint Begin(const Transformation& t) { return MorPoint(t.GetHostRecord().begC); }
MorPoint End(const Transformation& t) { return MorPoint(t.GetHostRecord().endC); }

struct ReportCase {
    std::string name;
    API_ActTranPars report;
    MorPoint origin;
    MorPoint begin;
    MorPoint end;
};

TEST(TransformationTest, AReportBecomesTheTransformationOfItsType)
{
    // A rotation is expressed by two points around its centre: begin is one unit along x, (11, 0),
    // and end is that point turned, (10 + cos, 0 + sin) = (10, 1) for a quarter turn. A mirror's
    // end is its begin plus the axis vector, (2, 3) + (0, 5) = (2, 8). Moves and stretches start
    // at zero and end at the displacement.
    const std::vector<ReportCase> cases = {
        {"move", Drag(3, 4, 0.5), MorPoint(0, 0, 0), MorPoint(0, 0, 0), MorPoint(3, 4, 0.5)},
        {"rotation", Rotation(kPi / 2, 10, 0), MorPoint(10, 0, 0), MorPoint(11, 0, 0), MorPoint(10, 1, 0)},
        {"mirror", Mirror(2, 3, 0, 5), MorPoint(0, 0, 0), MorPoint(2, 3, 0), MorPoint(2, 8, 0)},
        {"stretch, in plan", Stretch(-1, 2), MorPoint(0, 0, 0), MorPoint(0, 0, 0), MorPoint(-1, 2, 0)},
    };
    for (const ReportCase& c : cases) {
        SCOPED_TRACE(c.name);
        const Transformation transformation(c.report);
        const API_EditPars& record = transformation.GetHostRecord();
        EXPECT_EQ(record.typeID, c.report.typeID);
        // A reported edit changes the element itself, so the flag is set; only a transformation
        // made as a copy clears it.
        EXPECT_TRUE(record.withDelete);
        EXPECT_TRUE(PointNear(Origin(transformation), c.origin, 1e-12));
        EXPECT_TRUE(PointNear(Begin(transformation), c.begin, 1e-12));
        EXPECT_TRUE(PointNear(End(transformation), c.end, 1e-12));
        EXPECT_TRUE(PointNear(MorPoint(record.thirdC), MorPoint(0, 0, 0)));
        // Nothing of the report's other bytes reaches the host's record.
        for (uint8_t byte : record.filler2)
            EXPECT_EQ(byte, 0);
        // Clone returns an owning raw pointer, so it is wrapped at once. Equality is then tested
        // from both sides because it is a member of one of the two objects.
        const std::unique_ptr<Transformation> clone(transformation.Clone());
        EXPECT_TRUE(clone->IsEqual(transformation));
        EXPECT_TRUE(transformation.IsEqual(*clone));
    }
}

TEST(TransformationTest, AReportOfAnotherTypeKeepsOnlyItsType)
{
    // Two separate reports of a type that gets no points of its own. They must compare equal, and
    // differ from a report in which only the type is changed.
    const Transformation first(Report(acapi::FourCC("ELEV")));
    const Transformation second(Report(acapi::FourCC("ELEV")));
    EXPECT_EQ(first.GetType(), acapi::FourCC("ELEV"));
    EXPECT_TRUE(PointNear(End(first), MorPoint(0, 0, 0)));
    EXPECT_TRUE(first.IsEqual(second));
    EXPECT_FALSE(first.IsEqual(Transformation(Report(acapi::FourCC("ELEX")))));
}

TEST(TransformationTest, TheFrameworksOwnMovesAndRotations)
{
    // The displacement comes first and the base point second: begin is (1, 1, 1) and end is (1, 1,
    // 1) + (3, 4, 1) = (4, 5, 2).
    const MoveTransform move(MorPoint(3, 4, 1), MorPoint(1, 1, 1));
    EXPECT_EQ(move.GetType(), acapi::kEditDrag);
    EXPECT_TRUE(PointNear(Begin(move), MorPoint(1, 1, 1)));
    EXPECT_TRUE(PointNear(End(move), MorPoint(4, 5, 2)));
    const std::unique_ptr<Transformation> moveClone(move.Clone());
    // The cast fails if Clone is not overridden and yields a plain Transformation, which equality
    // alone would not reveal.
    EXPECT_NE(dynamic_cast<MoveTransform*>(moveClone.get()), nullptr);

    const RotateTransform rotation(kPi / 2, MorPoint(10, 0, 5));
    // The centre was given at height 5, but the origin drops it; the height survives in begin and
    // end.
    EXPECT_TRUE(PointNear(Origin(rotation), MorPoint(10, 0, 0)));
    EXPECT_TRUE(PointNear(Begin(rotation), MorPoint(11, 0, 5), 1e-12));
    EXPECT_TRUE(PointNear(End(rotation), MorPoint(10, 1, 5), 1e-12));
    const std::unique_ptr<Transformation> rotationClone(rotation.Clone());
    EXPECT_NE(dynamic_cast<RotateTransform*>(rotationClone.get()), nullptr);
    EXPECT_TRUE(rotationClone->IsEqual(rotation));
    // The reported rotation lies at height 0.
    EXPECT_FALSE(rotation.IsEqual(Transformation(Rotation(kPi / 2, 10, 0))));
    // At height 0 the framework's rotation and the reported one give the same points, so they are
    // equal although their classes differ.
    EXPECT_TRUE(RotateTransform(kPi / 2, MorPoint(10, 0, 0)).IsEqual(Transformation(Rotation(kPi / 2, 10, 0))));
}

TEST(TransformationTest, TheFlagAndEveryPointCount)
{
    // The second argument asks for a copy, so it is the opposite of withDelete in the record:
    // false leaves the flag set.
    const Transformation moved(acapi::kEditDrag, false, MorPoint(1, 2, 3));
    const Transformation copied(acapi::kEditDrag, true, MorPoint(1, 2, 3));
    EXPECT_TRUE(moved.GetHostRecord().withDelete);
    EXPECT_FALSE(copied.GetHostRecord().withDelete);
    EXPECT_FALSE(moved.IsEqual(copied));
    EXPECT_TRUE(PointNear(Origin(moved), MorPoint(1, 2, 0)));
    // Origins compare in plan only.
    EXPECT_TRUE(moved.IsEqual(Transformation(acapi::kEditDrag, false, MorPoint(1, 2 + 0.5e-5, 9))));
    EXPECT_FALSE(moved.IsEqual(Transformation(acapi::kEditDrag, false, MorPoint(1, 2.001, 3))));
    Transformation lined = moved;
    // SetLine replaces begin and end only. Type, flag and origin still match, so the inequality
    // below comes from these two points.
    lined.SetLine(Line(MorPoint(0, 0, 1), MorPoint(5, 0, 2)));
    EXPECT_TRUE(PointNear(Begin(lined), MorPoint(0, 0, 1)));
    EXPECT_TRUE(PointNear(End(lined), MorPoint(5, 0, 2)));
    EXPECT_FALSE(lined.IsEqual(moved));
}

class EditTransformationTest : public testsupport::HostFixture {};

TEST_F(EditTransformationTest, TheEditBeingNotifiedBecomesItsTransformation)
{
    // Half a turn about (1, 2) takes the begin point (2, 2) to (0, 2), the end point expected
    // below.
    host_.Elements().SetNotifiedEdit(Rotation(kPi, 1, 2));
    const std::unique_ptr<Transformation> transformation = Transformation::CreateEditTransformation();
    ASSERT_NE(transformation, nullptr);
    EXPECT_EQ(transformation->GetType(), acapi::kEditRotate);
    EXPECT_TRUE(PointNear(End(*transformation), MorPoint(0, 2, 0), 1e-12));
    // One creation should ask the host for the edit's parameters exactly once.
    EXPECT_EQ(host_.CountCalls(sim::Family::Function, sim::kGetTranParams), 1u);
}

TEST_F(EditTransformationTest, OutsideAnEditThereIsNone)
{
    // With no edit notified the result is null, so a caller has to test it before use.
    EXPECT_EQ(Transformation::CreateEditTransformation(), nullptr);
    host_.Elements().SetNotifiedEdit(Drag(1, 0, 0));
    // An edit is under way this time, but the host's call returns an error; that gives null as
    // well and no half-filled transformation.
    host_.FailCall(sim::Family::Function, sim::kGetTranParams, acapi::kErrGeneral);
    EXPECT_EQ(Transformation::CreateEditTransformation(), nullptr);
    // Clearing the notified edit returns the host to the state outside an edit.
    host_.Elements().SetNotifiedEdit(std::nullopt);
    EXPECT_EQ(Transformation::CreateEditTransformation(), nullptr);
}

}  // namespace
}  // namespace morvaine
