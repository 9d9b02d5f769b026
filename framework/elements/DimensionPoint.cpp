#include "framework/elements/DimensionPoint.h"

#include "framework/project/Drawing.h"
#include "framework/project/Element.h"
#include "framework/geometry/MorPolygon.h"
#include "framework/foundation/Guid.h"
#include "host/acapi/Api.h"
#include "host/acapi/Element.h"
#include "host/acapi/Errors.h"

namespace morvaine {
namespace {

// The coordinates of the contour as the host numbers them: its vertices, and its first one again at its
// end when the polygon is closed.
int32_t CountContourVertices(const MorPolygon& contour, bool closed)
{
    return contour.GetSize() > 0 ? contour.GetSize() + (closed ? 1 : 0) : 0;
}

// The vertices the host numbers for the element of the link: the coordinates of its polygon as the
// framework reads the element, holes and closing coordinates included. 0 for an element the framework
// cannot read, or one without a polygon.
int32_t CountElementVertices(const ElementVuve& link)
{
    Drawing* drawing = link.GetDrawing();
    if (drawing == nullptr)
        return 0;
    const std::unique_ptr<Element> element = drawing->GetElement(link);
    if (element == nullptr)
        return 0;
    const std::unique_ptr<MorPolygon> polygon = element->GetPolygon();
    if (polygon == nullptr)
        return 0;
    const bool closed = polygon->IsClosed();
    int32_t count = CountContourVertices(*polygon, closed);
    for (int32_t hole = 0; hole < polygon->GetHoleCount(); ++hole)
        count += CountContourVertices(*polygon->GetHole(hole), closed);
    return count;
}

// The host's point of the neig's vertex ('NTOC'), in plan and in space; false when it gives none.
bool GetVertexCoordinate(API_Neig& neig, API_Coord& coord, API_Coord3D& coord3D)
{
    return ACAPI_Goodies(acapi::kNeigToCoord, &neig, &coord, &coord3D) == acapi::kNoError;
}

}  // namespace

DimensionPoint::DimensionPoint() = default;

DimensionPoint::DimensionPoint(const API_DimElem& record) : record_(record) { record_.hostRef = nullptr; }

DimensionPoint::DimensionPoint(const ElementVuve& link, const MorPoint* point)
{
    record_.guid = link.GetGuid().GetHostGuid();
    if (point != nullptr) {
        SetLocation(*point);
        SetPosition(*point);
        SearchVertex(link, *point);
    } else {
        API_Neig neig;
        link.GetNeig(neig);
        record_.inIndex = static_cast<int32_t>(link.GetInIndex());
        API_Coord coord{};
        API_Coord3D coord3D{};
        const bool found = GetVertexCoordinate(neig, coord, coord3D);
        notFound_ = found ? 0 : 1;
        if (found) {
            record_.loc = coord;
            record_.loc3D = coord3D;
        }
        record_.pos = record_.loc;
    }
    record_.elemType = link.GetElementID().GetType();
}

DimensionPoint::~DimensionPoint() = default;

void DimensionPoint::SearchVertex(const ElementVuve& link, const MorPoint& point)
{
    API_Neig neig;
    link.GetNeig(neig);
    API_Coord coord{};
    API_Coord3D coord3D{};
    const auto ask = [&](uint32_t vertex) {
        neig.inIndex = vertex;
        return GetVertexCoordinate(neig, coord, coord3D);
    };
    const uint32_t given = link.GetInIndex();
    if (given != 0) {
        record_.inIndex = static_cast<int32_t>(given);
        if (ask(given) && MorPoint(coord).IsEqual2D(point, kVertexTolerance))
            return;
    }
    // A host may answer every index (by wrapping it round the polygon), so the search goes no further
    // than the element's own vertices where the framework can count them, however many they are;
    // otherwise it ends at the first index the host gives no point for, and in any case after
    // kMaxVertexSearch indices.
    const int32_t vertices = CountElementVertices(link);
    const int32_t last = vertices > 0 ? vertices : kMaxVertexSearch;
    for (int32_t vertex = 1; vertex <= last && ask(static_cast<uint32_t>(vertex)); ++vertex) {
        if (MorPoint(coord).IsEqual2D(point, kVertexTolerance)) {
            record_.inIndex = vertex;
            return;
        }
    }
    if (given == 0)
        record_.searchFlag = 1;
}

DimensionPoint* DimensionPoint::Clone() const { return new DimensionPoint(*this); }

std::unique_ptr<TextStyle> DimensionPoint::GetTextStyle() const
{
    return std::make_unique<TextStyle>(record_.textStyle);
}

void DimensionPoint::SetTextStyle(const TextStyle& style) { style.WriteTo(record_.textStyle); }

MorPoint DimensionPoint::GetLocation() const { return MorPoint(record_.loc, record_.loc3D.z); }

MorPoint DimensionPoint::GetPosition() const { return MorPoint(record_.pos); }

void DimensionPoint::SetVuve(const ElementVuve& link)
{
    record_.elemType = link.GetElementID().GetType();
    record_.guid = link.GetGuid().GetHostGuid();
    record_.inIndex = static_cast<int32_t>(link.GetInIndex());
}

void DimensionPoint::SetLocation(const MorPoint& point)
{
    record_.loc = point.GetCoord();
    record_.loc3D = point.GetCoord3D();
}

void DimensionPoint::SetPosition(const MorPoint& point) { record_.pos = point.GetCoord(); }

ElementVuve DimensionPoint::GetVuve() const
{
    ElementVuve link(Guid(record_.guid), nullptr);
    link.SetInIndex(static_cast<uint32_t>(record_.inIndex));
    return link;
}

}  // namespace morvaine
