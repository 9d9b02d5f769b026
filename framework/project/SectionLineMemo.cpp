/*
 * Moves a marker's section line between the host's memo handle and a MorPolygon. ReadFrom builds
 * the polygon from the stored coordinates, taking their number from the owner's record; WriteTo
 * does the reverse, and GetLineCounts gives the matching counts. The loaded flag is kept apart
 * from the line, so the part can be flagged loaded and still hold no line.
 */
#include "framework/project/SectionLineMemo.h"

#include "framework/project/MemoStore.h"
#include "framework/geometry/MorPoint.h"
#include "framework/geometry/MorPolygon.h"
#include "framework/geometry/PolyPoint.h"
#include "framework/foundation/HostMemory.h"

#include <utility>

namespace morvaine {

SectionLineMemo::SectionLineMemo() = default;

SectionLineMemo::SectionLineMemo(const SectionLineMemo& other)
    : Memo(other), line_(other.line_ != nullptr ? other.line_->Clone() : nullptr)
{
}

SectionLineMemo& SectionLineMemo::operator=(const SectionLineMemo& other)
{
    if (this == &other)
        return *this;
    // Cloned before anything is assigned, so that a clone that throws leaves this memo's base
    // state and line as they were.
    std::unique_ptr<MorPolygon> copy(other.line_ != nullptr ? other.line_->Clone() : nullptr);
    Memo::operator=(other);
    line_ = std::move(copy);
    return *this;
}

SectionLineMemo::~SectionLineMemo() = default;

bool SectionLineMemo::IsLoaded() const { return line_ != nullptr && line_->IsValid(false); }

bool SectionLineMemo::WriteTo(MemoStore& store)
{
    // A marker read from the host whose line was never asked for reads it now; a line that cannot be had,
    // or one the element was given that is not valid, makes the memo fail.
    if (!GetLoadedFlag())
        Load(GetMemoMask());
    // Tested before the store's handle is replaced: a failed write leaves the section line already
    // there in place.
    if (!IsLoaded())
        return false;
    GSHandle* field = store.GetHandleAddress(MemoPart::kSectionLine);
    if (*field != nullptr)
        KillHandle(field);
    const MorPolygon* line = line_.get();
    const int32_t points = line->GetSize();
    *field = AllocateHandle(static_cast<GSSize>(points) * static_cast<GSSize>(sizeof(API_Coord)));
    auto* coordinates = reinterpret_cast<API_Coord*>(**field);
    for (int32_t index = 0; index < points; ++index) {
        const PolyPoint* point = line->GetVertex(index);
        coordinates[index] = API_Coord{point->GetX(), point->GetY()};
    }
    return true;
}

bool SectionLineMemo::ReadFrom(MemoStore& store)
{
    line_.reset();
    const GSHandle handle = store.GetHandle(MemoPart::kSectionLine);
    if (handle == nullptr || *handle == nullptr)
        return false;
    const int32_t count = GetPolygonCountsRecord().nCoords;
    if (count < 2)
        return false;
    // The count is the record's: the memo may hold fewer points than it says.
    const GSSize held = GetHandleSize(handle) / static_cast<GSSize>(sizeof(API_Coord));
    // With a count of 5 and a handle holding 4 coordinates, held is 4 and the read fails instead
    // of running past the block.
    if (held < count)
        return false;
    auto line = std::make_unique<MorPolygon>(count, 0, false);
    const auto* coordinates = reinterpret_cast<const API_Coord*>(*handle);
    for (int32_t index = 0; index < count; ++index)
        line->AddVertex(new PolyPoint(MorPoint(coordinates[index]), 0.0, 0), MorPolygon::kAtEnd);
    line_ = std::move(line);
    SetLoadedFlag(true);
    return true;
}

MorPolygon* SectionLineMemo::GetLine()
{
    Load(GetMemoMask());
    return line_.get();
}

const MorPolygon* SectionLineMemo::GetLine() const { return const_cast<SectionLineMemo*>(this)->GetLine(); }

void SectionLineMemo::SetLine(std::unique_ptr<MorPolygon> line)
{
    // A caller may pass the very pointer held here. Both owners would then delete the same
    // polygon, so the argument lets go of it and line_ stays the only owner.
    if (line.get() == line_.get())
        static_cast<void>(line.release());
    else
        line_ = std::move(line);
    // Set for a null line too: WriteTo then skips Load and fails for want of a valid line.
    SetLoadedFlag(true);
}

uint32_t SectionLineMemo::GetMemoMask() const { return 1; }

bool SectionLineMemo::GetLineCounts(API_Polygon& counts)
{
    counts = API_Polygon{};
    const MorPolygon* line = GetLine();
    if (line == nullptr)
        return false;
    counts.nSubPolys = 1;
    counts.nCoords = line->GetSize();
    counts.nArcs = 0;
    return true;
}

}  // namespace morvaine
