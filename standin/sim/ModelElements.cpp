// The model kinds: walls, windows, doors and skylights, objects and lamps, and the section element.
//
// The host's rules: each kind's record is one table of named fields, in the record's order; a change of
// an element or of a tool's defaults takes a field whole, and a session or the user in a settings
// dialog names fields by these names. Windows and doors are placed by their owner wall: their record
// holds where along the wall and how high above its bottom, so a move of the wall takes them along and
// a move of their own changes nothing. The host lists a wall's windows and doors itself, from the
// owners the windows and doors name; what a memo gives a wall there is not kept.

#include "standin/sim/ModelElements.h"

#include "standin/sim/ColumnsBeams.h"
#include "standin/sim/CurtainWalls.h"
#include "standin/sim/ElementMemos.h"
#include "standin/sim/Elements.h"
#include "standin/sim/Guids.h"
#include "standin/sim/Host.h"
#include "standin/sim/Library.h"
#include "standin/sim/NamedFieldTable.h"
#include "standin/sim/NumberTexts.h"
#include "standin/sim/PlanEdits.h"
#include "standin/sim/ShapeElements.h"
#include "standin/sim/Storeys.h"
#include "host/acapi/ElementMemo.h"
#include "host/acapi/Errors.h"
#include "host/gs/Guid.h"
#include "host/gs/UniString.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>

