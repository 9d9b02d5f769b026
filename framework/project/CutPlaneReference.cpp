/*
 * Answers and edits a marker that opens a cut-plane view. Pen, levels, option and the referenced
 * view come from the host's element record, while the points of the section line are a memo part,
 * read by LoadMemo and packed for the host by CreateHostMemo. Position spans both: the first
 * vertex of the line gives x and y, the record's base level gives z, and SetReferencePoint changes
 * the two together.
 */
#include "framework/project/CutPlaneReference.h"

#include "framework/project/Drawing.h"
#include "framework/project/MemoStore.h"
#include "framework/project/Storey.h"
#include "framework/runtime/ElementVuve.h"
#include "framework/geometry/Line.h"
#include "framework/geometry/MorPoint.h"
#include "framework/geometry/MorPolygon.h"
#include "framework/geometry/PolyPoint.h"
#include "host/acapi/ElementMemo.h"

#include <utility>

namespace morvaine {

CutPlaneReference::CutPlaneReference(const ElementVuve& link) : KindRecord(API_Element(), link) {}

CutPlaneReference::CutPlaneReference(const API_Element& record, const ElementVuve& link) : KindRecord(record, link) {}

CutPlaneReference::~CutPlaneReference() = default;

Element* CutPlaneReference::Clone() const { return new CutPlaneReference(*this); }

Pen CutPlaneReference::GetPen(int32_t part)
{
    // Parts 0 and 1 share the record's single pen, so setting either changes both.
    if (part != 0 && part != 1)
        return Pen();
    return Pen(AttributeVuve(static_cast<int16_t>(Record().pen), Pen::kTypeCode, nullptr));
}

int16_t CutPlaneReference::SetPen(const Pen& pen, int32_t part)
{
    if (part != 0 && part != 1)
        return 0;
    Record().pen = pen.GetIndex().GetIndex();
    return static_cast<int16_t>(Record().pen);
}

MorPoint CutPlaneReference::GetReferencePoint()
{
    const MorPolygon* line = GetLine();
    if (line == nullptr || line->GetSize() == 0)
        return Element::GetReferencePoint();
    const PolyPoint* first = line->GetVertex(0);
    return MorPoint(first->GetX(), first->GetY(), GetElevation(true));
}

double CutPlaneReference::GetElevation(bool absolute)
{
    // With a base level of 5.0 on a storey at 3.0, the absolute answer is 5.0 and the relative one
    // 2.0.
    return absolute ? Record().baseLevel : Record().baseLevel - GetStoreyLevel(true);
}

double CutPlaneReference::GetHeight() { return Record().topLevel - Record().baseLevel; }

void CutPlaneReference::SetReferencePoint(const MorPoint& point)
{
    MorPolygon* line = GetLine();
    // A line the host holds but would not give cannot move: nothing does, rather than the elevation alone.
    if (line == nullptr && !GetLoadedFlag() && Record().nSectionCoords > 0)
        return;
    // Taken before the line moves, because it is read from the line's first vertex. Going from (2,
    // 3) to (5, 7) shifts the line by (3, 4); the height is left to SetElevation.
    const MorPoint current = GetReferencePoint();
    if (line != nullptr)
        *line += MorPoint(point.GetX() - current.GetX(), point.GetY() - current.GetY(), 0.0);
    SetElevation(point.GetZ(), true);
}

void CutPlaneReference::SetElevation(double elevation, bool absolute)
{
    // The record holds the absolute level: one measured from a storey whose level cannot be read
    // changes nothing.
    double level = 0.0;
    if (absolute || ReadStoreyLevel(level, true))
        Record().baseLevel = absolute ? elevation : elevation + level;
}

void CutPlaneReference::LoadMemo(uint32_t mask, std::unique_ptr<MemoStore>& store)
{
    // Without loading on demand, the section line joins whatever was asked for, until it has been
    // loaded.
    if (!MemoLoadOnDemand && !(GetLoadedFlag() && IsLoaded()))
        mask |= GetMemoMask();
    // Not in the host, the line is what the marker was given.
    if (!FetchMemoToLoad(GetVuve(), mask, store, [this] { SetLoadedFlag(true); }))
        return;
    if ((mask & GetMemoMask()) != 0)
        ReadFrom(*store);
}

ElementMemoPtr CutPlaneReference::CreateHostMemo(uint32_t& mask)
{
    // Cleared first, so that a null answer names no parts to write.
    mask = 0;
    ElementMemoStore store;
    if (!WriteTo(store))
        return nullptr;
    // The section line is the one part a marker writes.
    if (store.GetHandle(MemoPart::kSectionLine) != nullptr)
        mask |= acapi::kMemoSectionLine;
    return store.Release();
}

API_Polygon& CutPlaneReference::GetPolygonCountsRecord()
{
    // Clearing the whole polygon leaves the point count as its only value that is not zero.
    Record().poly = API_Polygon{};
    Record().poly.nCoords = Record().nSectionCoords;
    return Record().poly;
}

bool CutPlaneReference::IsOptionSet() const { return Record().option != 0; }

ElementVuve CutPlaneReference::GetReferencedVuve() const
{
    return ElementVuve(Guid(Record().referredElement), GetDrawing());
}

Guid CutPlaneReference::GetReferencedDatabaseGuid() const { return Guid(Record().viewDatabase); }

double CutPlaneReference::GetDirection()
{
    MorPoint start;
    MorPoint end(1.0, 0.0, 0.0);
    if (const MorPolygon* line = GetLine(); line != nullptr && IsLoaded()) {
        start = *line->GetVertex(0);
        end = *line->GetVertex(1);
    }
    // While the option is off the direction runs from the second point back to the first: a line
    // from (0, 0) to (4, 0) is measured from (4, 0) to (0, 0). Later vertices play no part.
    if (!IsOptionSet())
        std::swap(start, end);
    return Line(start, end).GetAngle();
}

void CutPlaneReference::SetRelativeValue(double value)
{
    // The top is kept as a level, not a height: base 1.0 and value 2.5 store 3.5, and GetHeight
    // then answers 2.5.
    Record().topLevel = Record().baseLevel + value;
}

}  // namespace morvaine
