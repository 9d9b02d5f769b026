// Curtain walls as the host keeps them: the curtain wall (type 37) and its segments, frames, panels,
// junctions and accessories (38 to 42): their tools' default records and the fields of their records by
// name. The model kinds' table (standin/sim/ModelElements.h) answers for them through these.
#pragma once

#include "host/acapi/Element.h"

#include <cstdint>
#include <vector>

namespace sim {

struct NamedField;

bool IsCurtainWallType(int32_t type);
// Writes the default record of the kind's tool (host/acapi/Element.h) over the kind's part of the
// record, the header staying as it is. False, with nothing written, for a type of no curtain-wall kind.
bool ApplyCurtainWallDefaults(API_Element& element);
// The named fields of the record of a curtain-wall kind, in the record's order; empty for any other
// type. The curtain wall: "text", "contourPen", "value1", "storeyFlag", "contourLineType", "material",
// "cutFillPen", "cutFillBackgroundPen", "ownCutFillPens", "referenceX" ... "endZ", "coordinates",
// "contours", "arcs", "value3"; its parts: "text", "owner", their points and a panel's "value1".
const std::vector<NamedField>& CurtainWallFieldsOf(int32_t type);

}  // namespace sim
