// The 2D drawings of the project's elements as the host hands them out: the stream of shape primitives
// a test gives an element, and the call ACAPI_Element_ShapePrims (host/acapi/ShapePrims.h) that calls the
// module back once per primitive of it.
#pragma once

#include "standin/sim/Elements.h"
#include "standin/sim/ProjectFile.h"
#include "host/acapi/ShapePrims.h"
#include "host/gs/Guid.h"

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace sim {

class Host;

// One primitive of a drawing: its record and the data that the callback receives beside it. The host
// sets the counts of a polyline's and a polygon's record from the data when it delivers them.
struct ShapePrimitive {
    union Record {
        API_PrimHead head;
        API_PrimPoint point;
        API_PrimLine line;
        API_PrimArc arc;
        API_PrimText text;
        API_PrimPolyLine polyLine;
        API_PrimTri triangle;
        API_PrimPoly polygon;
    };

    // A record of the kind, every byte zero but the kind and pen 1.
    explicit ShapePrimitive(int32_t kind);

    Record record;
    // A text: in the system code page, and in UTF-16 when the host has it.
    std::string text;
    std::optional<std::u16string> unicodeText;
    // A polyline: its coordinates, delivered counted from 1. A polygon: its coordinates in the host
    // polygon format (entry 0 the header entry, each contour closed by a repeat of its first vertex).
    std::vector<API_Coord> coords;
    // A polygon: the sub-polygon ends in the host polygon format (entry 0 is 0).
    std::vector<int32_t> ends;
    // A polyline's and a polygon's curved edges (1-based coordinate indexes).
    std::vector<API_PolyArc> arcs;
    // A hatch-border-begin marker: the hatch record, none when the host gives none.
    std::optional<API_PrimHatchBorder> hatch;

    static ShapePrimitive Hotspot(API_Coord location, int16_t pen = 1);
    static ShapePrimitive Line(API_Coord start, API_Coord end, int16_t pen = 1, int16_t lineType = 1);
    // An arc from begin to end (radians, counter-clockwise) about origin; whole for a full circle.
    static ShapePrimitive Arc(API_Coord origin, double radius, double begin, double end, bool whole = false,
                              int16_t pen = 1, int16_t lineType = 1);
    static ShapePrimitive Text(API_Coord location, std::string text, std::optional<std::u16string> unicodeText = {},
                               int16_t pen = 1);
    static ShapePrimitive PolyLine(std::vector<API_Coord> coords, std::vector<API_PolyArc> arcs = {}, int16_t pen = 1,
                                   int16_t lineType = 1);
    static ShapePrimitive Triangle(API_Coord a, API_Coord b, API_Coord c, bool solid, int16_t pen = 1);
    // A polygon of the contours (the outer one first, then the holes; each vertex once), written in the
    // host polygon format; not filled.
    static ShapePrimitive Polygon(const std::vector<std::vector<API_Coord>>& contours, int16_t pen = 1,
                                  int16_t lineType = 1);
    // A marker (a picture, hatch border and pattern-line markers ...) without data.
    static ShapePrimitive Marker(int32_t kind);
    static ShapePrimitive HatchBorderBegin(std::optional<API_PrimHatchBorder> hatch);
};

class ShapePrimitives : public ProjectSection {
public:
    explicit ShapePrimitives(Host& host);
    ShapePrimitives(const ShapePrimitives&) = delete;
    ShapePrimitives& operator=(const ShapePrimitives&) = delete;

    // Gives the element the drawing the host hands out for it, in the order drawn. The host does not ask
    // whether the project has the element: the drawing of one it lacks is never handed out.
    void Set(const GS::Guid& element, std::vector<ShapePrimitive> drawing) { drawings_[element] = std::move(drawing); }
    // The element's drawing; null when it was never given one.
    const std::vector<ShapePrimitive>* Find(const GS::Guid& element) const;

    // The drawings are a test's: the project file does not keep them (the section is left out).
    const char* GetKey() const override { return "shapePrimitives"; }
    nlohmann::json Save() const override;
    std::function<void()> Load(const nlohmann::json& section) override;
    void Clear() override { drawings_.clear(); }

private:
    void SetHandlers(Host& host);
    // Calls the module back once per primitive of the element's drawing (ACAPI_Element_ShapePrims).
    GSErrCode StreamShape(const API_Elem_Head* head, const ShapePrimsProc* proc);

    Host& host_;
    std::unordered_map<GS::Guid, std::vector<ShapePrimitive>, GuidHash> drawings_;
};

}  // namespace sim
