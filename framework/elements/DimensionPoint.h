// One measured point of a linear dimension: a copy of the host's dimension element record (which vertex
// of which element it measures, where, its text and witness line, and where it stands on the dimension
// line) and a flag set when the host gave no point for that vertex.
#pragma once

#include "framework/runtime/ElementVuve.h"
#include "framework/runtime/TextStyle.h"
#include "framework/geometry/MorPoint.h"
#include "host/acapi/ElementMemo.h"

#include <cstdint>
#include <memory>

namespace morvaine {

class DimensionPoint {
public:
    // How near a vertex must lie to the point given for it to be the point's vertex.
    static constexpr double kVertexTolerance = 1e-5;
    // The most vertices a search asks the host for when the element's own count is not known.
    static constexpr int32_t kMaxVertexSearch = 4096;

    // A cleared record.
    DimensionPoint();
    // A copy of the record, without the host's own reference.
    explicit DimensionPoint(const API_DimElem& record);
    // A point on the element of the link. With a point given, the location and the position are that
    // point, and the vertex of the element there is searched for: the link's vertex first, when it
    // names one, then the element's vertices from 1 up to the last one its polygon has, or, for an
    // element whose polygon the framework cannot count (or a link without a drawing), up to the first
    // vertex the host gives no point for, never past kMaxVertexSearch. When none is there, a link
    // without a vertex leaves the vertex 0 and sets the search flag; a link with one keeps its vertex.
    // Without a point, the location is the host's point of the link's vertex, and the point is not
    // valid when the host gives none.
    explicit DimensionPoint(const ElementVuve& link, const MorPoint* point = nullptr);
    DimensionPoint(const DimensionPoint& other) = default;
    DimensionPoint& operator=(const DimensionPoint& other) = default;
    virtual ~DimensionPoint();

    // The record and the not-found flag.
    virtual DimensionPoint* Clone() const;
    // A new style of the point's text settings, owned by the caller.
    virtual std::unique_ptr<TextStyle> GetTextStyle() const;
    // The style's pen, font and size into the text settings.
    virtual void SetTextStyle(const TextStyle& style);

    // The location in plan, at the height of its location in space.
    MorPoint GetLocation() const;
    // Where it stands on the dimension line, at z 0.
    MorPoint GetPosition() const;
    // The host gave a point for the vertex.
    bool IsValid() const { return notFound_ == 0; }
    // The type, the Guid and the vertex of the link's element.
    void SetVuve(const ElementVuve& link);
    // The location in plan and in space.
    void SetLocation(const MorPoint& point);
    // Its place on the dimension line becomes the point's plan position.
    void SetPosition(const MorPoint& point);
    // A link of the measured element by its Guid, in no drawing, with the record's vertex.
    ElementVuve GetVuve() const;
    // The search for the vertex ended without finding one.
    bool IsSearchFailed() const { return record_.searchFlag != 0; }

    const API_DimElem& GetRecord() const { return record_; }
    API_DimElem& GetRecord() { return record_; }

private:
    void SearchVertex(const ElementVuve& link, const MorPoint& point);

    API_DimElem record_{};
    uint8_t notFound_ = 0;
};

}  // namespace morvaine