namespace sim {
namespace {

using Type = NamedField::Type;

// Each entry ties a field name to a place in the record and to a type. For numbers and points the
// type alone decides how many bytes PutNumberField writes at the offset, so it has to match the
// member's width. An entry with too wide a type would write over the member that follows.
const std::vector<NamedField> kWallFields = {
    NAMED_FIELD("contourPen", wall.contPen, Type::UInt16),
    NAMED_FIELD("contourLineType", wall.contLineType, Type::UInt16),
    NAMED_FIELD("secondPen", wall.secondPen, Type::UInt16),
    NAMED_FIELD("structure", wall.structureType, Type::UInt32),
    NAMED_FIELD("material", wall.material, Type::Int16),
    NAMED_FIELD("composite", wall.composite, Type::Int16),
    NAMED_FIELD("storeyOffsetCode", wall.storeyOffsetCode, Type::Int32),
    NAMED_FIELD("cutFillPen", wall.cutFillPen, Type::UInt16),
    NAMED_FIELD("cutFillBackgroundPen", wall.cutFillBackgroundPen, Type::UInt16),
    NAMED_FIELD("ownCutFillPens", wall.ownCutFillPens, Type::Int8),
    NAMED_FIELD("wallFlag", wall.wallFlag, Type::Int8),
    NAMED_FIELD("surface1", wall.surfaces[0], Type::Surface),
    NAMED_FIELD("surface2", wall.surfaces[1], Type::Surface),
    NAMED_FIELD("surface3", wall.surfaces[2], Type::Surface),
    NAMED_FIELD("profile", wall.profile, Type::Int16),
    NAMED_FIELD("profileFlag", wall.profileFlag, Type::Int16),
    NAMED_FIELD("flipped", wall.flipped, Type::Int8),
    NAMED_FIELD("wallType", wall.wallType, Type::UInt32),
    NAMED_FIELD("wallValue1", wall.wallValue1, Type::UInt32),
    NAMED_FIELD("height", wall.height, Type::Real),
    NAMED_FIELD("bottom", wall.bottom, Type::Real),
    NAMED_FIELD("thickness", wall.thickness, Type::Real),
    NAMED_FIELD("endThickness", wall.endThickness, Type::Real),
    NAMED_FIELD("wallValue2", wall.wallValue2, Type::Real),
    NAMED_FIELD("bodyOffset", wall.bodyOffset, Type::Real),
    NAMED_FIELD("text", wall.recordText, Type::Text),
    NAMED_FIELD("relevantStoreys", wall.relevantStoreys, Type::Int8),
    NAMED_FIELD("relativeTopStorey", wall.relativeTopStorey, Type::Int16),
    NAMED_FIELD("begin", wall.begC, Type::Point),
    NAMED_FIELD("end", wall.endC, Type::Point),
    NAMED_FIELD("wallValue3", wall.wallValue3, Type::UInt32),
    NAMED_FIELD("wallValue4", wall.wallValue4, Type::UInt32),
    NAMED_FIELD("arcAngle", wall.arcAngle, Type::Real),
    NAMED_FIELD("thirdPen", wall.thirdPen, Type::UInt16),
};

// Windows and doors share this table, as both keep their data in record.window. The position is
// measured along the owner wall, so neither it nor the elevation needs a change when the wall
// moves.
const std::vector<NamedField> kWindowFields = {
    NAMED_FIELD("pen", window.opening.pen, Type::Int16),
    NAMED_FIELD("lineType", window.opening.lineType, Type::Int16),
    NAMED_FIELD("surface", window.opening.surface, Type::Int16),
    NAMED_FIELD("fill", window.opening.fill, Type::Int16),
    NAMED_FIELD("cutFillPen", window.opening.cutFillPen, Type::Int16),
    NAMED_FIELD("cutFillBackgroundPen", window.opening.cutFillBackgroundPen, Type::Int16),
    NAMED_FIELD("secondPen", window.opening.secondPen, Type::Int16),
    NAMED_FIELD("option1", window.opening.option1, Type::Int8),
    NAMED_FIELD("option2", window.opening.option2, Type::Int8),
    NAMED_FIELD("componentFlag", window.opening.componentFlag, Type::Int8),
    NAMED_FIELD("width", window.opening.width, Type::Real),
    NAMED_FIELD("height", window.opening.height, Type::Real),
    NAMED_FIELD("text", window.opening.recordText, Type::Text),
    NAMED_FIELD("part", window.opening.libInd, Type::UInt32),
    NAMED_FIELD("link", window.opening.openingLink, Type::Guid),
    NAMED_FIELD("option3", window.opening.option3, Type::Int8),
    NAMED_FIELD("option4", window.opening.option4, Type::Int8),
    NAMED_FIELD("placementFlag", window.opening.placementFlag, Type::Int8),
    NAMED_FIELD("option5", window.opening.option5, Type::Int8),
    NAMED_FIELD("joineryValue1", window.joineryValue1, Type::Real),
    NAMED_FIELD("joineryValue2", window.joineryValue2, Type::Real),
    NAMED_FIELD("joineryValue3", window.joineryValue3, Type::Real),
    NAMED_FIELD("joineryValue4", window.joineryValue4, Type::Real),
    NAMED_FIELD("joineryValue5", window.joineryValue5, Type::Real),
    NAMED_FIELD("owner", window.owner, Type::Guid),
    NAMED_FIELD("position", window.wallPosition, Type::Real),
    NAMED_FIELD("elevation", window.wallElevation, Type::Real),
};

// The opening fields bear the same names as in the window table, but their offsets are those of
// the skylight record. The anchor is split into three reals because a Point field holds only x and
// y.
const std::vector<NamedField> kSkylightFields = {
    NAMED_FIELD("pen", skylight.opening.pen, Type::Int16),
    NAMED_FIELD("lineType", skylight.opening.lineType, Type::Int16),
    NAMED_FIELD("surface", skylight.opening.surface, Type::Int16),
    NAMED_FIELD("fill", skylight.opening.fill, Type::Int16),
    NAMED_FIELD("cutFillPen", skylight.opening.cutFillPen, Type::Int16),
    NAMED_FIELD("cutFillBackgroundPen", skylight.opening.cutFillBackgroundPen, Type::Int16),
    NAMED_FIELD("secondPen", skylight.opening.secondPen, Type::Int16),
    NAMED_FIELD("option1", skylight.opening.option1, Type::Int8),
    NAMED_FIELD("option2", skylight.opening.option2, Type::Int8),
    NAMED_FIELD("componentFlag", skylight.opening.componentFlag, Type::Int8),
    NAMED_FIELD("width", skylight.opening.width, Type::Real),
    NAMED_FIELD("height", skylight.opening.height, Type::Real),
    NAMED_FIELD("text", skylight.opening.recordText, Type::Text),
    NAMED_FIELD("part", skylight.opening.libInd, Type::UInt32),
    NAMED_FIELD("link", skylight.opening.openingLink, Type::Guid),
    NAMED_FIELD("option3", skylight.opening.option3, Type::Int8),
    NAMED_FIELD("option4", skylight.opening.option4, Type::Int8),
    NAMED_FIELD("placementFlag", skylight.opening.placementFlag, Type::Int8),
    NAMED_FIELD("option5", skylight.opening.option5, Type::Int8),
    NAMED_FIELD("owner", skylight.owner, Type::Guid),
    NAMED_FIELD("skylightValue1", skylight.skylightValue1, Type::UInt32),
    NAMED_FIELD("skylightValue2", skylight.skylightValue2, Type::UInt32),
    NAMED_FIELD("skylightValue3", skylight.skylightValue3, Type::UInt32),
    NAMED_FIELD("anchorX", skylight.anchor.x, Type::Real),
    NAMED_FIELD("anchorY", skylight.anchor.y, Type::Real),
    NAMED_FIELD("anchorZ", skylight.anchor.z, Type::Real),
    NAMED_FIELD("skylightValue4", skylight.skylightValue4, Type::Real),
    NAMED_FIELD("skylightValue5", skylight.skylightValue5, Type::Real),
};

// Objects and lamps share this table. Here "surface" is a plain whole number, unlike the wall's
// surfaces, whose text can carry an override flag after a comma.
const std::vector<NamedField> kObjectFields = {
    NAMED_FIELD("pen", object.pen, Type::UInt16),
    NAMED_FIELD("lineType", object.lineType, Type::UInt16),
    NAMED_FIELD("surface", object.surface, Type::UInt16),
    NAMED_FIELD("fill", object.fill, Type::Int16),
    NAMED_FIELD("cutFillPen", object.cutFillPen, Type::UInt16),
    NAMED_FIELD("cutFillBackgroundPen", object.cutFillBackgroundPen, Type::UInt16),
    NAMED_FIELD("secondPen", object.secondPen, Type::UInt16),
    NAMED_FIELD("option1", object.option1, Type::Int8),
    NAMED_FIELD("option2", object.option2, Type::Int8),
    NAMED_FIELD("componentFlag", object.componentFlag, Type::Int8),
    NAMED_FIELD("mirrored", object.mirrored, Type::Int8),
    NAMED_FIELD("fixedSize", object.fixedSize, Type::Int8),
    NAMED_FIELD("option3", object.option3, Type::Int8),
    NAMED_FIELD("objectValue", object.objectValue, Type::UInt16),
    NAMED_FIELD("angle", object.angle, Type::Real),
    NAMED_FIELD("elevation", object.level, Type::Real),
    NAMED_FIELD("a", object.a, Type::Real),
    NAMED_FIELD("b", object.b, Type::Real),
    NAMED_FIELD("secondPoint", object.secondPoint, Type::Point),
    NAMED_FIELD("text", object.recordText, Type::Text),
    NAMED_FIELD("onHomeStorey", object.visibility.showOnHome, Type::Int8),
    NAMED_FIELD("onAllAbove", object.visibility.showAllAbove, Type::Int8),
    NAMED_FIELD("onAllBelow", object.visibility.showAllBelow, Type::Int8),
    NAMED_FIELD("storeysAbove", object.visibility.showRelAbove, Type::Int16),
    NAMED_FIELD("storeysBelow", object.visibility.showRelBelow, Type::Int16),
    NAMED_FIELD("storeyOffset", object.storeyOffset.offset, Type::Int16),
    NAMED_FIELD("storeyOffsetFlag", object.storeyOffset.flag, Type::Int8),
    NAMED_FIELD("owner", object.owner, Type::Guid),
    NAMED_FIELD("part", object.libInd, Type::UInt32),
    NAMED_FIELD("position", object.pos, Type::Point),
    NAMED_FIELD("secondLink", object.secondLink, Type::Guid),
    NAMED_FIELD("option4", object.option4, Type::Int8),
};

// The section element has named fields here but is no model type for IsModelType, and the
// functions below that edit, place, box or describe elements have no case for it.
const std::vector<NamedField> kSectionElementFields = {
    NAMED_FIELD("parentType", sectElem.parentType, Type::Int32),
    NAMED_FIELD("parentVariation", sectElem.parentVariation, Type::UInt32),
    NAMED_FIELD("parent", sectElem.parentGuid, Type::Guid),
};

// Fifteen significant digits keep decimal input readable: 0.1 is written as "0.1" and not as
// "0.10000000000000001". The price is that a computed value may differ in its last bits when the
// text is read back. The longest result, with sign and exponent, is well under the 32 bytes of the
// buffer.
std::string FieldNumber(double value)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.15g", value);
    return text;
}

std::string PlanPoint(const API_Coord& point) { return PointText(point, FieldNumber); }

// The word "none" is also what SetNamedField takes for a Guid field, so the text of an empty link
// can be given back as it is.
std::string GuidOrNone(const API_Guid& guid) { return guid.IsNull() ? "none" : GuidText(guid); }

// A whole number within the field's range, or a real: the whole text must be read.
bool ReadReal(const std::string& text, double& value)
{
    // For an empty text strtod reads nothing and stops at the start, which is also the end, so the
    // check below would let it through as 0.
    if (text.empty())
        return false;
    // Comparing the stop position with the end of the text refuses trailing characters: "3.5"
    // passes, "3.5m" and "3.5 " do not. The finite check refuses "inf" and "nan" as well as
    // numbers too large for a double, such as "1e999". The output is written even when the result
    // is false, so callers must not use it then.
    char* end = nullptr;
    value = std::strtod(text.c_str(), &end);
    return end == text.c_str() + text.size() && std::isfinite(value);
}

// Reads the text as a real first, so "3.0" and "1e3" count as whole numbers while "3.5" does not.
// The bounds are doubles, which hold the limits of the 8, 16 and 32 bit types used here exactly.
bool ReadWhole(const std::string& text, double low, double high, int64_t& value)
{
    double real = 0.0;
    if (!ReadReal(text, real) || real != std::floor(real) || real < low || real > high)
        return false;
    // The range check must come before this cast, because converting a double that the integer
    // type cannot hold is undefined.
    value = static_cast<int64_t>(real);
    return true;
}

// The type of the value sets the number of bytes copied, so callers pass exactly the type the
// record holds there. Copying bytes avoids reading or writing through a pointer of a foreign type,
// whatever the offset.
template <typename Value>
void Put(API_Element& record, size_t offset, Value value)
{
    std::memcpy(record.bytes + offset, &value, sizeof value);
}

// The counterpart of Put: the caller names the type, and it must be the one the field was written
// with.
template <typename Value>
Value Take(const API_Element& record, size_t offset)
{
    Value value;
    std::memcpy(&value, record.bytes + offset, sizeof value);
    return value;
}

// A storey that does not exist counts as level 0, so an element on such a storey still gets a box,
// measured from zero.
double StoreyLevel(Host& host, int16_t floor)
{
    const std::optional<Storey> storey = host.Storeys().Find(floor);
    return storey ? storey->level : 0.0;
}

// Changes only the plan extent; the caller sets the heights itself. The box has to start inverted,
// with its minimum above its maximum, or the starting values would count as a point.
void Widen(API_Box3D& box, double x, double y)
{
    box.xMin = std::min(box.xMin, x);
    box.xMax = std::max(box.xMax, x);
    box.yMin = std::min(box.yMin, y);
    box.yMax = std::max(box.yMax, y);
}

// The opening part of a window's, a door's or a skylight's default record: pens, line type, surface and
// fill 1, of the kind's size.
void SetOpeningDefaults(API_OpeningPart& opening, double width, double height)
{
    opening.pen = opening.lineType = opening.surface = opening.fill = 1;
    opening.cutFillPen = opening.cutFillBackgroundPen = opening.secondPen = 1;
    opening.width = width;
    opening.height = height;
}

// Puts a whole number of the field's type into the record; false for a text that is no such number.
template <class Whole>
bool PutWhole(API_Element& record, size_t offset, const std::string& value)
{
    // The 64 bit intermediate holds the full range of both int32_t and uint32_t, so one reader
    // serves signed and unsigned fields. On a refusal the record is left as it was.
    int64_t whole = 0;
    if (!ReadWhole(value, std::numeric_limits<Whole>::min(), std::numeric_limits<Whole>::max(), whole))
        return false;
    Put(record, offset, static_cast<Whole>(whole));
    return true;
}

// Puts the value of a field of a number or a point into the record; false for a text that is no such
// value, or a field of another type.
bool PutNumberField(API_Element& record, const NamedField& field, const std::string& value)
{
    double real = 0.0;
    switch (field.type) {
    case Type::Int8:
        // An Int8 field is handled as an unsigned byte, here and in NamedFieldText: 0 to 255 is
        // accepted and "-1" is refused.
        return PutWhole<uint8_t>(record, field.offset, value);
    case Type::Int16:
        return PutWhole<int16_t>(record, field.offset, value);
    case Type::UInt16:
        return PutWhole<uint16_t>(record, field.offset, value);
    case Type::Int32:
        return PutWhole<int32_t>(record, field.offset, value);
    case Type::UInt32:
        return PutWhole<uint32_t>(record, field.offset, value);
    case Type::Real:
        if (!ReadReal(value, real))
            return false;
        Put(record, field.offset, real);
        return true;
    case Type::Point: {
        // Splits at the first comma, so "1.5,2" gives x 1.5 and y 2. "1,2,3" is refused, because
        // the second piece "2,3" is not read to its end. Both coordinates are read before the
        // record is touched, so a bad y does not leave a new x behind.
        const size_t comma = value.find(',');
        API_Coord point{};
        if (comma == std::string::npos || !ReadReal(value.substr(0, comma), point.x) ||
            !ReadReal(value.substr(comma + 1), point.y))
            return false;
        Put(record, field.offset, point);
        return true;
    }
    default:
        return false;
    }
}

}  // namespace

