/*
 * Turns the host's stream of shape records into drawing primitives at the end of a caller's list.
 * ReadShapePrimitives readies one shared stream state and starts the host call; ShapePrimsCallback
 * then passes each record to TakeShapePrimitive, which picks a Make function by the record's kind.
 * Marker records make no primitive: they switch flags in the shared state, and these decide how
 * the records after them are treated. The order in which records arrive therefore matters, as a
 * closed polygon becomes a hatch only between a border-begin marker that brought a hatch record
 * and its end marker.
 */
#include "framework/element/ShapePrimitives.h"

#include "framework/library/PrimitiveArc.h"
#include "framework/library/PrimitiveDistortedHatch.h"
#include "framework/library/PrimitiveHatch.h"
#include "framework/library/PrimitiveLine.h"
#include "framework/library/PrimitivePoint.h"
#include "framework/library/PrimitivePolygon.h"
#include "framework/library/PrimitiveText.h"
#include "framework/project/PolygonConstructor.h"
#include "framework/runtime/ElementVuve.h"
#include "framework/runtime/HostEnvironment.h"
#include "framework/runtime/HostGuard.h"
#include "framework/runtime/ProjectServices.h"
#include "framework/geometry/MorArc.h"
#include "framework/geometry/MorPolygon.h"
#include "framework/geometry/PolyPoint.h"
#include "framework/foundation/HostOwners.h"
#include "framework/foundation/ScopeExit.h"
#include "framework/foundation/String.h"
#include "host/acapi/Errors.h"
#include "host/acapi/ShapePrims.h"
#include "host/gs/Memory.h"
#include "host/gs/UniString.h"

#include <cmath>
#include <memory>

