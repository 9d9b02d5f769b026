// The label element (type 16) as the host keeps it: the label tool's default record and default memo,
// the fields of its record, the move of a label, and what the transcript tells of one.
#pragma once

#include "host/acapi/Element.h"

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

namespace sim {

struct Element;
class Library;
class MemoParts;
class PlanEdit;

// The label tool's record before the module gives it settings: a text label in the text tool's default
// style, leader pens and line type 1, an arrow of type 1 with pen 1 and size 2.0, a symbol text style
// of font 1, size 3.0 and anchor row 2, every point at the origin.
void ApplyLabelDefaults(API_LabelType& label);
// The label tool's default memo for a default record no memo was given with: an empty text for a text
// label; for a symbol label the default parameters of its symbol part (none when the library lacks it).
MemoParts LabelDefaultMemo(const API_LabelType& label, const Library& library);
// The fields of the label record (those of the text part and of the symbol part, which share their
// storage, among them), as changes of elements and of the tool's defaults take them: where each starts
// in the element record (API_Element) and its size in bytes.
std::vector<std::pair<size_t, size_t>> LabelRecordFields();

// The box a label takes up on the drawing ('CABO'): its leader's points and, for a text label, its
// text's box at the scale given (paper millimetres to metres, as a text's), the text's anchor at the
// leader's end. A symbol label has the box of its leader alone. Flat: z is 0.
API_Box3D LabelBounds(const API_LabelType& label, double scale);

// An edit of a label takes its leader's points and its label point with it.
void EditLabel(Element& element, const PlanEdit& edit);

// What a transcript tells of a label: its class, the leader's points, and its text or its symbol part
// ("'TEXT' from (0, 0) over (2.5, 0) to (5, 0), \"Wall\"", "'SYMB' from ... to (5, 0), symbol part 3
// \"Arrow\""; a part the library lacks goes without its name).
std::string DescribeLabel(const API_LabelType& label, const MemoParts* memo, const Library& library);

}  // namespace sim