// Columns and beams are not included, although their fields, edits and positions are handled
// below. Adding a type here makes ApplyModelDefaults reset its record, and a type without a branch
// of its own there would be given an object's defaults.
bool IsModelType(int32_t type)
{
    return type == acapi::kWallType || type == acapi::kWindowType || type == acapi::kDoorType ||
           type == acapi::kSkylightType || type == acapi::kObjectType || type == acapi::kLampType;
}

bool ApplyModelDefaults(API_Element& element)
{
    // The shape, column and beam, and curtain wall kinds have default functions of their own,
    // which are asked first. One that returns true has dealt with the element, and nothing below
    // may overwrite its result.
    if (ApplyShapeDefaults(element) || ApplyColumnBeamDefaults(element) || ApplyCurtainWallDefaults(element))
        return true;
    const int32_t type = element.header.typeID;
    if (!IsModelType(type))
        return false;
    // The header carries the type and must outlive the reset, so it is copied out, the whole
    // record is replaced by a fresh one, and the header is put back. Fields not named below
    // therefore keep a fresh record's values, not those of earlier defaults.
    const API_Elem_Head head = element.header;
    element = API_Element();
    element.header = head;
    if (type == acapi::kWallType) {
        API_WallType& wall = element.wall;
        wall.contPen = wall.contLineType = wall.secondPen = wall.thirdPen = 1;
        wall.cutFillPen = wall.cutFillBackgroundPen = 1;
        wall.material = wall.composite = 1;
        wall.storeyOffsetCode = 42 * 100;
        wall.thickness = wall.endThickness = 0.3;
        wall.height = 3.0;
        return true;
    }
    if (type == acapi::kWindowType || type == acapi::kDoorType) {
        // A default window is 1.0 by 1.5 and starts 0.9 above the wall's bottom, so its top is at
        // 2.4. A door is 0.9 by 2.1 and starts at 0. Both fit under the default wall height of
        // 3.0, which should be kept in mind when any of these numbers changes.
        const bool window = type == acapi::kWindowType;
        SetOpeningDefaults(element.window.opening, window ? 1.0 : 0.9, window ? 1.5 : 2.1);
        element.window.wallElevation = window ? 0.9 : 0.0;
        return true;
    }
    if (type == acapi::kSkylightType) {
        SetOpeningDefaults(element.skylight.opening, 1.0, 1.0);
        return true;
    }
    // Only objects and lamps get this far, since the other model types have returned. With
    // fixedSize at 0, ModelBoxOf takes a and b as factors of the part's own size, so 1.0 means the
    // size the part itself has.
    API_ObjectType& object = element.object;
    object.pen = object.lineType = object.surface = 1;
    object.fill = 1;
    object.cutFillPen = object.cutFillBackgroundPen = object.secondPen = 1;
    object.a = object.b = 1.0;
    object.visibility.showOnHome = true;
    return true;
}

