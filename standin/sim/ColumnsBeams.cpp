// Columns and beams.
//
// The host's rules: each kind's record is one table of named fields, in the record's order, as the other
// model kinds' are; a change of an element or of a tool's defaults takes a field whole. Their memo holds
// their gables (field 8), which a change that does not name them leaves as they are.

#include "standin/sim/ColumnsBeams.h"

#include "standin/sim/ModelElements.h"
#include "standin/sim/NamedFieldTable.h"

#include <cstddef>

namespace sim {
namespace {

using Type = NamedField::Type;

// Describes column and beam records as data and fills in the default values of their tools. Each
// table row ties a text name to one member of the element record and to the type its value is
// handled as, so code that walks the rows can serve either kind without naming its members. The
// type number picks the kind: one function writes the kind's starting values into a record, and
// another hands out the kind's table. Nothing here changes after start-up; the tables are
// constant, and what is written goes into the caller's record.
const std::vector<NamedField> kColumnFields = {
    NAMED_FIELD("contourPen", column.contPen, Type::Int16),
    NAMED_FIELD("structure", column.structureType, Type::UInt32),
    NAMED_FIELD("coreMaterial", column.coreMaterial, Type::Int16),
    NAMED_FIELD("veneerMaterial", column.veneerMaterial, Type::Int16),
    NAMED_FIELD("cutFillPen", column.cutFillPen, Type::Int16),
    NAMED_FIELD("cutFillBackgroundPen", column.cutFillBackgroundPen, Type::Int16),
    NAMED_FIELD("ownCutFillPens", column.ownCutFillPens, Type::Int8),
    NAMED_FIELD("secondPen", column.secondPen, Type::Int16),
    NAMED_FIELD("contourLineType", column.contLineType, Type::UInt16),
    NAMED_FIELD("surface", column.surface, Type::Surface),
    NAMED_FIELD("columnFlag1", column.columnFlag1, Type::Int8),
    NAMED_FIELD("circular", column.circular, Type::Int8),
    NAMED_FIELD("profile", column.profile, Type::Int16),
    NAMED_FIELD("profileFlag", column.profileFlag, Type::Int16),
    NAMED_FIELD("columnValue4", column.columnValue4, Type::Int16),
    NAMED_FIELD("columnValue1", column.columnValue1, Type::UInt16),
    NAMED_FIELD("depth", column.depth, Type::Real),
    NAMED_FIELD("width", column.width, Type::Real),
    NAMED_FIELD("veneer", column.veneerThickness, Type::Real),
    NAMED_FIELD("height", column.height, Type::Real),
    NAMED_FIELD("bottom", column.bottom, Type::Real),
    NAMED_FIELD("text", column.recordText, Type::Text),
    NAMED_FIELD("thirdPen", column.thirdPen, Type::Int16),
    NAMED_FIELD("fourthPen", column.fourthPen, Type::Int16),
    NAMED_FIELD("origin", column.origin, Type::Point),
    NAMED_FIELD("columnValue2", column.columnValue2, Type::Real),
    NAMED_FIELD("fifthPen", column.fifthPen, Type::Int16),
    NAMED_FIELD("relevantStoreys", column.relevantStoreys, Type::Int8),
    NAMED_FIELD("columnValue3", column.columnValue3, Type::Real),
    NAMED_FIELD("axisAngle", column.axisAngle, Type::Real),
};

// A row names a single member, so the surface array takes five rows. The names count from 1 and
// the array from 0: "surface1" is surfaces[0] and "surface5" is surfaces[4]. "elevation" is the
// member called level.
const std::vector<NamedField> kBeamFields = {
    NAMED_FIELD("contourPen", beam.contPen, Type::Int16),
    NAMED_FIELD("contourLineType", beam.contLineType, Type::UInt16),
    NAMED_FIELD("secondPen", beam.secondPen, Type::Int16),
    NAMED_FIELD("secondLineType", beam.secondLineType, Type::UInt16),
    NAMED_FIELD("thirdPen", beam.thirdPen, Type::Int16),
    NAMED_FIELD("material", beam.material, Type::Int16),
    NAMED_FIELD("cutFillPen", beam.cutFillPen, Type::Int16),
    NAMED_FIELD("cutFillBackgroundPen", beam.cutFillBackgroundPen, Type::Int16),
    NAMED_FIELD("ownCutFillPens", beam.ownCutFillPens, Type::Int8),
    NAMED_FIELD("surface1", beam.surfaces[0], Type::Surface),
    NAMED_FIELD("surface2", beam.surfaces[1], Type::Surface),
    NAMED_FIELD("surface3", beam.surfaces[2], Type::Surface),
    NAMED_FIELD("surface4", beam.surfaces[3], Type::Surface),
    NAMED_FIELD("surface5", beam.surfaces[4], Type::Surface),
    NAMED_FIELD("profile", beam.profile, Type::Int16),
    NAMED_FIELD("profileFlag", beam.profileFlag, Type::Int16),
    NAMED_FIELD("height", beam.height, Type::Real),
    NAMED_FIELD("beamValue1", beam.beamValue1, Type::Real),
    NAMED_FIELD("elevation", beam.level, Type::Real),
    NAMED_FIELD("text", beam.recordText, Type::Text),
    NAMED_FIELD("begin", beam.begC, Type::Point),
    NAMED_FIELD("end", beam.endC, Type::Point),
    NAMED_FIELD("fourthPen", beam.fourthPen, Type::Int16),
};


}  // namespace

bool IsColumnOrBeamType(int32_t type) { return type == acapi::kColumnType || type == acapi::kBeamType; }

// The kind is read from the header, so the caller must set typeID before the call. The record is
// then cleared and only the members with a default of their own are assigned; the others, such as
// a column's bottom and veneerThickness, keep what API_Element() gives them.
bool ApplyColumnBeamDefaults(API_Element& element)
{
    const int32_t type = element.header.typeID;
    if (!IsColumnOrBeamType(type))
        return false;
    // The assignment below replaces the whole element, header included, so the header is copied
    // out first and put back after it. Without the copy the record would lose its type.
    const API_Elem_Head head = element.header;
    element = API_Element();
    element.header = head;
    if (type == acapi::kColumnType) {
        API_ColumnType& column = element.column;
        column.contPen = column.secondPen = column.thirdPen = column.fourthPen = column.fifthPen = 1;
        column.cutFillPen = column.cutFillBackgroundPen = 1;
        column.contLineType = 1;
        column.coreMaterial = column.veneerMaterial = 1;
        column.surface.index = 1;
        column.width = column.depth = 0.3;
        column.height = 3.0;
        return true;
    }
    API_BeamType& beam = element.beam;
    beam.contPen = beam.secondPen = beam.thirdPen = beam.fourthPen = 1;
    beam.cutFillPen = beam.cutFillBackgroundPen = 1;
    beam.contLineType = beam.secondLineType = 1;
    beam.material = 1;
    // Each surface gets index 1, matching the single surface of a column, so no row from
    // "surface1" to "surface5" is left at the cleared index.
    for (API_OverriddenSurface& surface : beam.surfaces)
        surface.index = 1;
    // The level and both end points are not set, so a default beam begins and ends at the same
    // point until a caller places it.
    beam.height = 0.3;
    return true;
}

const std::vector<NamedField>& ColumnBeamFieldsOf(int32_t type)
{
    // The function returns a reference, so the empty answer needs an object that outlives the
    // call; a local vector would leave the caller with a dangling reference.
    static const std::vector<NamedField> kNone;
    if (type == acapi::kColumnType)
        return kColumnFields;
    if (type == acapi::kBeamType)
        return kBeamFields;
    return kNone;
}

}  // namespace sim
