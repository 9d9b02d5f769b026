#include "framework/project/PolygonMemo.h"

#include "framework/project/MemoStore.h"
#include "framework/geometry/MorPoint.h"
#include "framework/geometry/MorPolygon.h"
#include "framework/geometry/PolyPoint.h"
#include "framework/geometry/Tolerances.h"
#include "framework/foundation/HostMemory.h"
#include "framework/foundation/ScopeExit.h"
#include "host/acapi/Geometry.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace morvaine {
namespace {

// The memo parts that hold the polygon arrays.
constexpr MemoPart kPolygonParts[] = {MemoPart::kCoordinates, MemoPart::kSubPolygonEnds, MemoPart::kArcs,
                                      MemoPart::kVertexIds, MemoPart::kHeights};

// An edge ending at the vertex is an arc: a turn the geometry layer would not take for a straight edge.
bool IsCurved(const PolyPoint& vertex) { return std::fabs(vertex.GetArcAngle()) > kGeometryTolerance; }

// The contours written: the outer one, then, for a closed polygon, each hole with vertices (an empty
// hole has no first vertex to close it with).
std::vector<const MorPolygon*> ContoursToWrite(const MorPolygon& polygon, bool closed)
{
    std::vector<const MorPolygon*> contours{&polygon};
    if (!closed)
        return contours;
    for (int32_t hole = 0; hole < polygon.GetHoleCount(); ++hole)
        if (polygon.GetHole(hole)->GetSize() > 0)
            contours.push_back(polygon.GetHole(hole));
    return contours;
}

// The arcs written for a contour: every curved vertex of a closed one (vertex 0 ends the closing edge),
// the curved vertices after the first of an open one.
int32_t CountWrittenArcs(const MorPolygon& contour, bool closed)
{
    int32_t arcs = 0;
    for (int32_t index = closed ? 0 : 1; index < contour.GetSize(); ++index)
        if (IsCurved(*contour.GetVertex(index)))
            ++arcs;
    return arcs;
}

// The handle holds at least that many entries of the size.
bool Holds(GSHandle handle, int64_t entries, size_t entrySize)
{
    return handle != nullptr && *handle != nullptr &&
           static_cast<int64_t>(GetHandleSize(handle)) >= entries * static_cast<int64_t>(entrySize);
}

// A new handle of that many bytes in the field, in place of the one there.
void Replace(GSHandle* field, int64_t bytes)
{
    if (*field != nullptr)
        KillHandle(field);
    *field = AllocateHandle(static_cast<GSSize>(bytes));
}

template <typename T>
T* DataOf(GSHandle handle)
{
    return handle != nullptr ? reinterpret_cast<T*>(*handle) : nullptr;
}

}  // namespace

PolygonMemo::PolygonMemo() = default;

PolygonMemo::PolygonMemo(const PolygonMemo& other)
    : Memo(other),
      polygon_(other.polygon_ != nullptr ? other.polygon_->Clone() : nullptr),
      counts_(other.counts_),
      hasVertexIds_(other.hasVertexIds_)
{
}

PolygonMemo& PolygonMemo::operator=(const PolygonMemo& other)
{
    if (this == &other)
        return *this;
    std::unique_ptr<MorPolygon> copy(other.polygon_ != nullptr ? other.polygon_->Clone() : nullptr);
    Memo::operator=(other);
    polygon_ = std::move(copy);
    counts_ = other.counts_;
    hasVertexIds_ = other.hasVertexIds_;
    return *this;
}

PolygonMemo::~PolygonMemo() = default;

bool PolygonMemo::IsLoaded() const { return polygon_ != nullptr && polygon_->IsValid(false); }

void PolygonMemo::SetPolygon(std::unique_ptr<MorPolygon> polygon)
{
    if (polygon.get() == polygon_.get())
        static_cast<void>(polygon.release());
    else
        polygon_ = std::move(polygon);
    SetLoadedFlag(true);
}

MorPolygon* PolygonMemo::SetPolygonCopy(const MorPolygon& polygon)
{
    // Through the owning setter, so that a kind's rule for its polygon holds on both roads.
    SetPolygon(std::unique_ptr<MorPolygon>(polygon.Clone()));
    return polygon_.get();
}

uint32_t PolygonMemo::GetMemoMask() const { return 1; }