// The one place that maps a type to its table; finding, setting and listing fields all go through
// it, so a new kind becomes known to them by a case here. A type without a case goes to the
// curtain wall table if it is one of those, otherwise to ShapeFieldsOf.
const std::vector<NamedField>& NamedFieldsOf(int32_t type)
{
    static const std::vector<NamedField> kNone;
    switch (type) {
    case acapi::kWallType:
        return kWallFields;
    case acapi::kWindowType:
    case acapi::kDoorType:
        return kWindowFields;
    case acapi::kSkylightType:
        return kSkylightFields;
    case acapi::kObjectType:
    case acapi::kLampType:
        return kObjectFields;
    case acapi::kSectionElementType:
        return kSectionElementFields;
    case acapi::kColumnType:
    case acapi::kBeamType:
        return ColumnBeamFieldsOf(type);
    default:
        return IsCurtainWallType(type) ? CurtainWallFieldsOf(type) : ShapeFieldsOf(type);
    }
}

// Names are compared exactly, including upper and lower case. The result points into the type's
// table and is null when the type has no such field.
const NamedField* FindNamedField(int32_t type, const std::string& name)
{
    for (const NamedField& field : NamedFieldsOf(type))
        if (name == field.name)
            return &field;
    return nullptr;
}

// Gives offset and size of each named field in table order. A point or a surface is one entry, so
// its parts are taken together: a changed x of a wall's begin brings its y along.
std::vector<std::pair<size_t, size_t>> ModelRecordFields(int32_t type)
{
    std::vector<std::pair<size_t, size_t>> fields;
    for (const NamedField& field : NamedFieldsOf(type))
        fields.emplace_back(field.offset, field.size);
    return fields;
}

