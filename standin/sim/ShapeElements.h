// The shape kinds as the host keeps them: meshes (type 10), zones (17), shells (43), free-form
// elements (45), roofs (9) and slabs (8): their tools' default records and the fields of their records by name. The model kinds'
// table (standin/sim/ModelElements.h) answers for them through these.
#pragma once

#include "host/acapi/Element.h"

#include <cstdint>
#include <vector>

namespace sim {

struct NamedField;

bool IsShapeType(int32_t type);
// Writes the default record of the kind's tool (host/acapi/Element.h) over the kind's part of the
// record, the header staying as it is: a shell takes the class of the header's variation (0, 1 or 2;
// any other variation the class 0), a roof the class of its variation (1 polygonal, any other 0).
// False, with nothing written, for a type of no shape kind.
bool ApplyShapeDefaults(API_Element& element);
// The named fields of the record of a shape kind, in the record's order; empty for any other type.
// Meshes, shells and free-form elements: "contourPen", "material", "surface1", "text" ...; shells also
// "class"; roofs: "class", "slope", "pivotBegin", "sideFlag", "thickness" ...; slabs: "thickness",
// "elevation", "optionFlag", "optionCosine" ...; zones: "pen",
// "category", "name", "number", "baseLevel", "height", "stamp", "position" ...
const std::vector<NamedField>& ShapeFieldsOf(int32_t type);

}  // namespace sim