std::unique_ptr<PolyPoint> PolygonMemo::CreateVertex(const MorPoint& coordinate, int32_t /*vertexIndex*/,
                                                     uint32_t vertexId, double arcAngle, MemoStore& /*store*/,
                                                     int32_t /*coordinateIndex*/)
{
    return std::make_unique<PolyPoint>(coordinate, arcAngle, vertexId);
}

bool PolygonMemo::CheckCounts(const API_Polygon& /*counts*/, MemoStore& /*store*/) { return true; }

void PolygonMemo::OnRead() {}

bool PolygonMemo::IsClosedPolygon() const { return true; }

API_Polygon& PolygonMemo::GetPolygonCountsRecord() { return counts_; }

bool PolygonMemo::AllocateVertexData(MemoStore& /*store*/, const API_Polygon& /*counts*/) { return true; }

void PolygonMemo::WriteVertexData(const PolyPoint& /*vertex*/, MemoStore& /*target*/, int32_t /*coordinateIndex*/) {}

MorPolygon* PolygonMemo::GetPolygon()
{
    Load(GetMemoMask());
    return polygon_.get();
}

const MorPolygon* PolygonMemo::GetPolygon() const { return const_cast<PolygonMemo*>(this)->GetPolygon(); }

std::unique_ptr<MorPolygon> PolygonMemo::ReleasePolygon()
{
    SetLoadedFlag(false);
    return std::move(polygon_);
}

bool PolygonMemo::GetPolygonCounts(API_Polygon& counts)
{
    MorPolygon* polygon = GetPolygon();
    // A polygon the host refused to give is not known to be none: the counts given stay.
    if (polygon == nullptr && !GetLoadedFlag())
        return false;
    counts = API_Polygon{};
    if (polygon == nullptr || polygon->GetSize() == 0)
        return false;
    polygon->RenumberVertices(false);
    const bool closed = IsClosedPolygon();
    const std::vector<const MorPolygon*> contours = ContoursToWrite(*polygon, closed);
    for (const MorPolygon* contour : contours) {
        counts.nCoords += contour->GetSize() + (closed ? 1 : 0);
        counts.nArcs += CountWrittenArcs(*contour, closed);
    }
    counts.nSubPolys = static_cast<int32_t>(contours.size());
    return true;
}

bool PolygonMemo::MovePolygonTo(const MorPoint& point, const API_Polygon& hostCounts)
{
    MorPolygon* polygon = GetPolygon();
    if (polygon == nullptr)
        return GetLoadedFlag() || hostCounts.nCoords <= 0;
    if (polygon->GetSize() == 0)
        return true;
    const PolyPoint& first = *polygon->GetVertex(0);
    *polygon += MorPoint(point.GetX() - first.GetX(), point.GetY() - first.GetY(), 0.0);
    return true;
}

bool PolygonMemo::AllocateHandles(MemoStore& store, const API_Polygon& counts, PolygonArrays& arrays)
{
    if (counts.nCoords < 1 || counts.nSubPolys < 1 || counts.nArcs < 0)
        return false;
    const int64_t coordinates = static_cast<int64_t>(counts.nCoords) + 1;
    Replace(store.GetHandleAddress(MemoPart::kVertexIds), coordinates * static_cast<int64_t>(sizeof(uint32_t)));
    Replace(store.GetHandleAddress(MemoPart::kCoordinates), coordinates * static_cast<int64_t>(sizeof(API_Coord)));
    Replace(store.GetHandleAddress(MemoPart::kSubPolygonEnds),
            (static_cast<int64_t>(counts.nSubPolys) + 1) * static_cast<int64_t>(sizeof(int32_t)));
    GSHandle* arcs = store.GetHandleAddress(MemoPart::kArcs);
    if (counts.nArcs > 0)
        Replace(arcs, static_cast<int64_t>(counts.nArcs) * static_cast<int64_t>(sizeof(API_PolyArc)));
    else if (*arcs != nullptr)
        KillHandle(arcs);
    GSHandle* heights = store.GetHandleAddress(MemoPart::kHeights);
    if (*heights != nullptr)
        ResizeHandle(heights, static_cast<GSSize>(coordinates * static_cast<int64_t>(sizeof(double))));
    return GetHandles(store, counts, arrays);
}