// The table is chosen by the type in the record's header, so the header must be filled in before
// the call. A value is checked in full before anything is written, so the record is unchanged
// whenever the result is false; the problem then says why.
bool SetNamedField(API_Element& record, const std::string& name, const std::string& value, std::string& problem)
{
    const NamedField* field = FindNamedField(record.header.typeID, name);
    if (field == nullptr) {
        problem = "an element of type " + std::to_string(record.header.typeID) + " has no field \"" + name + "\"";
        return false;
    }
    // Set in advance as the answer for the branches that simply return false. Branches with a more
    // exact reason replace it, and success clears it at the end.
    problem = "\"" + value + "\" is no value of the field \"" + name + "\"";
    switch (field->type) {
    case Type::Text: {
        // One byte is kept for the closing zero, so a field of 32 bytes takes at most 31. Bytes
        // are counted, not characters: a letter that takes two bytes in UTF-8 counts twice.
        if (value.size() >= field->size) {
            problem = "\"" + value + "\" is longer than the field \"" + name + "\" holds";
            return false;
        }
        // Clearing the whole field first supplies the closing zero and removes the rest of a
        // longer earlier text. Without it, "AB" written over "WXYZ" would read as "ABYZ".
        std::memset(record.bytes + field->offset, 0, field->size);
        std::memcpy(record.bytes + field->offset, value.data(), value.size());
        break;
    }
    case Type::Guid: {
        // For "none" the conversion is not attempted and the freshly made Guid is written. Any
        // other text has to convert without an error.
        API_Guid guid;
        if (value != "none" && guid.ConvertFromString(value.c_str()) != acapi::kNoError)
            return false;
        Put(record, field->offset, guid);
        break;
    }
    case Type::Surface: {
        // The flag after the comma is optional: "5,1" sets index 5 and flag 1, while "5" alone
        // sets index 5 and flag 0. Leaving the flag out therefore clears it; the record's earlier
        // flag is not kept. Without a comma, substr takes the whole text as the index.
        const size_t comma = value.find(',');
        int64_t whole = 0;
        int64_t overridden = 0;
        if (!ReadWhole(value.substr(0, comma), std::numeric_limits<int16_t>::min(),
                       std::numeric_limits<int16_t>::max(), whole) ||
            (comma != std::string::npos && !ReadWhole(value.substr(comma + 1), 0, 255, overridden)))
            return false;
        API_OverriddenSurface surface{};
        surface.index = static_cast<int16_t>(whole);
        surface.overridden = static_cast<uint8_t>(overridden);
        Put(record, field->offset, surface);
        break;
    }
    case Type::UniText: {
        // The limit is counted in UniChar units after the conversion from UTF-8, again with one
        // unit left for the closing zero. The byte length of the incoming text says nothing about
        // whether it fits.
        const GS::UniString text(value.c_str(), GS::kCharCodeUTF8);
        if (text.GetLength() >= field->size / sizeof(GS::UniChar)) {
            problem = "\"" + value + "\" is longer than the field \"" + name + "\" holds";
            return false;
        }
        std::memset(record.bytes + field->offset, 0, field->size);
        std::memcpy(record.bytes + field->offset, text.ToUStr(), text.GetLength() * sizeof(GS::UniChar));
        break;
    }
    case Type::Bytes:
        // Such fields can be read, as hexadecimal digits, through NamedFieldText, but not set by
        // name.
        problem = "the field \"" + name + "\" is the host's own";
        return false;
    default:  // a number or a point
        if (!PutNumberField(record, *field, value))
            return false;
        break;
    }
    problem.clear();
    return true;
}