namespace morvaine {
namespace {

// A polyline edge bent by less than this is drawn straight.
constexpr double kShapeArcTolerance = 1e-5;

// What the extraction keeps while one host call runs.
struct ShapeStream {
    // Null outside a host call, which is how TakeShapePrimitive knows that no extraction is
    // running.
    PrimitiveList* target = nullptr;
    bool includeHatchLines = false;
    // The record that came with the last hatch-border-begin marker.
    API_PrimHatchBorder hatch{};
    // False while the border marker came without a record; polygons inside such a border are made
    // as plain polygons or lines.
    bool hasHatch = false;
    bool inHatchBorder = false;
    bool inHatchLines = false;
};

// The callback has no parameter for a caller's context, so it and ReadShapePrimitives meet in this
// one object.
ShapeStream& TheShapeStream()
{
    static ShapeStream stream;
    return stream;
}

// The host's records come as their common head; the kind in the head tells the whole record.
template <typename Record>
const Record& RecordOf(const API_PrimHead& head)
{
    // Valid only when Record is the type that head.typeID stands for and begins with the head; the
    // switch in TakeShapePrimitive sees to the match. The reference points into the host's record,
    // so nothing may keep it after the callback returns.
    return *reinterpret_cast<const Record*>(&head);
}

// The Unicode text wins when both are given. With neither, a text primitive with empty content is
// still made.
std::shared_ptr<Primitive> MakeText(const API_PrimHead& head, const void* text, const void* unicodeText)
{
    String content;
    if (unicodeText != nullptr)
        content = GS::UniString(static_cast<const GS::UniChar*>(unicodeText));
    else if (text != nullptr)
        content = static_cast<const char*>(text);
    return std::make_shared<PrimitiveText>(RecordOf<API_PrimText>(head), content, true, false);
}

// The angle of the arc record that runs from coordinate end - 1 to end; 0 for none.
double ArcAngleTo(int32_t end, const API_PolyArc* arcs, int32_t arcCount)
{
    for (int32_t arc = 0; arcs != nullptr && arc < arcCount; ++arc) {
        // Only a record for exactly this edge counts: for end 3 it must run from 2 to 3. One from
        // 1 to 3 is passed over and the edge stays straight.
        if (arcs[arc].begIndex == end - 1 && arcs[arc].endIndex == end)
            return arcs[arc].arcAngle;
    }
    return 0.0;
}

std::shared_ptr<Primitive> MakePolyLine(const API_PrimHead& head, const void* coordinateData, const void* arcData)
{
    const auto& record = RecordOf<API_PrimPolyLine>(head);
    const auto* coordinates = static_cast<const API_Coord*>(coordinateData);
    const auto* arcs = static_cast<const API_PolyArc*>(arcData);
    const int32_t count = record.nCoords;
    // At least one coordinate is needed, since coordinates[1] is read below; entry 0 is never
    // read.
    if (coordinates == nullptr || count < 1)
        return nullptr;
    const AttributeIndex lineType(record.ltypeInd);
    // The coordinates count from 1.
    if (count == 1)
        return std::make_shared<PrimitivePoint>(MorPoint(coordinates[1]), 0, AttributeIndex(1), true, false);
    if (count == 2) {
        const MorPoint start(coordinates[1]);
        // Two coordinates have a single edge, so the first arc record is taken without comparing
        // its indices. The sign of the angle doesn't matter here: -0.5 gives an arc, 0.000004 a
        // line.
        if (arcs != nullptr && record.nArcs > 0 && std::abs(arcs[0].arcAngle) > kShapeArcTolerance) {
            const MorArc arc(start, PolyPoint(coordinates[2], arcs[0].arcAngle, 0));
            return std::make_shared<PrimitiveArc>(arc, head.drawIndex, AttributeIndex(head.pen), lineType, true,
                                                  false);
        }
        return std::make_shared<PrimitiveLine>(start, MorPoint(coordinates[2]), head.drawIndex,
                                               AttributeIndex(head.pen), lineType, true, false);
    }
    // A polyline is a path: its last coordinate does not lead back to its first.
    MorPolygon path(count, 0, false);
    for (int32_t coordinate = 1; coordinate <= count; ++coordinate) {
        // A vertex carries the angle of the edge that leads to it, so the first has none. With 3
        // coordinates, vertex 2 takes the arc from 1 to 2 and vertex 3 the arc from 2 to 3.
        const double angle = coordinate > 1 ? ArcAngleTo(coordinate, arcs, record.nArcs) : 0.0;
        path.push_back(new PolyPoint(coordinates[coordinate], angle, path.GetNewVertexId()));
    }
    return std::make_shared<PrimitivePolygon>(record, path, true, false);
}

std::shared_ptr<Primitive> MakeTriangle(const API_PrimHead& head)
{
    const auto& record = RecordOf<API_PrimTri>(head);
    MorPolygon triangle(3);
    for (const API_Coord& corner : record.c)
        triangle.push_back(new PolyPoint(corner, 0.0, triangle.GetNewVertexId()));
    return std::make_shared<PrimitivePolygon>(record, triangle, true, false);
}

// A copy of a host handle that the scope kills; empty for a null handle.
void CopyHandle(const void* handle, HostHandle& copy)
{
    // A copy that fails is reset, so the caller finds it empty, just as for a null handle.
    if (handle != nullptr && BMHandleToHandle(static_cast<GSConstHandle>(handle), copy.Slot()) != 0)
        copy.Reset();
}

std::shared_ptr<Primitive> MakePolygon(const API_PrimHead& head, const ShapeStream& stream, const void* coordinateData,
                                       const void* endData, const void* arcData)
{
    // Coordinates and contour ends are required; the arc handle may be null, which leaves its copy
    // empty.
    if (coordinateData == nullptr || endData == nullptr)
        return nullptr;
    const auto& record = RecordOf<API_PrimPoly>(head);
    HostHandle coordinates;
    HostHandle ends;
    HostHandle arcs;
    CopyHandle(coordinateData, coordinates);
    CopyHandle(endData, ends);
    CopyHandle(arcData, arcs);
    const API_Polygon counts{record.nCoords, record.nSubPolys, record.nArcs};
    PolygonConstructor reader;
    std::unique_ptr<MorPolygon> polygon =
        reader.ReadPolygon(counts, reinterpret_cast<API_Coord**>(coordinates.Get()),
                           reinterpret_cast<int32_t**>(ends.Get()), reinterpret_cast<API_PolyArc**>(arcs.Get()));
    if (polygon == nullptr || polygon->GetSize() < 2)
        return nullptr;
    // This test comes before the one for two vertices, so a closed polygon in a hatch border
    // always becomes a hatch. An open one falls through to a line or a plain polygon.
    if (polygon->IsClosed() && stream.inHatchBorder && stream.hasHatch) {
        if (stream.hatch.orientation.type != 0)
            return std::make_shared<PrimitiveDistortedHatch>(record, stream.hatch, *polygon, true, false);
        return std::make_shared<PrimitiveHatch>(record, stream.hatch, *polygon, true, false);
    }
    if (polygon->GetSize() == 2) {
        return std::make_shared<PrimitiveLine>(*polygon->GetVertex(0), *polygon->GetVertex(1), head.drawIndex,
                                               AttributeIndex(head.pen), AttributeIndex(record.ltypeInd), true,
                                               false);
    }
    return std::make_shared<PrimitivePolygon>(record, *polygon, AttributeIndex(0), true, false);
}

GSErrCode TakeShapePrimitive(const API_PrimHead* head, const void* par1, const void* par2, const void* par3)
{
    ShapeStream& stream = TheShapeStream();
    if (stream.target == nullptr)
        return acapi::kErrStopShapePrimitives;
    // A missing record is skipped without ending the stream.
    if (head == nullptr)
        return acapi::kNoError;

    std::shared_ptr<Primitive> made;
    switch (head->typeID) {
    case acapi::kPrimPoint:
        made = std::make_shared<PrimitivePoint>(RecordOf<API_PrimPoint>(*head), true, false);
        break;
    case acapi::kPrimLine:
        made = std::make_shared<PrimitiveLine>(RecordOf<API_PrimLine>(*head), true, false);
        break;
    case acapi::kPrimArc:
        made = std::make_shared<PrimitiveArc>(RecordOf<API_PrimArc>(*head), true, false);
        break;
    case acapi::kPrimText:
        made = MakeText(*head, par1, par2);
        break;
    case acapi::kPrimPolyLine:
        // The arcs of a polyline come in the third parameter; the second is not used.
        made = MakePolyLine(*head, par1, par3);
        break;
    case acapi::kPrimTriangle:
        made = MakeTriangle(*head);
        break;
    case acapi::kPrimPolygon:
        made = MakePolygon(*head, stream, par1, par2, par3);
        break;
    case acapi::kPrimHatchBorderBegin:
        stream.inHatchBorder = true;
        stream.hasHatch = par1 != nullptr;
        // Copied by value, because the polygons that need it arrive in later callbacks.
        stream.hatch = par1 != nullptr ? *static_cast<const API_PrimHatchBorder*>(par1) : API_PrimHatchBorder{};
        break;
    case acapi::kPrimHatchBorderEnd:
        stream.inHatchBorder = false;
        stream.hasHatch = false;
        break;
    case acapi::kPrimHatchLinesBegin:
        stream.inHatchLines = true;
        break;
    case acapi::kPrimHatchLinesEnd:
        stream.inHatchLines = false;
        break;
    // Kinds not listed leave made null, so they add nothing and the stream goes on.
    default:
        break;
    }
    // Markers have already taken effect here, so leaving out pattern lines never upsets the flags.
    if (made != nullptr && (!stream.inHatchLines || stream.includeHatchLines)) {
        made->isHatchLine = stream.inHatchLines;
        made->isHatchBorder = stream.inHatchBorder;
        stream.target->push_back(std::move(made));
    }
    return acapi::kNoError;
}

}  // namespace

bool ReadShapePrimitives(Element& element, PrimitiveList& primitives, bool includeHatchLines)
{
    ShapeStream& stream = TheShapeStream();
    // Set up before the try block, so the target is cleared on every way out, a throw included,
    // and no pointer to the caller's list outlives the call.
    auto endOfCall = MakeScopeExit([&stream] { stream.target = nullptr; });
    try {
        ProjectServices& project = HostEnvironment::Get().GetProject();
        project.SetCurrentDatabase(project.GetPlanDrawing());
        // Drops flags left by a stream that stopped between a begin and an end marker; a leftover
        // inHatchLines would filter out ordinary primitives. It must come before the target is
        // set, as it nulls it.
        stream = ShapeStream();
        stream.target = &primitives;
        stream.includeHatchLines = includeHatchLines;
        API_Elem_Head head{};
        element.GetVuve().GetHead(head, false);
        return ACAPI_Element_ShapePrims(head, &ShapePrimsCallback) == acapi::kNoError;
    } catch (...) {
        return false;
    }
}

GSErrCode ShapePrimsCallback(const API_PrimHead* primitive, const void* par1, const void* par2, const void* par3)
{
    // Exceptions from making a primitive end here instead of unwinding through the host's own
    // frames.
    return RunGuarded(acapi::kErrStopShapePrimitives,
                      [&] { return TakeShapePrimitive(primitive, par1, par2, par3); });
}

}  // namespace morvaine