bool PolygonMemo::GetHandles(MemoStore& store, const API_Polygon& counts, PolygonArrays& arrays)
{
    arrays = PolygonArrays{};
    if (counts.nCoords < 1 || counts.nSubPolys < 1 || counts.nArcs < 0)
        return false;
    const GSHandle coordinates = store.GetHandle(MemoPart::kCoordinates);
    const GSHandle ends = store.GetHandle(MemoPart::kSubPolygonEnds);
    const GSHandle arcs = store.GetHandle(MemoPart::kArcs);
    const GSHandle vertexIds = store.GetHandle(MemoPart::kVertexIds);
    const GSHandle heights = store.GetHandle(MemoPart::kHeights);
    // Every array is read as far as the counts say: one that is shorter would be read, or written,
    // past its end.
    const int64_t entries = static_cast<int64_t>(counts.nCoords) + 1;
    if (!Holds(coordinates, entries, sizeof(API_Coord)) ||
        !Holds(ends, static_cast<int64_t>(counts.nSubPolys) + 1, sizeof(int32_t)) ||
        (counts.nArcs > 0 && !Holds(arcs, counts.nArcs, sizeof(API_PolyArc))) ||
        (vertexIds != nullptr && !Holds(vertexIds, entries, sizeof(uint32_t))) ||
        (heights != nullptr && !Holds(heights, entries, sizeof(double))))
        return false;
    for (MemoPart part : kPolygonParts)
        if (GSHandle handle = store.GetHandle(part); handle != nullptr)
            LockHandle(handle);
    arrays.coordinates = DataOf<API_Coord>(coordinates);
    arrays.ends = DataOf<int32_t>(ends);
    arrays.arcs = counts.nArcs > 0 ? DataOf<API_PolyArc>(arcs) : nullptr;
    arrays.vertexIds = DataOf<uint32_t>(vertexIds);
    arrays.heights = DataOf<double>(heights);
    return true;
}

void PolygonMemo::UnlockHandles(MemoStore& store)
{
    for (MemoPart part : kPolygonParts)
        if (GSHandle handle = store.GetHandle(part); handle != nullptr)
            UnlockHandle(handle);
}

bool PolygonMemo::WriteTo(MemoStore& store)
{
    MorPolygon* polygon = GetPolygon();
    if (polygon == nullptr)
        return false;
    API_Polygon& counts = GetPolygonCountsRecord();
    if (!GetPolygonCounts(counts) || !CheckCounts(counts, store))
        return false;
    PolygonArrays arrays;
    if (!AllocateHandles(store, counts, arrays))
        return false;
    const auto unlock = MakeScopeExit([this, &store] { UnlockHandles(store); });
    if (!AllocateVertexData(store, counts))
        return false;
    WriteArrays(store, *polygon, arrays);
    return true;
}

void PolygonMemo::WriteArrays(MemoStore& store, const MorPolygon& polygon, const PolygonArrays& arrays)
{
    const bool closed = IsClosedPolygon();
    arrays.coordinates[0] = API_Coord{closed ? 0.0 : -1.0, 0.0};
    // A kind whose memo keeps no contour ends or arcs (a spline's points) hands out none.
    if (arrays.ends != nullptr)
        arrays.ends[0] = 0;
    if (arrays.vertexIds != nullptr)
        arrays.vertexIds[0] = polygon.GetLastVertexId();
    if (arrays.heights != nullptr)
        arrays.heights[0] = 0.0;
    int32_t coordinate = 0;
    int32_t arc = 0;
    int32_t contourNumber = 0;
    for (const MorPolygon* contour : ContoursToWrite(polygon, closed)) {
        const int32_t count = contour->GetSize();
        // A closed contour ends with its first vertex again.
        const int32_t written = closed ? count + 1 : count;
        for (int32_t index = 0; index < written; ++index) {
            const PolyPoint& vertex = *contour->GetVertex(index == count ? 0 : index);
            ++coordinate;
            arrays.coordinates[coordinate] = API_Coord{vertex.GetX(), vertex.GetY()};
            if (arrays.vertexIds != nullptr)
                arrays.vertexIds[coordinate] = vertex.GetId();
            if (arrays.heights != nullptr)
                arrays.heights[coordinate] = vertex.GetZ();
            if (arrays.arcs != nullptr && index > 0 && IsCurved(vertex))
                arrays.arcs[arc++] = API_PolyArc{coordinate - 1, coordinate, vertex.GetArcAngle()};
            WriteVertexData(vertex, store, coordinate);
        }
        if (arrays.ends != nullptr)
            arrays.ends[++contourNumber] = coordinate;
    }
}

