/*
 * Turns a shared 3D model into GDL text, one body after another, and leaves the 2D script empty.
 * Within a body the statements refer to each other by position, so vertices come first, then
 * edges, directions, polygons and the closing body statement. All numbers are counted from 1
 * afresh for each body, with 0 kept for "none". Polygon normals are collected before any polygon
 * is written, because each polygon names its direction by number.
 */
#include "framework/library/PrimitiveBody.h"

#include "framework/library/GDLStatements.h"
#include "framework/library/GDLWriter.h"
#include "framework/project/Body.h"
#include "framework/project/Edge.h"
#include "framework/project/Element3D.h"
#include "framework/project/Face.h"
#include "framework/project/Finish.h"
#include "framework/geometry/Cube.h"
#include "framework/geometry/Tolerances.h"
#include "framework/geometry/Vector3.h"
#include "framework/foundation/DataBufferOut.h"

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

namespace morvaine {

namespace {

// The status bits every body statement carries beside those of the body, its edges and its polygons.
constexpr uint32_t kEdgeStatusNotCurved = 262144;
constexpr uint32_t kPolygonStatusBase = 262210;
constexpr uint32_t kBodyStatusBase = 262176;

// A polygon or edge index from 0 as the body statements number it: from 1, 0 for none.
int32_t BodyStatementNumber(int32_t index, int32_t none) { return index == none ? 0 : index + 1; }

// The number of the polygon's unit normal among the body's directions: the 1-based position of the
// first listed direction it is parallel to, negated when it points the other way; a new direction is
// appended.
int32_t NormalNumber(std::vector<Vector3>& normals, const Vector3& normal)
{
    // Normals facing up, then along x, then down give 1, 2 and -1: the third is parallel to the
    // first but of opposite sense, so the list stays at two entries.
    const Vector3 unit = normal.GetUnit();
    for (size_t listed = 0; listed < normals.size(); ++listed) {
        if (!normals[listed].IsParallel(unit, kGeometryTolerance))
            continue;
        const int32_t number = static_cast<int32_t>(listed) + 1;
        return normals[listed].IsSameSense(unit, kGeometryTolerance) ? number : -number;
    }
    normals.push_back(unit);
    return static_cast<int32_t>(normals.size());
}

}  // namespace

// The model is shared, not copied, and may be null; GetBounds and Write3D both test for that.
PrimitiveBody::PrimitiveBody(std::shared_ptr<Element3D> model, bool writes2D, bool writes3D)
    : Primitive(0, AttributeIndex(1), AttributeIndex(1), writes2D, writes3D), model_(std::move(model))
{
}

std::unique_ptr<Cube> PrimitiveBody::GetBounds() const { return model_ != nullptr ? model_->GetBounds() : nullptr; }

bool PrimitiveBody::Write2D(DataBufferOut& out, AttributeParameterMap* /*map*/, const MorPoint& /*offset*/,
                            uint16_t /*indent*/) const
{
    return IsGood(out);
}

bool PrimitiveBody::Write3D(DataBufferOut& out, AttributeParameterMap* map, const MorPoint& offset,
                            uint16_t indent) const
{
    // The null test must stay ahead of IsEmpty, which is called through the pointer.
    if (!writes3D || model_ == nullptr || model_->IsEmpty())
        return true;
    for (int32_t index = 0; index < model_->GetBodyCount(); ++index) {
        const Body body = model_->GetBody(index);
        for (int32_t vertex = 0; vertex < body.GetVertexCount(Body::kWholeBody); ++vertex)
            WriteGDLVertex(out, body.GetVertex(vertex), offset, indent);
        for (int32_t number = 0; number < body.GetEdgeCount(Body::kWholeBody); ++number) {
            const Edge edge = body.GetEdge(number);
            // The edge slot keeps the last edge pen apart from the primitive's own pen, so a run
            // of edges with one pen needs a single statement.
            WritePenStatement(edge.GetPen().GetIndex(), out, map, indent, kEdgePenSlot);
            const uint32_t flags = edge.GetFlags();
            // Stored indices count from 0: an edge from vertex 0 to vertex 3 with polygon 0 on one
            // side and none on the other is written as 1, 4, 1, 0.
            WriteGDLEdge(out, edge.GetVertexIndex1() + 1, edge.GetVertexIndex2() + 1,
                         BodyStatementNumber(edge.GetPolygonIndex1(), Edge::kNone),
                         BodyStatementNumber(edge.GetPolygonIndex2(), Edge::kNone),
                         static_cast<int32_t>((flags & Edge::kCurved) != 0 ? flags : flags | kEdgeStatusNotCurved),
                         indent);
        }
        const int32_t polygons = body.GetPolygonCount();
        // Declared inside the body loop, so directions are never shared between bodies and their
        // numbering restarts.
        std::vector<Vector3> normals;
        std::vector<int32_t> normalNumbers;
        normalNumbers.reserve(static_cast<size_t>(polygons));
        // Keeps one signed number per polygon, at the polygon's own index, for the polygon loop
        // below to look up.
        for (int32_t polygon = 0; polygon < polygons; ++polygon)
            normalNumbers.push_back(NormalNumber(normals, body.GetPolygon(polygon).GetNormal()));
        for (const Vector3& normal : normals)
            WriteGDLNormal(out, normal, indent);
        for (int32_t polygon = 0; polygon < polygons; ++polygon) {
            const Face face = body.GetPolygon(polygon);
            if (map != nullptr) {
                Finish finish = face.GetMaterial();
                WriteGDLAttribute(finish, out, *map, indent, kOwnPenSlot, true, true);
            }
            std::vector<int32_t> edges;
            edges.reserve(static_cast<size_t>(face.GetEdgeCount()));
            for (int32_t reference = 0; reference < face.GetEdgeCount(); ++reference) {
                // Edge references are passed on as they come, without the shift by one used for
                // vertices; a contour break alone becomes 0, which separates the contours in the
                // list.
                const int32_t edge = face.GetEdgeIndex(reference, true);
                edges.push_back(edge == Face::kContourBreak ? 0 : edge);
            }
            WriteGDLPolygon3D(out, normalNumbers[static_cast<size_t>(polygon)],
                              static_cast<int32_t>(face.GetFlags() | kPolygonStatusBase), edges, indent);
        }
        // Comes last, since it gathers the vertices, edges, directions and polygons written above
        // into one body.
        WriteGDLBody(out, static_cast<int32_t>(body.GetFlags() | kBodyStatusBase), indent);
    }
    // The stream is tested once, after all bodies; a failure on the way does not stop the loops.
    return IsGood(out);
}

}  // namespace morvaine