// Writes a value in the form SetNamedField reads, except for Bytes fields, which it refuses. A
// surface is given with both its parts, as in "5,0", and reals have the fifteen digits of
// FieldNumber.
std::string NamedFieldText(const API_Element& record, const NamedField& field)
{
    switch (field.type) {
    case Type::Int8:
        return std::to_string(Take<uint8_t>(record, field.offset));
    case Type::Int16:
        return std::to_string(Take<int16_t>(record, field.offset));
    case Type::UInt16:
        return std::to_string(Take<uint16_t>(record, field.offset));
    case Type::Int32:
        return std::to_string(Take<int32_t>(record, field.offset));
    case Type::UInt32:
        return std::to_string(Take<uint32_t>(record, field.offset));
    case Type::Real:
        return FieldNumber(Take<double>(record, field.offset));
    case Type::Point: {
        const auto point = Take<API_Coord>(record, field.offset);
        return FieldNumber(point.x) + "," + FieldNumber(point.y);
    }
    case Type::Text: {
        const char* text = reinterpret_cast<const char*>(record.bytes + field.offset);
        // The length is bounded by the field, since a record filled to the last byte has no
        // closing zero to stop at.
        return std::string(text, strnlen(text, field.size));
    }
    case Type::Guid:
        return GuidOrNone(Take<API_Guid>(record, field.offset));
    case Type::Surface: {
        const auto surface = Take<API_OverriddenSurface>(record, field.offset);
        return std::to_string(surface.index) + "," + std::to_string(surface.overridden);
    }
    case Type::UniText: {
        const auto* text = reinterpret_cast<const GS::UniChar*>(record.bytes + field.offset);
        // Counts up to the closing zero or the field's end, whichever comes first, for the same
        // reason as with the byte text.
        uint32_t length = 0;
        while (length < field.size / sizeof(GS::UniChar) && text[length] != 0)
            ++length;
        return GS::UniString(text, length).ToCStr(0, GS::UniString::kToEnd, GS::kCharCodeUTF8);
    }
    case Type::Bytes: {
        std::string text;
        // Two digits and the closing zero that snprintf writes. The bytes 0A and FF give "0AFF",
        // so the text is always twice as long as the field.
        char digits[3];
        for (size_t i = 0; i < field.size; ++i) {
            std::snprintf(digits, sizeof digits, "%02X", record.bytes[field.offset + i]);
            text += digits;
        }
        return text;
    }
    }
    return {};
}

// Works on a copy of the record and hands it back with SetRecord at the end, so a kind without a
// case stays exactly as it was. Windows and doors rely on this: their record holds a distance
// along the wall, and moving the wall's ends is enough to carry them.
void EditModel(Element& element, const PlanEdit& edit)
{
    API_Element record;
    element.GetRecord(record);
    switch (element.type) {
    case acapi::kWallType:
        // Example for the mirror: a wall from (0,0) to (4,0), 0.3 thick, not flipped and without
        // body offset, has its body between y -0.3 and 0. Mirrored over the x axis its ends stay
        // in place, but the body belongs between 0 and 0.3, which WallBodyOf gives only with
        // flipped turned over.
        record.wall.begC = edit.Apply(record.wall.begC);
        record.wall.endC = edit.Apply(record.wall.endC);
        // A mirror turns the reference line's sides over; the body stays on its mirrored side.
        if (edit.IsMirror())
            record.wall.flipped = record.wall.flipped != 0 ? 0 : 1;
        break;
    case acapi::kBeamType:
        record.beam.begC = edit.Apply(record.beam.begC);
        record.beam.endC = edit.Apply(record.beam.endC);
        break;
    case acapi::kColumnType:
        record.column.origin = edit.Apply(record.column.origin);
        record.column.axisAngle = edit.ApplyAngle(record.column.axisAngle);
        break;
    case acapi::kObjectType:
    case acapi::kLampType:
        // Position and angle alone cannot express a mirrored symbol, so a mirror also turns the
        // flag over. Mirroring twice brings it back to its first value.
        record.object.pos = edit.Apply(record.object.pos);
        record.object.angle = edit.ApplyAngle(record.object.angle);
        if (edit.IsMirror())
            record.object.mirrored = record.object.mirrored != 0 ? 0 : 1;
        break;
    default:
        return;
    }
    element.SetRecord(record);
}

