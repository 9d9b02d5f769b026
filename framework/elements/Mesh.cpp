/*
 * Keeps a mesh as a host record plus two memo parts, the contour polygon with its heights and the
 * level data, and moves them between the host's handles and editable objects. Level data are lines
 * of several vertices and single points; the host's form is one flat coordinate array beside an
 * array of group ends, which ReadFrom splits up and WriteTo joins again. The level accessors call
 * LoadLevels before they touch the lists, and those that change them refuse with false when it
 * fails. LoadMemo and CreateHostMemo hand both parts to shared helpers. Pens, finishes, flags and
 * elevation work on the record, while quantities are queried through the element's link.
 */
#include "framework/elements/Mesh.h"

#include "framework/elements/KindMemo.h"
#include "framework/elements/KindRecord.h"
#include "framework/elements/ShapeAttributes.h"
#include "framework/element/QuantityQuery.h"
#include "framework/geometry/MorPolygon.h"
#include "framework/geometry/PolyList.h"
#include "framework/geometry/PolyPoint.h"
#include "framework/foundation/HostMemory.h"
#include "framework/foundation/ScopeExit.h"
#include "host/acapi/ElementMemo.h"
#include "host/acapi/Quantities.h"

#include <array>
#include <iterator>
#include <stdexcept>
#include <utility>

