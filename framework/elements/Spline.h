// The host's spline (type 23): a Bézier curve through its points, drawn with a pen and a line type. Its
// points are a polygon memo part of its own kind: the host's record keeps no counts, so the part keeps
// its own (one contour, no arcs, the coordinates the memo holds), and each point carries the host's
// direction record of its coordinate, which the memo keeps in an array beside the coordinates.
#pragma once

#include "framework/project/ElementKind.h"
#include "framework/project/LineStyle.h"
#include "framework/project/Pen.h"
#include "framework/project/PolygonMemo.h"
#include "framework/runtime/ElementVuve.h"
#include "framework/geometry/MorPoint.h"
#include "framework/geometry/PolyPoint.h"
#include "host/acapi/Element.h"
#include "host/acapi/ElementMemo.h"

#include <cstdint>
#include <memory>

namespace morvaine {

// A point of a spline with its direction record (zeros when the host's memo had none).
class SplinePoint : public PolyPoint {
public:
    SplinePoint(const MorPoint& point, const API_SplineDir& direction);
    SplinePoint(const SplinePoint& other) = default;
    SplinePoint& operator=(const SplinePoint& other) = default;

    SplinePoint* Clone() const override;

    const API_SplineDir& GetDirectionData() const { return direction_; }
    void SetDirectionData(const API_SplineDir& direction) { direction_ = direction; }

private:
    API_SplineDir direction_{};
};

// The points of a spline as a polygon memo part: an open path of SplinePoints, written with a direction
// array beside the coordinates unless the owner works its directions out itself (IsAutoSmooth). Only
// coordinates and directions are written: no contour ends, arcs or vertex ids.
class SplinePolygonMemo : public PolygonMemo {
public:
    // The count record cleared.
    SplinePolygonMemo() = default;
    // The polygon and the count record.
    SplinePolygonMemo(const SplinePolygonMemo& other) = default;
    SplinePolygonMemo& operator=(const SplinePolygonMemo& other) = default;
    ~SplinePolygonMemo() override;

    // A SplinePoint at the coordinate (arc angle 0, id 0) with the store's direction record of the
    // coordinate's index; zeros when the store has no direction array, or none that long.
    std::unique_ptr<PolyPoint> CreateVertex(const MorPoint& coordinate, int32_t vertexIndex, uint32_t vertexId,
                                            double arcAngle, MemoStore& store, int32_t coordinateIndex) override;
    // The vertex's direction record (zeros for a vertex that is no SplinePoint) into the entry of the
    // coordinate's index, when the store has a direction array.
    void WriteVertexData(const PolyPoint& vertex, MemoStore& target, int32_t coordinateIndex) override;
    // No closing coordinate.
    bool IsClosedPolygon() const override;
    // The memo's own count record.
    API_Polygon& GetPolygonCountsRecord() override;
    // The memo's own count record, made afresh: the coordinates the store's coordinate array holds (none
    // without one), one contour, no arcs.
    const API_Polygon& GetReadCounts(MemoStore& store) override;
    // False without a coordinate; otherwise, with the count record set to one contour and no arcs, a
    // coordinate array and (unless IsAutoSmooth, when any there is removed) a direction array of one
    // entry per coordinate after the header entry, in place of any there; then GetHandles.
    bool AllocateHandles(MemoStore& store, const API_Polygon& counts, PolygonArrays& arrays) override;
    // False without a coordinate or a coordinate array, or with arrays shorter than the counts need;
    // otherwise locks the coordinate and direction arrays and hands out the coordinates.
    bool GetHandles(MemoStore& store, const API_Polygon& counts, PolygonArrays& arrays) override;
    void UnlockHandles(MemoStore& store) override;

    // The owner works out the directions itself: the memo then writes none.
    virtual bool IsAutoSmooth() const = 0;

private:
    API_Polygon counts_{};
};

class Spline : public ElementKind<Spline, KindRecord<Element, API_SplineType, &API_Element::spline>>,
               public SplinePolygonMemo {
public:
    static constexpr uint8_t kType = 23;
    // The part whose pen is the arrows'.
    static constexpr int32_t kArrowPart = 17;

    // The spline of a record the host gave, its points not read yet.
    using ElementKind::ElementKind;
    // A new spline, not stored yet, with the host's defaults of the spline tool (ApplyDefaults),
    // through the polygon's points (none for null), which it takes.
    explicit Spline(std::unique_ptr<MorPolygon> polygon);
    ~Spline() override;

    // Parts 0 and 1: the spline's pen and line type; part 17: the arrows' pen. Pen and line type 0 for
    // any other part, whose setters change nothing.
    Pen GetPen(int32_t part) override;
    LineStyle GetLineStyle(int32_t part) override;
    int16_t SetPen(const Pen& pen, int32_t part) override;
    void SetLineStyle(const LineStyle& lineStyle, int32_t part) override;
    // A copy of the points, owned by the caller; null when there are none.
    std::unique_ptr<MorPolygon> GetPolygon() override;

    // Reads the points from the host's memo of the element when the mask names them (KindMemo.h).
    void LoadMemo(uint32_t mask, std::unique_ptr<MemoStore>& store) override;
    // A new host memo of the points, with the polygon bit in mask; null without points.
    ElementMemoPtr CreateHostMemo(uint32_t& mask) override;

    // The record's auto-smooth flag.
    bool IsAutoSmooth() const override;
    // The record becomes the host's defaults of the spline tool, with a memo.
    virtual void ApplyDefaults();
};

}  // namespace morvaine