// Gives the four plan corners in order around the body: along the right side from begin to end,
// then back along the left side. Right and left are as seen from begin towards end.
std::vector<API_Coord> WallBodyOf(const API_WallType& wall)
{
    const double dx = wall.endC.x - wall.begC.x;
    const double dy = wall.endC.y - wall.begC.y;
    const double length = std::hypot(dx, dy);
    // The left normal of the reference line; a wall of no length has no sides.
    const double nx = length > 0.0 ? -dy / length : 0.0;
    // For a wall of no length both parts of the normal are zero. This avoids a division by zero,
    // and the four corners fall together on the begin point.
    const double ny = length > 0.0 ? dx / length : 0.0;
    // The body's middle lies this far to the left of the reference line (to the right when negative).
    const double middle = (wall.flipped != 0 ? 1.0 : -1.0) * (wall.thickness * 0.5 - wall.bodyOffset);
    // Example with thickness 0.3, body offset 0.1 and not flipped: the middle is -(0.15 - 0.1) =
    // -0.05, the right side -0.2 and the left side 0.1. The body thus reaches 0.1 over the
    // reference line. With offset 0 the sides are -0.3 and 0, and the line runs along a face.
    const double right = middle - wall.thickness * 0.5;
    const double left = middle + wall.thickness * 0.5;
    return {
        {wall.begC.x + nx * right, wall.begC.y + ny * right},
        {wall.endC.x + nx * right, wall.endC.y + ny * right},
        {wall.endC.x + nx * left, wall.endC.y + ny * left},
        {wall.begC.x + nx * left, wall.begC.y + ny * left},
    };
}

// Gives the box in project coordinates, its heights counted from the element's storey level. Kinds
// other than walls, objects and lamps have none here, windows and doors among them.
std::optional<API_Box3D> ModelBoxOf(const Element& element, Host& host)
{
    if (element.type != acapi::kWallType && element.type != acapi::kObjectType && element.type != acapi::kLampType)
        return std::nullopt;
    API_Element record;
    element.GetRecord(record);
    const double level = StoreyLevel(host, element.floor);
    constexpr double kHuge = std::numeric_limits<double>::max();
    // The plan extent starts inverted so that the first corner passed to Widen sets all four
    // limits. The zeros for the heights are placeholders, replaced in both branches before the box
    // is returned.
    API_Box3D box{kHuge, kHuge, 0.0, -kHuge, -kHuge, 0.0};
    if (element.type == acapi::kWallType) {
        for (const API_Coord& corner : WallBodyOf(record.wall))
            Widen(box, corner.x, corner.y);
        // A wall with bottom 0 and height 3 on a storey at level 3 reaches from 3 to 6.
        box.zMin = level + record.wall.bottom;
        box.zMax = box.zMin + record.wall.height;
        return box;
    }
    const API_ObjectType& object = record.object;
    // Without a library part, a and b are taken as lengths and b also serves as the height.
    double a = object.a;
    double b = object.b;
    double height = b;
    if (LibraryPart* part = host.Library().GetPart(static_cast<int32_t>(object.libInd)); part != nullptr) {
        // With fixedSize at 0 the record's a and b are factors: a of 2 with a part 0.6 wide gives
        // 1.2. Otherwise they are the lengths already and must not be multiplied.
        if (object.fixedSize == 0) {
            a *= part->a;
            b *= part->b;
        }
        // Has to follow the scaling, so that the fallback height is the final b. The part's ZZYZX
        // parameter, if it has one, replaces it and is used as it stands, without a factor.
        height = b;
        if (const PartParameter* zzyzx = part->FindParameter("ZZYZX"); zzyzx != nullptr)
            height = zzyzx->GetReal();
    }
    // Turns the rectangle about the object's position, which is its corner (0,0) and not its
    // centre. With a 2, b 1 and a quarter turn, the corner (2,1) goes to (-1,2), so the box runs
    // from -1 to 0 in x and from 0 to 2 in y around the position. Negative lengths work too, as
    // Widen sorts the limits.
    const double c = std::cos(object.angle);
    const double s = std::sin(object.angle);
    const double corners[4][2] = {{0.0, 0.0}, {a, 0.0}, {a, b}, {0.0, b}};
    for (const auto& corner : corners)
        Widen(box, object.pos.x + corner[0] * c - corner[1] * s, object.pos.y + corner[0] * s + corner[1] * c);
    box.zMin = level + object.level;
    box.zMax = box.zMin + height;
    return box;
}