namespace morvaine {
namespace {

// The pointer to member picks which field of the host's mesh quantities is answered, so a further
// quantity getter needs no more than another field name.
double MeshQuantity(const ElementVuve& link, double API_MeshQuantity::*field)
{
    return QueryQuantity(link, &API_ElementQuantity::mesh, field);
}

// The pens of the record by part: the whole mesh sets the contour's, the second, the tenth and both
// cut-fill pens, not those of parts 6 and 8.
std::array<PartPen, 7> MeshPens(API_MeshType& mesh)
{
    // The entries point into the record passed in: writing through one changes that record, and
    // the table must not outlive it.
    return {{{1, &mesh.contPen, true},
             {2, &mesh.secondPen, true},
             {6, &mesh.pen6, false},
             {8, &mesh.pen8, false},
             {10, &mesh.pen10, true},
             {kCutFillPenPart, &mesh.cutFillPen, true},
             {kCutFillBackgroundPenPart, &mesh.cutFillBackgroundPen, true}}};
}

// The ends decide whether a store holds level data: coordinates without ends cannot be split into
// groups.
bool HoldsMeshLevels(const MemoStore& store) { return store.GetHandle(MemoPart::kMeshLevelEnds) != nullptr; }

// A bad index and a null replacement in SetLevelLine both end here, so callers meet the same
// std::out_of_range for either.
void ThrowBadIndex() { throw std::out_of_range(""); }

template <typename Count>
void CheckIndex(int32_t index, Count count)
{
    // The count is cast to a signed type so that the comparison stays signed. With a count of 3
    // the indexes 0 to 2 pass; with a count of 0 none does, which also keeps callers from
    // following a null list.
    if (index < 0 || index >= static_cast<int32_t>(count))
        ThrowBadIndex();
}

}  // namespace

// ---- PolygonLevelMemo ------------------------------------------------------------------------------------

bool PolygonLevelMemo::WriteTo(MemoStore& store)
{
    // A height array in the store makes the polygon's writer fill it, one height per coordinate.
    GSHandle* heights = store.GetHandleAddress(MemoPart::kHeights);
    // An array already in the store is kept. This has to come before the polygon's writer runs, as
    // the writer looks for the array.
    if (*heights == nullptr)
        *heights = AllocateHandle(0);
    return PolygonMemo::WriteTo(store);
}

void PolygonLevelMemo::SetPolygon(std::unique_ptr<MorPolygon> polygon)
{
    // A mesh contour is a closed outline, so the flag is forced whatever the caller passed. Null
    // goes through untouched.
    if (polygon != nullptr)
        polygon->SetClosed(true);
    PolygonMemo::SetPolygon(std::move(polygon));
}

uint32_t PolygonLevelMemo::GetMemoMask() const { return kMemoMask; }

// ---- MeshMemo ---------------------------------------------------------------------------------------------

MeshMemo::MeshMemo() = default;

// Lines and points are cloned, so that the copy and the source can be edited and destroyed apart.
// A list that was never created stays null in the copy.
MeshMemo::MeshMemo(const MeshMemo& other)
    : Memo(other),
      lines_(other.lines_ != nullptr ? other.lines_->Clone() : nullptr),
      points_(other.points_ != nullptr ? other.points_->Clone() : nullptr)
{
}

MeshMemo::~MeshMemo() = default;

bool MeshMemo::IsLoaded() const { return true; }

uint32_t MeshMemo::GetMemoMask() const { return kMemoMask; }

bool MeshMemo::WriteTo(MemoStore& store)
{
    // The host's level data are written back as they are: never an unread part in their place.
    if (!LoadLevels())
        return false;
    const int32_t lines = GetLevelLineCount();
    const int32_t points = GetLevelPointCount();
    // Nothing to write: the part is named only when the host held some, so that it drops them.
    if (lines + points == 0)
        return true;
    // Both handles are sized before anything is written, so the vertices are counted first: each
    // point adds one coordinate, each line as many as it has vertices. Lines of 4 and 3 vertices
    // with one point need 8 coordinates and 3 ends.
    int64_t coordinates = points;
    if (lines_ != nullptr)
        for (const MorPolygon* line : *lines_)
            coordinates += line->GetSize();
    GSHandle* coordinateField = store.GetHandleAddress(MemoPart::kMeshLevelCoordinates);
    GSHandle* endField = store.GetHandleAddress(MemoPart::kMeshLevelEnds);
    // The store's old handles are freed first, since the fields are about to be overwritten and
    // nothing else here would release them.
    if (*coordinateField != nullptr)
        KillHandle(coordinateField);
    if (*endField != nullptr)
        KillHandle(endField);
    *coordinateField = AllocateHandle(static_cast<GSSize>(coordinates * static_cast<int64_t>(sizeof(API_MeshLevelCoord))));
    *endField = AllocateHandle(static_cast<GSSize>((lines + points) * static_cast<int64_t>(sizeof(int32_t))));
    // Locked after both allocations and before the raw pointers are taken: the host may move an
    // unlocked block, which would leave records and ends dangling. The scope exit unlocks on every
    // way out.
    LockHandle(*coordinateField);
    LockHandle(*endField);
    const auto unlock = MakeScopeExit([&] {
        UnlockHandle(*coordinateField);
        UnlockHandle(*endField);
    });
    auto* records = reinterpret_cast<API_MeshLevelCoord*>(**coordinateField);
    auto* ends = reinterpret_cast<int32_t*>(**endField);
    // written counts the coordinates stored so far, so after a group's last vertex it is that
    // group's end, one past its last index. For lines of 4 and 3 vertices and one point the ends
    // become 4, 7, 8.
    int32_t written = 0;
    int32_t group = 0;
    auto write = [&](const PolyPoint& vertex) {
        records[written] = API_MeshLevelCoord{{vertex.GetX(), vertex.GetY(), vertex.GetZ()}, vertex.GetId(), 0};
        ++written;
    };
    // Lines go first, then points, whatever order the host had them in. A line left with a single
    // vertex is written as a group of one, which ReadFrom takes for a point.
    if (lines_ != nullptr) {
        for (const MorPolygon* line : *lines_) {
            for (int32_t index = 0; index < line->GetSize(); ++index)
                write(*line->GetVertex(index));
            ends[group++] = written;
        }
    }
    for (int32_t index = 0; index < points; ++index) {
        write(*points_->GetVertex(index));
        ends[group++] = written;
    }
    return true;
}

bool MeshMemo::ReadFrom(MemoStore& store)
{
    // The earlier state is dropped first, so that a second read replaces the levels instead of
    // adding to them.
    SetLoadedFlag(false);
    lines_.reset();
    points_.reset();
    const GSHandle coordinateHandle = store.GetHandle(MemoPart::kMeshLevelCoordinates);
    const GSHandle endHandle = store.GetHandle(MemoPart::kMeshLevelEnds);
    // The number of groups follows from the handle's size: 12 bytes of 4-byte ends are 3 groups. A
    // missing handle counts as 0.
    const int64_t groups = endHandle != nullptr ? GetHandleSize(endHandle) / static_cast<int64_t>(sizeof(int32_t)) : 0;
    // Level data the host holds are named with the next store even when they were all removed.
    SetHeldFlag(coordinateHandle != nullptr || endHandle != nullptr);
    // No level data is a valid, empty state, so it counts as a successful read.
    if (coordinateHandle == nullptr || groups == 0) {
        SetLoadedFlag(true);
        return true;
    }
    const int64_t coordinates = GetHandleSize(coordinateHandle) / static_cast<int64_t>(sizeof(API_MeshLevelCoord));
    LockHandle(coordinateHandle);
    LockHandle(endHandle);
    const auto unlock = MakeScopeExit([&] {
        UnlockHandle(coordinateHandle);
        UnlockHandle(endHandle);
    });
    const auto* records = reinterpret_cast<const API_MeshLevelCoord*>(*coordinateHandle);
    const auto* ends = reinterpret_cast<const int32_t*>(*endHandle);
    bool usable = true;
    int32_t start = 0;
    // Each group runs from the previous end up to its own. Ends 4, 5, 8 give a line of vertices 0
    // to 3, a point at 4 and a line of vertices 5 to 7.
    for (int64_t group = 0; group < groups; ++group) {
        const int32_t end = ends[group];
        // An end past the coordinates, or before the group's start, would read outside the array.
        if (end < start || end > coordinates) {
            usable = false;
            break;
        }
        // Two or more vertices make a line of their own; a single one joins the shared points_
        // polygon, which serves as a container and not as an outline. An empty group, its end
        // equal to its start, leaves target null, and the loop below then has nothing to copy.
        auto line = end - start > 1 ? std::make_unique<MorPolygon>(end - start, 0, false) : nullptr;
        MorPolygon* target = line.get();
        if (target == nullptr && end > start) {
            if (points_ == nullptr)
                points_ = std::make_unique<MorPolygon>(5, 0, false);
            target = points_.get();
        }
        for (int32_t index = start; index < end; ++index) {
            const API_MeshLevelCoord& record = records[index];
            // The host's vertex ID stays with the vertex, so that WriteTo can hand it back.
            target->push_back(new PolyPoint(MorPoint(record.c), 0.0, record.vertexID));
        }
        if (line != nullptr) {
            if (lines_ == nullptr)
                lines_ = std::make_unique<PolyList>();
            // Ownership passes to the list here; until then the unique_ptr frees the line if
            // something throws.
            lines_->push_back(line.release());
        }
        start = end;
    }
    SetLoadedFlag(true);
    return usable;
}

// Reading on demand changes the memo, so the const accessors need the cast. The levels are
// logically the same before and after.
bool MeshMemo::LoadLevels() const { return const_cast<MeshMemo*>(this)->Load(GetMemoMask()); }

int32_t MeshMemo::GetLevelLineCount() const
{
    // The result of the load is ignored: a caller that must tell a failed load from an empty mesh
    // has to ask LoadLevels, as WriteTo does.
    LoadLevels();
    return lines_ != nullptr ? static_cast<int32_t>(lines_->size()) : 0;
}

MorPolygon* MeshMemo::GetLevelLine(int32_t index) const
{
    // Counting loads the levels first, and a null list counts 0, so the check throws before lines_
    // is followed. The line answered still belongs to the memo.
    CheckIndex(index, GetLevelLineCount());
    return *std::next(lines_->begin(), index);
}

bool MeshMemo::SetLevelLine(std::unique_ptr<MorPolygon> polygon, int32_t index)
{
    if (!LoadLevels())
        return false;
    CheckIndex(index, GetLevelLineCount());
    // Checked before the erase, so that a refused null leaves the old line in place.
    if (polygon == nullptr)
        ThrowBadIndex();
    // erase answers the position after the removed line, and inserting before it puts the new line
    // at the same index: replacing 1 of 0, 1, 2 leaves 0 and 2 where they were.
    auto position = lines_->erase(std::next(lines_->begin(), index));
    lines_->insert(position, polygon.release());
    return true;
}

bool MeshMemo::RemoveLevelLine(int32_t index)
{
    if (!LoadLevels())
        return false;
    CheckIndex(index, GetLevelLineCount());
    lines_->erase(std::next(lines_->begin(), index));
    return true;
}

bool MeshMemo::AddLevelLine(std::unique_ptr<MorPolygon> polygon)
{
    // A refused polygon is destroyed with the parameter, not given back to the caller.
    if (polygon == nullptr || !LoadLevels())
        return false;
    if (lines_ == nullptr)
        lines_ = std::make_unique<PolyList>();
    lines_->push_back(polygon.release());
    return true;
}

int32_t MeshMemo::GetLevelPointCount() const
{
    LoadLevels();
    return points_ != nullptr ? points_->GetSize() : 0;
}

PolyPoint* MeshMemo::GetLevelPoint(int32_t index) const
{
    // As with lines, the check also covers a points_ that was never created, and the point stays
    // the memo's.
    CheckIndex(index, GetLevelPointCount());
    return points_->GetVertex(index);
}

bool MeshMemo::AddLevelPoint(std::unique_ptr<PolyPoint> point)
{
    if (point == nullptr || !LoadLevels())
        return false;
    if (points_ == nullptr)
        points_ = std::make_unique<MorPolygon>(5, 0, false);
    points_->push_back(point.release());
    return true;
}

// ---- Mesh -------------------------------------------------------------------------------------------------

Mesh::Mesh() : ElementKind(kNewElement, NewLink()) { ApplyDefaults(); }

Mesh::~Mesh() = default;

String Mesh::GetRecordText() const { return ReadRecordText(Record().recordText); }

void Mesh::SetRecordText(const String& text) { WriteRecordText(Record().recordText, text); }

// The numbers in these getters' names are not consecutive and each is tied to one host field, so
// the field cannot be worked out from its neighbours.
double Mesh::GetQuantity14() { return MeshQuantity(GetVuve(), &API_MeshQuantity::bottomSurface); }

double Mesh::GetQuantity15() { return MeshQuantity(GetVuve(), &API_MeshQuantity::topSurface); }

double Mesh::GetQuantity16() { return MeshQuantity(GetVuve(), &API_MeshQuantity::edgeSurface); }

double Mesh::GetQuantity18() { return MeshQuantity(GetVuve(), &API_MeshQuantity::volume); }

double Mesh::GetQuantity23() { return MeshQuantity(GetVuve(), &API_MeshQuantity::holesSurface); }

double Mesh::GetQuantity25() { return MeshQuantity(GetVuve(), &API_MeshQuantity::holesPerimeter); }

// The qualified call reaches the memo's own polygon; Mesh::GetPolygon would make a copy just to
// count its holes.
int32_t Mesh::GetHoleCount() { return GetContourHoleCount(PolygonMemo::GetPolygon()); }

Pen Mesh::GetPen(int32_t part)
{
    return GetRecordPartPen(MeshPens(Record()), Record(), part);
}

LineStyle Mesh::GetLineStyle(int32_t part)
{
    return GetContourLineStyle(Record(), part);
}

Finish Mesh::GetFinish(int32_t part)
{
    // SetFinish maps the part to a surface with the same call, so a finish is read back from the
    // surface it was set on.
    return GetRecordFinish(Record(), GetSurfaceOfPart(part, false));
}

std::unique_ptr<Pattern> Mesh::GetFill(int32_t part) { return GetMaterialFill(part, Record().material); }

int16_t Mesh::SetPen(const Pen& pen, int32_t part) { return SetPartPen(MeshPens(Record()), pen, part); }

// Does nothing: the fill GetFill answers comes from the record's material, which this call leaves
// alone.
void Mesh::SetFill(const Pattern& /*fill*/, int32_t /*part*/) {}

void Mesh::SetLineStyle(const LineStyle& lineStyle, int32_t part)
{
    SetContourLineStyle(Record(), lineStyle, part);
}

void Mesh::SetFinish(const Finish& finish, int32_t part)
{
    SetRecordFinish(Record(), finish, GetSurfaceOfPart(part, false));
}

MorPoint Mesh::GetReferencePoint()
{
    return GetContourReferencePoint(PolygonMemo::GetPolygon(), GetElevation(true));
}

double Mesh::GetElevation(bool absolute)
{
    // The record's level is relative to the storey. A level of 0.5 on a storey at 3.0 answers 3.5
    // when absolute, otherwise 0.5.
    return Record().level + (absolute ? GetStoreyLevel() : 0.0);
}

// The caller gets its own copy, so editing it does not change the mesh until it is passed to
// SetPolygon.
std::unique_ptr<MorPolygon> Mesh::GetPolygon() { return CloneContour(PolygonMemo::GetPolygon()); }

void Mesh::SetReferencePoint(const MorPoint& point)
{
    // The vertices' z are their heights above the mesh's elevation: only the plan moves.
    if (!MovePolygonTo(point, Record().poly))
        return;
    // The point's z is taken as absolute, matching GetReferencePoint. When the polygon could not
    // be moved, the elevation is left alone too, so the mesh does not move halfway.
    SetElevation(point.GetZ(), true);
}

void Mesh::SetElevation(double elevation, bool absolute)
{
    SetStoreyElevation(Record().level, elevation, absolute);
}

std::unique_ptr<API_Element> Mesh::CreateHostRecord()
{
    std::unique_ptr<API_Element> record = KindRecord::CreateHostRecord();
    // The counts are taken from the polygon as it is now, since it may have been edited after the
    // record was read.
    GetPolygonCounts(record->mesh.poly);
    return record;
}

void Mesh::LoadMemo(uint32_t mask, std::unique_ptr<MemoStore>& store)
{
    // The casts choose which of the mesh's two memo bases each entry stands for. Masks and tests
    // must match those in CreateHostMemo, or a part would be read under one rule and written under
    // another.
    const KindMemoPart parts[] = {{static_cast<PolygonLevelMemo*>(this), PolygonLevelMemo::kMemoMask, &HoldsCoordinates},
                                  {static_cast<MeshMemo*>(this), MeshMemo::kMemoMask, &HoldsMeshLevels}};
    LoadKindMemo(GetVuve(), parts, mask, store);
}

ElementMemoPtr Mesh::CreateHostMemo(uint32_t& mask)
{
    // The contour is written with a height per coordinate: its coordinates name both (1 and 0x10).
    const KindMemoPart parts[] = {{static_cast<PolygonLevelMemo*>(this), PolygonLevelMemo::kMemoMask, &HoldsCoordinates},
                                  {static_cast<MeshMemo*>(this), MeshMemo::kMemoMask, &HoldsMeshLevels}};
    return CreateKindMemo(parts, mask);
}

const API_Polygon& Mesh::GetReadCounts(MemoStore& /*store*/) { return Record().poly; }

void Mesh::SetMeshFlag(bool flag) { Record().meshFlag = flag ? 1 : 0; }

// Any nonzero value in the record reads as true, while SetMeshFlag writes just 0 or 1.
bool Mesh::GetMeshFlag() const { return Record().meshFlag != 0; }

bool Mesh::IsFlagTripleSet(int32_t part) const { return Triples().IsSet(part); }

// Positions within a triple count from 0, so flag 2 is position 1 and flag 3 position 2.
uint8_t Mesh::GetTripleFlag2(int32_t part) const { return Triples().Get(part, 1); }

uint8_t Mesh::GetTripleFlag3(int32_t part) const { return Triples().Get(part, 2); }

void Mesh::SetFlagTriple(uint8_t value, int32_t part) { Triples().SetAll(value, part); }

void Mesh::SetTripleFlag2(uint8_t value, int32_t part) { Triples().Set(value, part, 1); }

void Mesh::SetTripleFlag3(uint8_t value, int32_t part) { Triples().Set(value, part, 2); }

// These three are other names for quantities 14, 15 and 16, so a change there shows here as well.
double Mesh::GetMeshQuantity1() { return GetQuantity14(); }

double Mesh::GetMeshQuantity2() { return GetQuantity15(); }

double Mesh::GetMeshQuantity3() { return GetQuantity16(); }

// The constructor runs this as well, so a new mesh starts from the same defaults as one that is
// reset.
void Mesh::ApplyDefaults() { TakeDefaults(true); }

uint8_t* Mesh::GetRecordBlock() { return Record().recordBlock; }

const uint8_t* Mesh::GetRecordBlock() const { return Record().recordBlock; }

FlagTriples Mesh::Triples() const { return GetRecordTriples(Record()); }

}  // namespace morvaine
