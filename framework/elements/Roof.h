// The host's roof (type 9) in its two classes: a single plane (Roof, class 0) rising from a pivot line
// at a slope, and a polygonal roof (PolyRoof, class 1) of planes over a pivot polygon. The host splits a
// polygonal roof into single-plane roofs on request (PolyRoofConverter), so that what works on a plane
// (slope, pivot line, plane) works on every roof.
#pragma once

#include "framework/elements/PivotPolygonMemo.h"
#include "framework/elements/Shelter.h"
#include "framework/project/MemoStore.h"
#include "framework/runtime/ElementVuve.h"
#include "framework/geometry/Forward.h"
#include "framework/geometry/Line.h"
#include "framework/foundation/Vector.h"
#include "host/acapi/Element.h"
#include "host/acapi/ElementMemo.h"

#include <cstdint>
#include <memory>

namespace morvaine {

class Drawing;

class Roof : public ElementKind<Roof, Shelter> {
public:
    // The creator takes a roof of class 0, linked with variation 0, and no other record.
    static bool TakesRecord(const API_Element& record) { return IsRoofOfClass(record, kSinglePlane); }

    // A roof of the record and the link (its variation becomes 0). With a memo, the contour is read
    // from it at once (a plane of a decomposed roof, which the host gives no memo of later); the part
    // identifier is the plane's in the polygonal roof (zeros for none).
    Roof(const API_Element& record, const ElementVuve& link, const API_ElementMemo* memo = nullptr,
         const API_ElemPartId* partId = nullptr);
    // A new single-plane roof, not stored yet, with the host's defaults of the roof tool (ApplyDefaults).
    Roof();
    Roof& operator=(const Roof&) = delete;
    ~Roof() override;

    // The record with the header from the link and the contour's counts.
    std::unique_ptr<API_Element> CreateHostRecord() override;
    // The roof is its own one plane.
    int32_t GetRoofCount() override;
    Roof* GetRoof(int32_t index) override;
    // The thickness measured across the plane: stored as the vertical thickness, the value divided by
    // the cosine of the slope.
    void SetThickness(double value) override;
    double GetSlopeAngle() override;

    // ---- The plane's own ----
    // The pivot line at the absolute elevation.
    virtual Line GetPivotLine();
    // Set: the plane rises on the right of the pivot line (for a positive slope).
    virtual bool GetSideFlag() const;
    virtual void SetSlopeAngle(double angle);
    // The line's plan start and end; the elevation becomes the z of its start (absolute).
    virtual void SetPivotLine(const Line& line);
    virtual void SetSideFlag(bool value);
    // The record becomes the host's defaults of the roof tool as a single plane, with a memo; the part
    // identifier is cleared.
    virtual void ApplyDefaults();

    // The roof's plane, through the pivot line's start with the upward unit normal; owned by the caller.
    std::unique_ptr<Plane> GetPlane();
    const API_ElemPartId& GetPartId() const { return partId_; }

protected:
    API_Polygon& GetContourCounts() override;

private:
    API_ElemPartId partId_{};
};

// The pivot polygon's memo as a polygonal roof keeps it: read by the roof record's pivot count record,
// which the roof answers apart from its contour's.
class RoofPivotMemo : public PivotPolygonMemo {
public:
    using PivotPolygonMemo::PivotPolygonMemo;

    const API_Polygon& GetReadCounts(MemoStore& store) override;

protected:
    virtual API_Polygon& GetPivotCounts() = 0;
};

class PolyRoof : public ElementKind<PolyRoof, Shelter>, public RoofPivotMemo {
public:
    // The single-plane roofs of one polygonal roof, owned.
    class RoofList : public Vector<Roof> {};

    // The creator takes a roof of class 1, linked with variation 1, and no other record.
    static bool TakesRecord(const API_Element& record) { return IsRoofOfClass(record, kPolygonal); }

    // A polygonal roof of the record and the link (its variation becomes 1); its pivot memo starts
    // from the record's pivot count record.
    PolyRoof(const API_Element& record, const ElementVuve& link);
    // A new polygonal roof, not stored yet, with the host's defaults of the roof tool (ApplyDefaults).
    PolyRoof();
    // The roof with its contour, pivot polygon, IFC data and record; the planes are not copied.
    PolyRoof(const PolyRoof& other);
    PolyRoof& operator=(const PolyRoof&) = delete;
    // The planes first, then the pivot memo and the rest.
    ~PolyRoof() override;

    // The contour's, not the pivot polygon's.
    using Shelter::GetPolygon;
    using Shelter::SetPolygon;

    // The record with the header from the link, the contour's counts and the pivot polygon's.
    std::unique_ptr<API_Element> CreateHostRecord() override;
    // The contour as Shelter loads it, then the pivot polygon (0x80000000) from the same memo; while
    // memos do not load on demand, each polygon not loaded joins the mask. A roof the host does not hold
    // has both as it was given them; when the host refuses the read, both stay as they were, a polygon
    // not loaded unread.
    void LoadMemo(uint32_t mask, std::unique_ptr<MemoStore>& store) override;
    // The contour's memo with the pivot polygon written into it; mask adds 0x80000000 for the pivot
    // polygon. Null, with mask 0, when either cannot be written (a roof without a pivot polygon).
    ElementMemoPtr CreateHostMemo(uint32_t& mask) override;
    // The planes the host splits the roof into, split on first use and kept: later edits do not change
    // them. 0 and null when the host gives none; a roof not stored yet, or one the host refuses to split,
    // has none for now and is split when next asked.
    int32_t GetRoofCount() override;
    Roof* GetRoof(int32_t index) override;
    // The mean of the planes' slopes; 0 without planes.
    double GetSlopeAngle() override;

    // ---- The polygonal roof's own ----
    // The pivot polygon, loaded on first use; the memo keeps it. Null when there is none.
    virtual MorPolygon* GetPivotPolygon();
    virtual const MorPolygon* GetPivotPolygon() const;
    // The pivot memo takes the polygon.
    virtual void SetPivotPolygon(std::unique_ptr<MorPolygon> polygon);
    // The record becomes the host's defaults of the roof tool as a polygonal roof, with a memo.
    virtual void ApplyDefaults();
    // Splits the roof into its planes through the host once it is stored and the host answers; whether
    // there is at least one.
    virtual bool Decompose();

protected:
    API_Polygon& GetContourCounts() override;
    API_Polygon& GetPivotCounts() override;

private:
    std::unique_ptr<RoofList> roofs_;
};

// What the host's decomposer hands a polygonal roof's planes to: each single-plane part becomes a Roof
// of the list, linked in the drawing. A short-lived object for one decomposition.
class PolyRoofConverter : public API_ElementDecomposerInterface {
public:
    PolyRoofConverter(PolyRoof::RoofList& roofs, Drawing* drawing) : roofs_(roofs), drawing_(drawing) {}

    // A part of another type than a roof is left out. Always the host's no-error code.
    GSErrCode AddPart(const API_Guid& partGuid, const API_ElemPartId& partId, const API_Element& partElement,
                      const API_ElementMemo& partMemo) override;

private:
    PolyRoof::RoofList& roofs_;
    Drawing* drawing_;
};

}  // namespace morvaine