// Finds the openings by the owner each one names, so the list cannot go stale when a window is
// added or removed. The result keeps the order of the given elements and points to those same
// elements; it is empty for anything but a wall.
std::vector<Element*> OpeningsOf(const Element& element, const std::vector<Element*>& elements)
{
    std::vector<Element*> openings;
    if (element.type != acapi::kWallType)
        return openings;
    API_Guid wall;
    wall.ConvertFromString(element.guid.c_str());
    for (Element* opening : elements) {
        // The type must be checked before the owner is read, because the record's bytes mean
        // something else for other kinds and could not be compared with a wall's Guid.
        if (opening->type != acapi::kWindowType && opening->type != acapi::kDoorType)
            continue;
        API_Element record;
        opening->GetRecord(record);
        if (record.window.owner == wall)
            openings.push_back(opening);
    }
    return openings;
}

// Makes the memo's window and door lists anew from what OpeningsOf finds, so they agree with the
// owners at the time of the call.
void ListWallOpenings(MemoParts& memo, const Element& element, const std::vector<Element*>& elements)
{
    if (element.type != acapi::kWallType)
        return;
    std::vector<uint8_t> windows;
    std::vector<uint8_t> doors;
    for (const Element* opening : OpeningsOf(element, elements)) {
        API_Guid guid;
        guid.ConvertFromString(opening->guid.c_str());
        std::vector<uint8_t>& list = opening->type == acapi::kWindowType ? windows : doors;
        // The lists are the Guids' raw bytes, one after the other without a separator, so the
        // number of openings is the list's size divided by the size of a Guid.
        const auto* bytes = reinterpret_cast<const uint8_t*>(&guid);
        list.insert(list.end(), bytes, bytes + sizeof guid);
    }
    // Both lists are removed first, whatever the memo brought along. A wall without windows then
    // has no window list at all, rather than an empty or an outdated one, and the same goes for
    // doors.
    memo.Remove(kWallWindowsField);
    memo.Remove(kWallDoorsField);
    if (!windows.empty())
        memo.Set(kWallWindowsField, std::move(windows));
    if (!doors.empty())
        memo.Set(kWallDoorsField, std::move(doors));
}

// Gives the point that EditModel moves: the begin of a wall or beam, a column's origin, an
// object's or lamp's position. Windows and doors have no plan point of their own in their record,
// so they give nothing.
std::optional<API_Coord> ModelPositionOf(const Element& element)
{
    API_Element record;
    element.GetRecord(record);
    switch (element.type) {
    case acapi::kWallType:
        return record.wall.begC;
    case acapi::kBeamType:
        return record.beam.begC;
    case acapi::kColumnType:
        return record.column.origin;
    case acapi::kObjectType:
    case acapi::kLampType:
        return record.object.pos;
    default:
        return std::nullopt;
    }
}

// Makes a short line of text for a reader, such as "window in no wall, 1 wide" for a default
// window. Kinds without a case give an empty text, which callers must expect.
std::string DescribeModel(const Element& element)
{
    API_Element record;
    element.GetRecord(record);
    switch (element.type) {
    case acapi::kWallType: {
        const API_WallType& wall = record.wall;
        std::string text = "wall from " + PlanPoint(wall.begC) + " to " + PlanPoint(wall.endC) + ", " +
                           FieldNumber(wall.thickness) + " thick, " + FieldNumber(wall.height) + " high";
        // The arc is mentioned only when there is one, so a straight wall's text ends with its
        // height.
        if (wall.arcAngle != 0.0)
            text += ", arc " + FieldNumber(wall.arcAngle);
        return text;
    }
    case acapi::kWindowType:
    case acapi::kDoorType:
        // The position along the wall is given only together with an owner, since it has no
        // meaning without the wall it is measured on.
        return std::string(element.type == acapi::kWindowType ? "window" : "door") +
               (record.window.owner.IsNull() ? std::string(" in no wall")
                                             : " in " + GuidOrNone(record.window.owner) + " at " +
                                                   FieldNumber(record.window.wallPosition)) +
               ", " + FieldNumber(record.window.opening.width) + " wide";
    case acapi::kSkylightType:
        return std::string("skylight") +
               (record.skylight.owner.IsNull() ? std::string(" in no roof")
                                               : " in " + GuidOrNone(record.skylight.owner)) +
               ", " + FieldNumber(record.skylight.opening.width) + " wide";
    case acapi::kObjectType:
    case acapi::kLampType:
        return std::string(element.type == acapi::kObjectType ? "object" : "lamp") + " of part " +
               std::to_string(record.object.libInd) + " at " + PlanPoint(record.object.pos);
    default:
        return {};
    }
}

}  // namespace sim
