// Columns (type 2) and beams (type 3) as the host keeps them: their tools' default records and the fields
// of their records by name. The model kinds' table (standin/sim/ModelElements.h) answers for them through
// these.
#pragma once

#include "host/acapi/Element.h"

#include <cstdint>
#include <vector>

namespace sim {

struct NamedField;

bool IsColumnOrBeamType(int32_t type);
// Writes the default record of the kind's tool (host/acapi/Element.h) over the kind's part of the
// record, the header staying as it is. False, with nothing written, for a type of neither kind.
bool ApplyColumnBeamDefaults(API_Element& element);
// The named fields of a column's or a beam's record, in the record's order; empty for any other type.
// Columns: "contourPen", "coreMaterial", "width", "depth", "veneer", "circular", "origin" ...; beams:
// "contourPen", "material", "surface1" to "surface5", "begin", "end", "elevation" ...
const std::vector<NamedField>& ColumnBeamFieldsOf(int32_t type);

}  // namespace sim
