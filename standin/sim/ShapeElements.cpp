// The shape kinds: meshes, zones, shells, free-form elements, roofs and slabs.
//
// The host's rules: each kind's record is one table of named fields, in the record's order, as the model
// kinds' are. The host keeps a shell's and a free-form element's shape data in their memos; a change that
// names none of their memo parts leaves those data as they are. A shell's tool has defaults for each of
// its three classes, its variations 0 (extruded), 1 (revolved) and 2 (ruled); a roof's tool for each of
// its two classes, its variations 0 (single plane) and 1 (polygonal).

#include "standin/sim/ShapeElements.h"

#include "standin/sim/ModelElements.h"
#include "standin/sim/NamedFieldTable.h"

#include <cstddef>

namespace sim {
namespace {

using Type = NamedField::Type;

// Each entry ties a field's name to a member of the record and to the type of the value there, so
// a member whose type changes needs its entry changed with it. The names need not match the
// members: elevation is the member level, and coordinates, contours and arcs are the three counts
// kept in poly, not the points themselves. Of the six tables this one alone has a Bytes field,
// block.
const std::vector<NamedField> kMeshFields = {
    NAMED_FIELD("contourPen", mesh.contPen, Type::Int16),
    NAMED_FIELD("secondPen", mesh.secondPen, Type::Int16),
    NAMED_FIELD("contourLineType", mesh.contLineType, Type::Int16),
    NAMED_FIELD("material", mesh.material, Type::Int16),
    NAMED_FIELD("cutFillPen", mesh.cutFillPen, Type::Int16),
    NAMED_FIELD("cutFillBackgroundPen", mesh.cutFillBackgroundPen, Type::Int16),
    NAMED_FIELD("ownCutFillPens", mesh.ownCutFillPens, Type::Int8),
    NAMED_FIELD("pen6", mesh.pen6, Type::Int16),
    NAMED_FIELD("pen8", mesh.pen8, Type::Int16),
    NAMED_FIELD("pen10", mesh.pen10, Type::Int16),
    NAMED_FIELD("surface1", mesh.surfaces[0], Type::Surface),
    NAMED_FIELD("surface2", mesh.surfaces[1], Type::Surface),
    NAMED_FIELD("surface3", mesh.surfaces[2], Type::Surface),
    NAMED_FIELD("meshFlag", mesh.meshFlag, Type::Int8),
    NAMED_FIELD("elevation", mesh.level, Type::Real),
    NAMED_FIELD("text", mesh.recordText, Type::Text),
    NAMED_FIELD("mainFlag1", mesh.mainTriple[0], Type::Int8),
    NAMED_FIELD("mainFlag2", mesh.mainTriple[1], Type::Int8),
    NAMED_FIELD("mainFlag3", mesh.mainTriple[2], Type::Int8),
    NAMED_FIELD("otherFlag1", mesh.otherTriple[0], Type::Int8),
    NAMED_FIELD("otherFlag2", mesh.otherTriple[1], Type::Int8),
    NAMED_FIELD("otherFlag3", mesh.otherTriple[2], Type::Int8),
    NAMED_FIELD("coordinates", mesh.poly.nCoords, Type::Int32),
    NAMED_FIELD("contours", mesh.poly.nSubPolys, Type::Int32),
    NAMED_FIELD("arcs", mesh.poly.nArcs, Type::Int32),
    NAMED_FIELD("block", mesh.recordBlock, Type::Bytes),
};

// Zones have neither surfaces nor the main and other flags that the five other kinds list. Their
// name and number are UniText, while the record's text is Text as elsewhere. position and
// referencePosition are two members, pos and refPos, and must not be taken for one another.
const std::vector<NamedField> kZoneFields = {
    NAMED_FIELD("pen", zone.pen, Type::Int16),
    NAMED_FIELD("category", zone.category, Type::Int16),
    NAMED_FIELD("zoneFlag1", zone.zoneFlag1, Type::Int8),
    NAMED_FIELD("zoneFlag3", zone.zoneFlag3, Type::Int8),
    NAMED_FIELD("text", zone.recordText, Type::Text),
    NAMED_FIELD("name", zone.roomName, Type::UniText),
    NAMED_FIELD("number", zone.roomNumber, Type::UniText),
    NAMED_FIELD("baseLevel", zone.baseLevel, Type::Real),
    NAMED_FIELD("height", zone.height, Type::Real),
    NAMED_FIELD("zoneValue1", zone.zoneValue1, Type::Real),
    NAMED_FIELD("zoneFlag2", zone.zoneFlag2, Type::Int8),
    NAMED_FIELD("finish", zone.finish, Type::Int16),
    NAMED_FIELD("zoneValue2", zone.zoneValue2, Type::Real),
    NAMED_FIELD("pen6", zone.pen6, Type::Int16),
    NAMED_FIELD("pen8", zone.pen8, Type::Int16),
    NAMED_FIELD("pen2", zone.pen2, Type::Int16),
    NAMED_FIELD("stamp", zone.stampIndex, Type::Int32),
    NAMED_FIELD("relativeTopStorey", zone.relativeTopStorey, Type::Int16),
    NAMED_FIELD("coordinates", zone.poly.nCoords, Type::Int32),
    NAMED_FIELD("contours", zone.poly.nSubPolys, Type::Int32),
    NAMED_FIELD("arcs", zone.poly.nArcs, Type::Int32),
    NAMED_FIELD("position", zone.pos, Type::Point),
    NAMED_FIELD("referencePosition", zone.refPos, Type::Point),
};

// class is the member shellClass, which ApplyShapeDefaults sets from the variation. There are no
// counts of coordinates, contours and arcs as for meshes, zones, roofs and slabs, since a shell's
// shape data are in its memos.
const std::vector<NamedField> kShellFields = {
    NAMED_FIELD("class", shell.shellClass, Type::Int32),
    NAMED_FIELD("contourPen", shell.contPen, Type::Int16),
    NAMED_FIELD("contourLineType", shell.contLineType, Type::Int16),
    NAMED_FIELD("secondLineType", shell.secondLineType, Type::Int16),
    NAMED_FIELD("material", shell.material, Type::Int16),
    NAMED_FIELD("cutFillPen", shell.cutFillPen, Type::Int16),
    NAMED_FIELD("cutFillBackgroundPen", shell.cutFillBackgroundPen, Type::Int16),
    NAMED_FIELD("ownCutFillPens", shell.ownCutFillPens, Type::Int8),
    NAMED_FIELD("pen6", shell.pen6, Type::Int16),
    NAMED_FIELD("pen8", shell.pen8, Type::Int16),
    NAMED_FIELD("pen10", shell.pen10, Type::Int16),
    NAMED_FIELD("text", shell.recordText, Type::Text),
    NAMED_FIELD("surface1", shell.surfaces[0], Type::Surface),
    NAMED_FIELD("surface2", shell.surfaces[1], Type::Surface),
    NAMED_FIELD("surface3", shell.surfaces[2], Type::Surface),
    NAMED_FIELD("mainFlag1", shell.mainTriple[0], Type::Int8),
    NAMED_FIELD("mainFlag2", shell.mainTriple[1], Type::Int8),
    NAMED_FIELD("mainFlag3", shell.mainTriple[2], Type::Int8),
    NAMED_FIELD("otherFlag1", shell.otherTriple[0], Type::Int8),
    NAMED_FIELD("otherFlag2", shell.otherTriple[1], Type::Int8),
    NAMED_FIELD("otherFlag3", shell.otherTriple[2], Type::Int8),
};

// A free-form element has a single surface, named without a number, where meshes, shells, roofs
// and slabs have surface1 to surface3. The order differs from the shell's as well: text and flags
// come first, and the contour pen follows the line types, so the entries must not be rearranged to
// look alike.
const std::vector<NamedField> kMorphFields = {
    NAMED_FIELD("text", morph.recordText, Type::Text),
    NAMED_FIELD("mainFlag1", morph.mainTriple[0], Type::Int8),
    NAMED_FIELD("mainFlag2", morph.mainTriple[1], Type::Int8),
    NAMED_FIELD("mainFlag3", morph.mainTriple[2], Type::Int8),
    NAMED_FIELD("otherFlag1", morph.otherTriple[0], Type::Int8),
    NAMED_FIELD("otherFlag2", morph.otherTriple[1], Type::Int8),
    NAMED_FIELD("otherFlag3", morph.otherTriple[2], Type::Int8),
    NAMED_FIELD("material", morph.material, Type::Int16),
    NAMED_FIELD("cutFillPen", morph.cutFillPen, Type::Int16),
    NAMED_FIELD("cutFillBackgroundPen", morph.cutFillBackgroundPen, Type::Int16),
    NAMED_FIELD("ownCutFillPens", morph.ownCutFillPens, Type::Int8),
    NAMED_FIELD("secondLineType", morph.secondLineType, Type::Int16),
    NAMED_FIELD("contourLineType", morph.contLineType, Type::Int16),
    NAMED_FIELD("contourPen", morph.contPen, Type::Int16),
    NAMED_FIELD("pen6", morph.pen6, Type::Int16),
    NAMED_FIELD("pen8", morph.pen8, Type::Int16),
    NAMED_FIELD("pen10", morph.pen10, Type::Int16),
    NAMED_FIELD("surface", morph.surface, Type::Surface),
    NAMED_FIELD("elevation", morph.level, Type::Real),
};

// Three polygons are described, each by the same three counts: coordinates, contours and arcs
// belong to poly, pivotCoordinates and the two after it to pivotPoly, contourCoordinates and the
// two after it to polyContour. So contours counts the sub-polygons of poly, while contourContours
// counts those of polyContour. pivotBegin and pivotEnd are points of their own and not part of
// pivotPoly's counts.
const std::vector<NamedField> kRoofFields = {
    NAMED_FIELD("class", roof.roofClass, Type::Int32),
    NAMED_FIELD("contourPen", roof.contPen, Type::Int16),
    NAMED_FIELD("contourLineType", roof.contLineType, Type::Int16),
    NAMED_FIELD("structureType", roof.structureType, Type::UInt32),
    NAMED_FIELD("material", roof.material, Type::Int16),
    NAMED_FIELD("composite", roof.composite, Type::Int16),
    NAMED_FIELD("cutFillPen", roof.cutFillPen, Type::Int16),
    NAMED_FIELD("cutFillBackgroundPen", roof.cutFillBackgroundPen, Type::Int16),
    NAMED_FIELD("ownCutFillPens", roof.ownCutFillPens, Type::Int8),
    NAMED_FIELD("roofFlag2", roof.roofFlag2, Type::Int8),
    NAMED_FIELD("pen5", roof.pen5, Type::Int16),
    NAMED_FIELD("pen6", roof.pen6, Type::Int16),
    NAMED_FIELD("pen8", roof.pen8, Type::Int16),
    NAMED_FIELD("pen10", roof.pen10, Type::Int16),
    NAMED_FIELD("text", roof.recordText, Type::Text),
    NAMED_FIELD("surface1", roof.surfaces[0], Type::Surface),
    NAMED_FIELD("surface2", roof.surfaces[1], Type::Surface),
    NAMED_FIELD("surface3", roof.surfaces[2], Type::Surface),
    NAMED_FIELD("mainFlag1", roof.mainTriple[0], Type::Int8),
    NAMED_FIELD("mainFlag2", roof.mainTriple[1], Type::Int8),
    NAMED_FIELD("mainFlag3", roof.mainTriple[2], Type::Int8),
    NAMED_FIELD("otherFlag1", roof.otherTriple[0], Type::Int8),
    NAMED_FIELD("otherFlag2", roof.otherTriple[1], Type::Int8),
    NAMED_FIELD("otherFlag3", roof.otherTriple[2], Type::Int8),
    NAMED_FIELD("elevation", roof.level, Type::Real),
    NAMED_FIELD("thickness", roof.thickness, Type::Real),
    NAMED_FIELD("option", roof.option, Type::Int32),
    NAMED_FIELD("slope", roof.slopeAngle, Type::Real),
    NAMED_FIELD("pivotBegin", roof.pivotBegin, Type::Point),
    NAMED_FIELD("pivotEnd", roof.pivotEnd, Type::Point),
    NAMED_FIELD("sideFlag", roof.sideFlag, Type::Int8),
    NAMED_FIELD("coordinates", roof.poly.nCoords, Type::Int32),
    NAMED_FIELD("contours", roof.poly.nSubPolys, Type::Int32),
    NAMED_FIELD("arcs", roof.poly.nArcs, Type::Int32),
    NAMED_FIELD("pivotCoordinates", roof.pivotPoly.nCoords, Type::Int32),
    NAMED_FIELD("pivotContours", roof.pivotPoly.nSubPolys, Type::Int32),
    NAMED_FIELD("pivotArcs", roof.pivotPoly.nArcs, Type::Int32),
    NAMED_FIELD("contourCoordinates", roof.polyContour.nCoords, Type::Int32),
    NAMED_FIELD("contourContours", roof.polyContour.nSubPolys, Type::Int32),
    NAMED_FIELD("contourArcs", roof.polyContour.nArcs, Type::Int32),
};

// Much like the roof's table, but with four fields of its own, optionFlag, optionValue,
// optionPoint and optionCosine, and without class, pen5, slope and pivot. Thickness stands before
// elevation here and after it in the roof's table.
const std::vector<NamedField> kSlabFields = {
    NAMED_FIELD("contourPen", slab.contPen, Type::Int16),
    NAMED_FIELD("contourLineType", slab.contLineType, Type::Int16),
    NAMED_FIELD("structureType", slab.structureType, Type::UInt32),
    NAMED_FIELD("material", slab.material, Type::Int16),
    NAMED_FIELD("composite", slab.composite, Type::Int16),
    NAMED_FIELD("cutFillPen", slab.cutFillPen, Type::Int16),
    NAMED_FIELD("cutFillBackgroundPen", slab.cutFillBackgroundPen, Type::Int16),
    NAMED_FIELD("ownCutFillPens", slab.ownCutFillPens, Type::Int8),
    NAMED_FIELD("slabFlag2", slab.slabFlag2, Type::Int8),
    NAMED_FIELD("pen6", slab.pen6, Type::Int16),
    NAMED_FIELD("pen8", slab.pen8, Type::Int16),
    NAMED_FIELD("pen10", slab.pen10, Type::Int16),
    NAMED_FIELD("surface1", slab.surfaces[0], Type::Surface),
    NAMED_FIELD("surface2", slab.surfaces[1], Type::Surface),
    NAMED_FIELD("surface3", slab.surfaces[2], Type::Surface),
    NAMED_FIELD("thickness", slab.thickness, Type::Real),
    NAMED_FIELD("elevation", slab.level, Type::Real),
    NAMED_FIELD("text", slab.recordText, Type::Text),
    NAMED_FIELD("optionFlag", slab.optionFlag, Type::Int8),
    NAMED_FIELD("optionValue", slab.optionValue, Type::Int32),
    NAMED_FIELD("optionPoint", slab.optionPoint, Type::Point),
    NAMED_FIELD("optionCosine", slab.optionCosine, Type::Real),
    NAMED_FIELD("mainFlag1", slab.mainTriple[0], Type::Int8),
    NAMED_FIELD("mainFlag2", slab.mainTriple[1], Type::Int8),
    NAMED_FIELD("mainFlag3", slab.mainTriple[2], Type::Int8),
    NAMED_FIELD("otherFlag1", slab.otherTriple[0], Type::Int8),
    NAMED_FIELD("otherFlag2", slab.otherTriple[1], Type::Int8),
    NAMED_FIELD("otherFlag3", slab.otherTriple[2], Type::Int8),
    NAMED_FIELD("coordinates", slab.poly.nCoords, Type::Int32),
    NAMED_FIELD("contours", slab.poly.nSubPolys, Type::Int32),
    NAMED_FIELD("arcs", slab.poly.nArcs, Type::Int32),
};


// What meshes, shells and free-form elements share of their defaults.
template <typename Record>
void SetAttributeDefaults(Record& record)
{
    // The members are found by name, so a record type passed in must have all eight of them. What
    // the three kinds do not share is left to the caller: secondPen for meshes, secondLineType for
    // shells and free-form elements, and the surfaces.
    record.contPen = record.contLineType = record.material = 1;
    record.cutFillPen = record.cutFillBackgroundPen = 1;
    record.pen6 = record.pen8 = record.pen10 = 1;
}

}  // namespace

// Decides which types ApplyShapeDefaults fills in. A new kind has to be added here, in that
// method's switch and in ShapeFieldsOf together.
bool IsShapeType(int32_t type)
{
    return type == acapi::kMeshType || type == acapi::kZoneType || type == acapi::kShellType ||
           type == acapi::kMorphType || type == acapi::kRoofType || type == acapi::kSlabType;
}

// Rebuilds the record from its header alone: typeID picks the kind, variationID the class of a
// shell or roof, and whatever else the record held is lost. It therefore has to run before an
// element's own values are filled in. A type that is not a shape's gets false with the record
// untouched.
bool ApplyShapeDefaults(API_Element& element)
{
    const int32_t type = element.header.typeID;
    if (!IsShapeType(type))
        return false;
    // Saved because the next line replaces the whole record, and with it the type and variation
    // the caller put there. Members not set below keep what a new API_Element holds.
    const API_Elem_Head head = element.header;
    element = API_Element();
    element.header = head;
    switch (type) {
    case acapi::kMeshType: {
        API_MeshType& mesh = element.mesh;
        SetAttributeDefaults(mesh);
        mesh.secondPen = 1;
        // Taken by reference, since setting the index on a copy would leave the record unchanged.
        for (API_OverriddenSurface& surface : mesh.surfaces)
            surface.index = 1;
        break;
    }
    case acapi::kShellType: {
        API_ShellType& shell = element.shell;
        SetAttributeDefaults(shell);
        shell.secondLineType = 1;
        // Variations 0, 1 and 2 become the class of the same number and a larger one falls back to
        // 0: variation 2 gives class 2, variation 5 gives class 0.
        shell.shellClass = head.variationID <= 2 ? static_cast<int32_t>(head.variationID) : 0;
        for (API_OverriddenSurface& surface : shell.surfaces)
            surface.index = 1;
        break;
    }
    case acapi::kRoofType: {
        API_RoofType& roof = element.roof;
        // composite, and pen5 for a roof, come on top of what SetAttributeDefaults covers. Roofs
        // and slabs do not go through it, so a change to the shared values there does not reach
        // them.
        roof.contPen = roof.contLineType = roof.material = roof.composite = 1;
        roof.cutFillPen = roof.cutFillBackgroundPen = 1;
        roof.pen5 = roof.pen6 = roof.pen8 = roof.pen10 = 1;
        for (API_OverriddenSurface& surface : roof.surfaces)
            surface.index = 1;
        // Variation 1 gives the polygonal class; any other value, 2 included, gives class 0, the
        // single plane.
        roof.roofClass = head.variationID == 1 ? 1 : 0;
        roof.thickness = 0.3;
        roof.slopeAngle = 0.5;
        // pivotBegin is not set here, so it stays as a new record has it.
        roof.pivotEnd = API_Coord{1.0, 0.0};
        break;
    }
    case acapi::kSlabType: {
        API_SlabType& slab = element.slab;
        slab.contPen = slab.contLineType = slab.material = slab.composite = 1;
        slab.cutFillPen = slab.cutFillBackgroundPen = 1;
        slab.pen6 = slab.pen8 = slab.pen10 = 1;
        for (API_OverriddenSurface& surface : slab.surfaces)
            surface.index = 1;
        // level is not set, so a default slab's elevation is that of a new record, as it is for a
        // roof.
        slab.thickness = 0.3;
        break;
    }
    case acapi::kMorphType: {
        API_MorphType& morph = element.morph;
        SetAttributeDefaults(morph);
        morph.secondLineType = 1;
        // The one surface is a plain member here, so there is no loop as for the kinds with three.
        morph.surface.index = 1;
        break;
    }
    // IsShapeType lets six types through and five have cases above, so zones are what is left. A
    // seventh type let through without a case of its own would be filled in as a zone.
    default: {
        API_ZoneType& zone = element.zone;
        zone.pen = zone.pen2 = zone.pen6 = zone.pen8 = 1;
        zone.category = 1;
        zone.finish = 1;
        zone.height = 3.0;
        break;
    }
    }
    return true;
}

// The reference is to a table that lives until the program ends, so a caller need not copy it. The
// tables are built during static initialisation, so another file's static initialisers must not
// call this: the table might not be built yet.
const std::vector<NamedField>& ShapeFieldsOf(int32_t type)
{
    // Answers for types that are not shapes, so a caller can loop over the result without a null
    // test and finds no fields.
    static const std::vector<NamedField> kNone;
    switch (type) {
    case acapi::kMeshType:
        return kMeshFields;
    case acapi::kZoneType:
        return kZoneFields;
    case acapi::kShellType:
        return kShellFields;
    case acapi::kMorphType:
        return kMorphFields;
    case acapi::kRoofType:
        return kRoofFields;
    case acapi::kSlabType:
        return kSlabFields;
    default:
        return kNone;
    }
}

}  // namespace sim
