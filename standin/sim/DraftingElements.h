// The drafting kinds as the host keeps them: lines (type 19), arcs and circles (21, 22), polylines
// (20), splines (23), fills (18), hotspots (24), placed drawings (30), pictures (31) and the linear,
// radial, level and angular dimensions (11 to 14): their tools' default records, the fields of their
// records, their move, and the vertices the host tells of an element.
#pragma once

#include "host/acapi/Element.h"
#include "host/acapi/Geometry.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

namespace sim {

struct Element;
class PlanEdit;

// The types of the drafting kinds, ascending.
const std::vector<int32_t>& DraftingTypes();
bool IsDraftingType(int32_t type);

// Writes the default record of the kind's tool (host/acapi/Element.h) over the kind's part of the
// record: the header stays as it is. False, with nothing written, for a type of no drafting kind.
bool ApplyDraftingDefaults(API_Element& element);

// The fields of the kind's part of the record of a drafting type, as changes of elements and of the
// tool's defaults take them: where each starts in the element record (API_Element) and its size in
// bytes. Empty for a type of no drafting kind.
std::vector<std::pair<size_t, size_t>> DraftingRecordFields(int32_t type);

// An edit of a drafting element takes the points of its record and the coordinates of its polygon or
// spline in its memo (field 1; the header entry stays); an arc's main axis turns with it, and a mirror
// reverses its direction. A placed drawing's or a picture's box becomes the box of its edited corners.
// A dimension takes its reference point (an angular dimension its four base points); its measured
// points stay with what they measure.
void EditDrafting(Element& element, const PlanEdit& edit);

// The vertex of an element that 'NTOC' names, counted from 1: of an element whose memo holds polygon
// coordinates, coordinate `index` of them (closing ones included); of a line its begin (1) and end (2)
// point; of a hotspot its position (1). None for an index of 0 or past the last vertex, and for an
// element without vertices.
std::optional<API_Coord> VertexOf(const Element& element, uint32_t index);

}  // namespace sim
