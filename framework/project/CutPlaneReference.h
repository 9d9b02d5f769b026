// The marker of a section or an elevation on the floor plan: an element with a section line (its memo
// part), a base and a top elevation, pens, the element it refers to and the view database it opens.
// The element kinds of section and elevation markers derive from it; the section and elevation views
// find their marker through it.
#pragma once

#include "framework/project/ElementKind.h"
#include "framework/project/SectionLineMemo.h"
#include "framework/foundation/Guid.h"
#include "host/acapi/Element.h"

#include <cstdint>
#include <memory>

namespace morvaine {

class CutPlaneReference : public KindRecord<Element, API_CutPlaneType, &API_Element::cutPlane>, public SectionLineMemo {
public:
    // A new marker of the link's kind: no line, the record cleared.
    explicit CutPlaneReference(const ElementVuve& link);
    // The marker of the host record (copied).
    CutPlaneReference(const API_Element& record, const ElementVuve& link);
    CutPlaneReference& operator=(const CutPlaneReference& other) = delete;
    ~CutPlaneReference() override;

    Element* Clone() const override;

    // The pen of the record for the parts 0 and 1; pen 0 for any other part, whose setter changes
    // nothing.
    Pen GetPen(int32_t part) override;
    int16_t SetPen(const Pen& pen, int32_t part) override;
    // The section line's first point at the absolute base elevation; the origin without a point.
    MorPoint GetReferencePoint() override;
    // The base elevation: absolute, or above the element's storey (absolute without a storey).
    double GetElevation(bool absolute) override;
    // The top elevation less the base elevation.
    double GetHeight() override;
    // Moves the whole section line by the plan distance from the reference point to the point, and
    // makes the point's z the absolute base elevation. The top elevation stays. Nothing changes while
    // the section line cannot be read.
    void SetReferencePoint(const MorPoint& point) override;
    // The base elevation becomes the value, absolute or above the element's storey. The top elevation
    // stays.
    void SetElevation(double elevation, bool absolute) override;

    // Loads the section line when the mask names it (widened to it while memos do not load on demand
    // and it is not loaded): from the store given, or from a new store over the drawing's memo of the
    // element, which is handed back. For a marker not in the host (no drawing, or no Guid) the part
    // counts as loaded, without a line; when the host refuses the read the line stays as it was, a line
    // not loaded unread.
    void LoadMemo(uint32_t mask, std::unique_ptr<MemoStore>& store) override;
    // A new host memo of the section line, and in mask the section line's bit; null without a line.
    ElementMemoPtr CreateHostMemo(uint32_t& mask) override;

    // The count record inside the host record, its coordinate count the record's number of section-line
    // points.
    API_Polygon& GetPolygonCountsRecord() override;

    // The marker's option flag is set.
    virtual bool IsOptionSet() const;
    // The element the marker refers to, in the marker's drawing.
    virtual ElementVuve GetReferencedVuve() const;
    // The Guid of the view database the marker opens.
    virtual Guid GetReferencedDatabaseGuid() const;
    // The angle of the section line from its first point to its second (from the origin along the x
    // axis without a valid line), reversed when the option flag is clear.
    virtual double GetDirection();
    // The top elevation becomes the base elevation plus the value.
    virtual void SetRelativeValue(double value);
};

}  // namespace morvaine
