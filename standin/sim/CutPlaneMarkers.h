// The markers of sections (type 25) and elevations (type 33) on the floor plan as the host keeps them:
// the fields of their record that changes take, the count of their section line that the host keeps in
// their record, what a transcript tells of one, and the marker the host's own tool makes.
#pragma once

#include "host/acapi/Element.h"
#include "host/acapi/Geometry.h"
#include "host/gs/Guid.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace sim {

struct Element;
class MemoParts;
class PlanEdit;

bool IsCutPlaneMarker(int32_t type);

// The fields of the marker record, as changes of elements and of the tool's defaults take them: where
// each starts in the element record (API_Element) and its size in bytes. The counts of the section line
// are not among them: the host keeps them.
std::vector<std::pair<size_t, size_t>> CutPlaneMarkerFields();

// The points of a marker's section line as its memo holds them (field 21), in order; none when the memo
// has no section line.
std::vector<API_Coord> SectionLineOf(const MemoParts& memo);
void SetSectionLine(MemoParts& memo, const std::vector<API_Coord>& points);

// After the module made or changed a marker, its record counts the points of the section line its memo
// now holds (0 and no sub-polygon without one). Other elements stay as they are.
void CountSectionLine(Element& element);

// An edit of a marker takes its section line, and its levels by the height moved. Other elements stay.
void EditCutPlaneMarker(Element& element, const PlanEdit& edit);

// What the host's own tool makes on the floor plan for a view the user made: a marker of the kind
// (type 25 or 33) that opens the view, cuts or looks from base to top along the line, with the option
// flag set, pen 1 and no referred element. The header's other fields are the caller's.
Element MakeCutPlaneMarker(int32_t type, const GS::Guid& view, const std::vector<API_Coord>& line, double base,
                           double top);

// What a transcript tells of a marker: "section line (0, 0) (5, 0), levels 0 to 3, opens
// 00000000-...". Empty for any other element.
std::string DescribeCutPlaneMarker(const Element& element);

}  // namespace sim