bool PolygonMemo::ReadFrom(MemoStore& store)
{
    SetLoadedFlag(false);
    polygon_.reset();
    const API_Polygon counts = GetReadCounts(store);
    hasVertexIds_ = store.GetHandle(MemoPart::kVertexIds) != nullptr ? 1 : 0;
    PolygonArrays arrays;
    if (!GetHandles(store, counts, arrays))
        return false;
    // A kind that keeps its arrays apart from the memo's polygon fields has vertex ids when its own
    // arrays do.
    hasVertexIds_ = arrays.vertexIds != nullptr ? 1 : 0;
    std::unique_ptr<MorPolygon> polygon;
    {
        const auto unlock = MakeScopeExit([this, &store] { UnlockHandles(store); });
        polygon = ReadArrays(store, counts, arrays);
    }
    if (polygon == nullptr)
        return false;
    polygon_ = std::move(polygon);
    SetLoadedFlag(true);
    OnRead();
    return true;
}

std::unique_ptr<MorPolygon> PolygonMemo::ReadArrays(MemoStore& store, const API_Polygon& counts,
                                                    const PolygonArrays& arrays)
{
    const int32_t coordinates = counts.nCoords;
    // The arc angle of the edge that ends at each coordinate. An entry that names a coordinate the
    // arrays do not hold makes the record unusable, as a contour that does not fit does.
    std::vector<double> arcAngles(static_cast<size_t>(coordinates) + 1, 0.0);
    for (int32_t entry = 0; entry < counts.nArcs; ++entry) {
        const API_PolyArc& arc = arrays.arcs[entry];
        if (arc.begIndex < 1 || arc.begIndex > coordinates || arc.endIndex < 1 || arc.endIndex > coordinates)
            return nullptr;
        arcAngles[static_cast<size_t>(arc.endIndex)] = arc.arcAngle;
    }
    const bool closed = IsClosedPolygon();
    const int32_t contours = arrays.ends != nullptr ? counts.nSubPolys : 1;
    std::unique_ptr<MorPolygon> polygon;
    for (int32_t contour = 1; contour <= contours; ++contour) {
        const int32_t start = arrays.ends != nullptr ? arrays.ends[contour - 1] : 0;
        const int32_t end = arrays.ends != nullptr ? arrays.ends[contour] : coordinates;
        // Holes always end with their closing point; the outer contour when the polygon is closed.
        const bool closingPoint = contour > 1 || closed;
        const int32_t vertices = end - start - (closingPoint ? 1 : 0);
        if (vertices < 1 || start < 0 || end > coordinates)
            return nullptr;
        MorPolygon* target = nullptr;
        if (contour == 1) {
            polygon = std::make_unique<MorPolygon>(vertices, contours - 1, true);
            target = polygon.get();
        } else {
            target = polygon->AddHole(new MorPolygon(vertices, 0, true));
        }
        const int32_t first = start + (closingPoint ? 2 : 1);
        for (int32_t index = first; index <= end; ++index) {
            const API_Coord& coord = arrays.coordinates[index];
            const double height = arrays.heights != nullptr ? arrays.heights[index] : 0.0;
            const uint32_t id = hasVertexIds_ != 0 && arrays.vertexIds != nullptr ? arrays.vertexIds[index] : 0;
            std::unique_ptr<PolyPoint> vertex = CreateVertex(MorPoint(coord.x, coord.y, height), index - first, id,
                                                             arcAngles[static_cast<size_t>(index)], store, index);
            target->push_back(vertex.release());
        }
    }
    polygon->SetClosed(closed);
    if (hasVertexIds_ != 0 && arrays.vertexIds != nullptr) {
        // Ids handed out later must lie above every id read, or a new vertex would share one.
        const uint32_t lastId = std::max(arrays.vertexIds[0], polygon->GetMaxVertexId());
        polygon->SetLastVertexId(lastId);
        for (int32_t hole = 0; hole < polygon->GetHoleCount(); ++hole)
            polygon->GetHole(hole)->SetLastVertexId(lastId);
    } else {
        polygon->RenumberVertices(false);
    }
    return polygon;
}

}  // namespace morvaine
