// The memo part of a section or elevation marker: its section line, an open path of points kept in the
// host's element memo as a plain array of plan coordinates (no header entry, no closing point). The
// number of points is the marker record's: the memo reads as many as the record counts, and never more
// than the memo holds.
#pragma once

#include "framework/project/Memo.h"
#include "host/acapi/Geometry.h"

#include <cstdint>
#include <memory>

namespace morvaine {

class MorPolygon;

class SectionLineMemo : public Memo {
public:
    SectionLineMemo();
    // A copy of the other's line.
    SectionLineMemo(const SectionLineMemo& other);
    SectionLineMemo& operator=(const SectionLineMemo& other);
    ~SectionLineMemo() override;

    // A line is held and is valid (crossings not checked): at least two points.
    bool IsLoaded() const override;
    // Writes the held line (loaded first when needed) into the store's section line, one coordinate per
    // point; false without a valid line.
    bool WriteTo(MemoStore& store) override;
    // Rebuilds the line from the store's section line by the count GetPolygonCountsRecord gives. False,
    // holding no line, when the store has no section line, when the count is below 2, or when the
    // section line holds fewer points than the count.
    bool ReadFrom(MemoStore& store) override;
    // The line, loaded with the memo's mask when needed; null when there is none. The memo keeps it.
    virtual MorPolygon* GetLine();
    virtual const MorPolygon* GetLine() const;
    // Takes the line (deleting the one held unless it is the same) and marks the part loaded.
    virtual void SetLine(std::unique_ptr<MorPolygon> line);
    // The host's memo bit of the part.
    virtual uint32_t GetMemoMask() const;
    // The count record of the owner's host record, its coordinate count set from the number of points
    // the record gives.
    virtual API_Polygon& GetPolygonCountsRecord() = 0;

    // Fills the cleared counts with one sub-polygon, the line's points as coordinates and no arcs; false
    // when the line cannot be loaded.
    bool GetLineCounts(API_Polygon& counts);

private:
    std::unique_ptr<MorPolygon> line_;
};

}  // namespace morvaine
