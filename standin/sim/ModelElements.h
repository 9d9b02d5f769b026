// The model kinds as the host keeps them: walls (type 1), windows and doors (4, 5), skylights (44),
// objects and lamps (6, 7), and the section element (29): their tools' default records, the fields of their records by
// name (as changes take them, and as a session or the user in a settings dialog names them), their
// move, their box in space ('CABO'), the windows and doors a wall's memo lists, and what a transcript
// tells of one.
#pragma once

#include "host/acapi/Element.h"
#include "host/acapi/Geometry.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace sim {

struct Element;
class Host;
class Library;
class MemoParts;
class PlanEdit;

bool IsModelType(int32_t type);

// Writes the default record of the kind's tool (host/acapi/Element.h) over the kind's part of the
// record: the header stays as it is. False, with nothing written, for a type of no model kind.
bool ApplyModelDefaults(API_Element& element);

// A field of a kind's record as the host names it: where it starts in the element record
// (API_Element), its size in bytes and how its value is written.
struct NamedField {
    enum class Type : uint8_t { Int8, Int16, UInt16, Int32, UInt32, Real, Point, Text, Guid, Surface, UniText, Bytes };

    const char* name;
    size_t offset;
    size_t size;
    Type type;
};

// The named fields of the record of a model kind or a section element, in the record's order; empty
// for any other type. Walls: "contourPen", "begin", "end", "thickness", "height" ...; windows and
// doors: "pen", "width", "owner", "position", "elevation" ...; skylights: "pen", "width", "owner",
// "anchorX" ...; objects and lamps: "pen", "angle",
// "a", "b", "position", "part" ...; the section element: "parentType", "parent"; the shape kinds'
// (standin/sim/ShapeElements.h); columns' and beams' (standin/sim/ColumnsBeams.h).
const std::vector<NamedField>& NamedFieldsOf(int32_t type);
// The field of the type's record of that name; null when the kind has none.
const NamedField* FindNamedField(int32_t type, const std::string& name);
// The fields as changes of elements and of the tool's defaults take them.
std::vector<std::pair<size_t, size_t>> ModelRecordFields(int32_t type);

// Sets the named field of the record (of the type its header names) from a text: a number for the
// numeric fields, "X,Y" for a point, a Guid's text (or "none") for a Guid, at most 15 bytes of text
// for a text, "INDEX" or "INDEX,overridden" for a surface, UTF-8 text of fewer characters than the field
// holds for a UTF-16 text; bytes of the host's (a mesh's block) are not set by name. False, with nothing changed and `problem`
// saying why, for a name the kind lacks or a text that is no value of the field.
bool SetNamedField(API_Element& record, const std::string& name, const std::string& value, std::string& problem);
// The field's value as SetNamedField reads it.
std::string NamedFieldText(const API_Element& record, const NamedField& field);

// Where a model element's record says it stands: a wall and a beam at the begin of their reference line,
// a column at its origin, an object and a lamp at their placement point. None for other elements.
std::optional<API_Coord> ModelPositionOf(const Element& element);

// An edit of a wall takes its reference line (a mirror turns its body to the other side of the line);
// of a beam, its reference line; of a column, its origin and the angle of its axis; of an object or a
// lamp, its placement point and angle (a mirror toggles its mirrored flag). Windows and doors stand where
// their wall puts them and move with it. Other elements stay.
void EditModel(Element& element, const PlanEdit& edit);

// The box in space of a wall or an object from its record, standing on the level of its home storey
// (0 for a storey the project lacks): a wall's reference line widened by its thickness on the side its
// body lies, from its bottom up its height; an object's A by B (factors of its part's default sizes
// unless they are lengths) about its placement point, turned by its angle, from its elevation up to
// its part's height (parameter "ZZYZX", else B). None for other elements.
std::optional<API_Box3D> ModelBoxOf(const Element& element, Host& host);

// The corners of a wall's body in plan as the relation query answers it without a polygon given,
// counter-clockwise from the corner beside the begin point on the right of the reference line, the first
// not repeated.
std::vector<API_Coord> WallBodyOf(const API_WallType& wall);

// The windows and doors among the elements given whose owner is the element, in their order; none when
// it is not a wall.
std::vector<Element*> OpeningsOf(const Element& element, const std::vector<Element*>& elements);

// The memo parts the host lists of a wall: the Guids of the windows (field 22) and doors (field 23)
// whose owner it is, among the elements given, in their order; none when there are none. Any other
// element's memo stays as it is.
void ListWallOpenings(MemoParts& memo, const Element& element, const std::vector<Element*>& elements);

// The host's settings dialog of objects and lamps ('OBJS'), played by the user (standin/sim/
// ObjectSettings.cpp).
void SetObjectSettingsHandler(Host& host);

// What a transcript tells of a model element: "wall from (0, 0) to (5, 0), 0.3 thick, 3 high", "window
// in 0000... at 1.5, 1 wide", "object of part 3 at (2, 1)". Empty for any other element.
std::string DescribeModel(const Element& element);

}  // namespace sim
