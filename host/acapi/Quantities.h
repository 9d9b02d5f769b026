// The quantities the host computes of an element (its lengths, areas and volumes): the request
// ACAPI_Element_GetQuantities, its parameter record, the header that points at the values, and the
// element quantity record, which holds the quantities of every element kind in one layout.
#pragma once

#include "host/acapi/ElementHead.h"
#include "host/acapi/FourCC.h"
#include "host/gs/Types.h"

#include <cstddef>
#include <cstdint>

// How the host computes: openings smaller than the minimal size (in metres) count as none.
struct API_QuantityPar {
    double minOpeningSize;
    uint8_t reserved[24];
};
static_assert(sizeof(API_QuantityPar) == 32);

// A wall's (type 1) quantities: lengths in metres, areas in square metres, volumes in cubic metres.
struct API_WallQuantity {
    double volume;
    double surface1;  // the face on the reference line's side
    double surface2;  // the opposite face
    double surface3;  // the edges' faces
    double length1;  // along the reference line's side
    double length2;  // along the opposite side
    double area;  // in plan
    int32_t openingCount;  // the windows and doors in it
    int32_t filler;
    double openingArea;  // of the windows and doors in it
    double minHeight;
    double maxHeight;
    double centreLength;  // along the body's middle
    double averageHeight;
    double surface4;  // the faces in the windows' and doors' reveals
    double surface5;  // the top
    double crossSection;  // the area of the cut across the wall
    double value1;  // two values of the host's
    double value2;
};
static_assert(offsetof(API_WallQuantity, area) == 48 && offsetof(API_WallQuantity, openingCount) == 56 &&
              offsetof(API_WallQuantity, openingArea) == 64 && offsetof(API_WallQuantity, value2) == 136);
static_assert(sizeof(API_WallQuantity) == 144);

// A column's (type 2) quantities: its core and veneer apart, its heights, and values of the host's.
struct API_ColumnQuantity {
    double coreSurface;  // the area of the core's faces
    double surface;  // the area of the column's faces
    double coreVolume;
    double veneerVolume;
    double minHeight;
    double maxHeight;
    double coreBottomSurface;  // the bottom and top of the core
    double coreTopSurface;
    double veneerSurface;  // the area of the veneer's faces
    double veneerBottomSurface;
    double averageHeight;
    double veneerTopSurface;
    double coreCrossSection;  // the area of the core's cut
    double value1;  // two values of the host's
    double value2;
};
static_assert(offsetof(API_ColumnQuantity, maxHeight) == 40 && offsetof(API_ColumnQuantity, veneerSurface) == 64 &&
              offsetof(API_ColumnQuantity, averageHeight) == 80 && offsetof(API_ColumnQuantity, value1) == 104);
static_assert(sizeof(API_ColumnQuantity) == 120);

// A beam's (type 3) quantities.
struct API_BeamQuantity {
    double rightLength;  // along the reference line's right side
    double leftLength;  // and its left side
    double bottomSurface;
    double topSurface;
    double rightSurface;  // the faces on the reference line's right and left sides
    double leftSurface;
    double endSurface;  // the faces at the ends
    double holesSurface;  // the area of the holes through it
    double holesEdgeSurface;  // the faces in the holes
    int32_t holesCount;
    int32_t filler;
    double volume;
    double value1;  // a value of the host's
    double crossSection;  // the area of the cut across the beam
};
static_assert(offsetof(API_BeamQuantity, holesSurface) == 56 && offsetof(API_BeamQuantity, volume) == 80 &&
              offsetof(API_BeamQuantity, crossSection) == 96);
static_assert(sizeof(API_BeamQuantity) == 104);

// A window's (type 4) and a door's (type 5) quantities.
struct API_WindowQuantity {
    double width;  // the opening's in the wall
    double height;
    double surface1;  // its face on the wall's reference-line side
    double surface2;  // its face on the opposite side
    double volume;
    double value1;  // two values of the host's
    double value2;
};
static_assert(sizeof(API_WindowQuantity) == 56 && offsetof(API_WindowQuantity, value2) == 48);

// An object's (type 6) and a lamp's (type 7) quantities.
struct API_ObjectQuantity {
    double surface;  // the area of the object's faces
    double volume;
};
static_assert(sizeof(API_ObjectQuantity) == 16);
static_assert(offsetof(API_ObjectQuantity, volume) == 8);

// A slab's (type 8) quantities.
struct API_SlabQuantity {
    double topSurface;
    double bottomSurface;
    double edgeSurface;
    double value4;  // values of the host's
    double value5;
    double volume;
    double value7;
    double perimeter;  // the length of the contour's edges
    double holesSurface;  // the area of the contour's holes
    double holesPerimeter;  // the length of their edges
    double value11;
    double value12;
    double value13;
    double value14;
};
static_assert(sizeof(API_SlabQuantity) == 112 && offsetof(API_SlabQuantity, perimeter) == 56 &&
              offsetof(API_SlabQuantity, value14) == 104);

// A skylight's (type 44) quantities.
struct API_SkylightQuantity {
    double surface;  // the area of its opening in the roof
    double volume;
};
static_assert(sizeof(API_SkylightQuantity) == 16 && offsetof(API_SkylightQuantity, volume) == 8);

// A fill's (type 18) quantities.
struct API_HatchQuantity {
    double surface;  // the area of the fill, its holes taken away
    double holesPerimeter;  // the length of the holes' edges
    double holesSurface;  // the area of the holes
};
static_assert(sizeof(API_HatchQuantity) == 24);
static_assert(offsetof(API_HatchQuantity, holesPerimeter) == 8 && offsetof(API_HatchQuantity, holesSurface) == 16);

// A mesh's (type 10) quantities.
struct API_MeshQuantity {
    double topSurface;
    double bottomSurface;
    double edgeSurface;
    double volume;
    double value1;  // a value of the host's
    double holesSurface;  // the area of the contour's holes
    double holesPerimeter;  // the length of their edges
};
static_assert(sizeof(API_MeshQuantity) == 56 && offsetof(API_MeshQuantity, holesPerimeter) == 48);

// A roof's (type 9) quantities, single plane or polygonal alike.
struct API_RoofQuantity {
    double topSurface;  // the roof's top face
    double bottomSurface;  // its underside
    double edgeSurface;  // the faces of its edges
    double value4;  // values of the host's
    double value5;
    double volume;
    double value7;
    double value8;
    double holesSurface;  // the area of its holes
    double holesPerimeter;  // the length of their edges
    double value11;
    double value12;
    double value13;
    double value14;
    double value15;
    double value16;
    double value17;
    double value18;
    double value19;
    double value20;
    double value21;
    double value22;
    double value23;
    double value24;
};
static_assert(sizeof(API_RoofQuantity) == 24 * 8 && offsetof(API_RoofQuantity, volume) == 40 &&
              offsetof(API_RoofQuantity, holesPerimeter) == 72 && offsetof(API_RoofQuantity, value24) == 184);

// A shell's (type 43) quantities.
struct API_ShellQuantity {
    double referenceSurface;  // the face on the reference side
    double oppositeSurface;
    double edgeSurface;
    double value1;  // two values of the host's
    double value2;
    double volume;
};
static_assert(sizeof(API_ShellQuantity) == 48 && offsetof(API_ShellQuantity, volume) == 40);

// A free-form element's (type 45) quantities.
struct API_MorphQuantity {
    double surface;  // the area of its faces
    double volume;
};
static_assert(sizeof(API_MorphQuantity) == 16);

// A zone's (type 17) quantities: areas, lengths and volumes, and two counts.
struct API_ZoneQuantity {
    double area;
    double perimeter;
    double value3;
    int32_t count4;
    int32_t count5;
    double value6;
    double value7;
    double value8;
    double value9;
    double value10;
    double value11;
    double volume;
    double value13;
    double value14;
    double value15;
    double value16;
    double value17;
    double value18;
    double value19;
    double value20;
    double value21;
    double value22;
};
static_assert(offsetof(API_ZoneQuantity, count4) == 24 && offsetof(API_ZoneQuantity, value6) == 32 &&
              offsetof(API_ZoneQuantity, volume) == 80 && offsetof(API_ZoneQuantity, value22) == 160);
static_assert(sizeof(API_ZoneQuantity) == 168);

// A curtain wall's (type 37) quantities: two counts, ten values, two further values, then its length
// and height.
struct API_CurtainWallQuantity {
    int32_t count1;
    int32_t count2;
    double value3;
    double value4;
    double value5;
    double value6;
    double value7;
    double value8;
    double value9;
    double value10;
    double value11;
    double value12;
    double value13;
    double value14;
    double length;
    double height;
};
static_assert(offsetof(API_CurtainWallQuantity, value3) == 8 && offsetof(API_CurtainWallQuantity, value12) == 80 &&
              offsetof(API_CurtainWallQuantity, length) == 104 && offsetof(API_CurtainWallQuantity, height) == 112);
static_assert(sizeof(API_CurtainWallQuantity) == 120);

// A curtain-wall panel's (type 40) quantities.
struct API_CWPanelQuantity {
    double value1;  // a value of the host's
};
static_assert(sizeof(API_CWPanelQuantity) == 8);

// The quantities of an element: each element kind has its member, all members starting at the
// record's first byte. A kind that gets quantities adds its member here and one row per field to
// acapi::kElementQuantityFields below. A record is made cleared.
union API_ElementQuantity {
    static constexpr size_t kSize = 1024;

    API_ElementQuantity() : bytes{} {}

    API_WallQuantity wall;
    API_ColumnQuantity column;
    API_BeamQuantity beam;
    API_WindowQuantity window;  // a window's or a door's
    API_ObjectQuantity object;  // an object's or a lamp's
    API_HatchQuantity hatch;
    API_MeshQuantity mesh;
    API_RoofQuantity roof;
    API_ShellQuantity shell;
    API_MorphQuantity morph;
    API_ZoneQuantity zone;
    API_SkylightQuantity skylight;
    API_SlabQuantity slab;
    API_CurtainWallQuantity curtainWall;
    API_CWPanelQuantity cwPanel;
    uint8_t bytes[kSize];
};
static_assert(sizeof(API_ElementQuantity) == API_ElementQuantity::kSize);

// Where the host writes what it computes: the element quantities, then quantities the module does not
// ask for (of the layers of composite structures and of complex profiles), which stay null.
struct API_Quantities {
    API_ElementQuantity* elements;
    void* composites;
    void* profiles;
    void* reserved[5];
};
static_assert(sizeof(API_Quantities) == 64);
static_assert(offsetof(API_Quantities, composites) == 8 && offsetof(API_Quantities, profiles) == 16);

namespace acapi {

// A quantity field of the element quantity record: the element type whose member holds it, where it
// starts in the record (API_ElementQuantity) and its size in bytes.
struct QuantityField {
    int32_t typeID;
    uint32_t offset;
    uint32_t size;
};

#define ACAPI_QUANTITY_FIELD(type, member, field)                                                                 \
    QuantityField                                                                                                \
    {                                                                                                            \
        type, static_cast<uint32_t>(offsetof(API_ElementQuantity, member.field)),                                \
            static_cast<uint32_t>(sizeof(API_ElementQuantity::member.field))                                     \
    }

// Every field of the element quantity record, one row per element type whose member holds it.
inline constexpr QuantityField kElementQuantityFields[] = {
    ACAPI_QUANTITY_FIELD(1, wall, volume),
    ACAPI_QUANTITY_FIELD(1, wall, surface1),
    ACAPI_QUANTITY_FIELD(1, wall, surface2),
    ACAPI_QUANTITY_FIELD(1, wall, surface3),
    ACAPI_QUANTITY_FIELD(1, wall, length1),
    ACAPI_QUANTITY_FIELD(1, wall, length2),
    ACAPI_QUANTITY_FIELD(1, wall, area),
    ACAPI_QUANTITY_FIELD(1, wall, openingCount),
    ACAPI_QUANTITY_FIELD(1, wall, openingArea),
    ACAPI_QUANTITY_FIELD(1, wall, minHeight),
    ACAPI_QUANTITY_FIELD(1, wall, maxHeight),
    ACAPI_QUANTITY_FIELD(1, wall, centreLength),
    ACAPI_QUANTITY_FIELD(1, wall, averageHeight),
    ACAPI_QUANTITY_FIELD(1, wall, surface4),
    ACAPI_QUANTITY_FIELD(1, wall, surface5),
    ACAPI_QUANTITY_FIELD(1, wall, crossSection),
    ACAPI_QUANTITY_FIELD(1, wall, value1),
    ACAPI_QUANTITY_FIELD(1, wall, value2),
    ACAPI_QUANTITY_FIELD(2, column, coreSurface),
    ACAPI_QUANTITY_FIELD(2, column, surface),
    ACAPI_QUANTITY_FIELD(2, column, coreVolume),
    ACAPI_QUANTITY_FIELD(2, column, veneerVolume),
    ACAPI_QUANTITY_FIELD(2, column, minHeight),
    ACAPI_QUANTITY_FIELD(2, column, maxHeight),
    ACAPI_QUANTITY_FIELD(2, column, coreBottomSurface),
    ACAPI_QUANTITY_FIELD(2, column, coreTopSurface),
    ACAPI_QUANTITY_FIELD(2, column, veneerSurface),
    ACAPI_QUANTITY_FIELD(2, column, veneerBottomSurface),
    ACAPI_QUANTITY_FIELD(2, column, averageHeight),
    ACAPI_QUANTITY_FIELD(2, column, veneerTopSurface),
    ACAPI_QUANTITY_FIELD(2, column, coreCrossSection),
    ACAPI_QUANTITY_FIELD(2, column, value1),
    ACAPI_QUANTITY_FIELD(2, column, value2),
    ACAPI_QUANTITY_FIELD(3, beam, rightLength),
    ACAPI_QUANTITY_FIELD(3, beam, leftLength),
    ACAPI_QUANTITY_FIELD(3, beam, bottomSurface),
    ACAPI_QUANTITY_FIELD(3, beam, topSurface),
    ACAPI_QUANTITY_FIELD(3, beam, rightSurface),
    ACAPI_QUANTITY_FIELD(3, beam, leftSurface),
    ACAPI_QUANTITY_FIELD(3, beam, endSurface),
    ACAPI_QUANTITY_FIELD(3, beam, holesSurface),
    ACAPI_QUANTITY_FIELD(3, beam, holesEdgeSurface),
    ACAPI_QUANTITY_FIELD(3, beam, holesCount),
    ACAPI_QUANTITY_FIELD(3, beam, volume),
    ACAPI_QUANTITY_FIELD(3, beam, value1),
    ACAPI_QUANTITY_FIELD(3, beam, crossSection),
    ACAPI_QUANTITY_FIELD(4, window, width),
    ACAPI_QUANTITY_FIELD(4, window, height),
    ACAPI_QUANTITY_FIELD(4, window, surface1),
    ACAPI_QUANTITY_FIELD(4, window, surface2),
    ACAPI_QUANTITY_FIELD(4, window, volume),
    ACAPI_QUANTITY_FIELD(4, window, value1),
    ACAPI_QUANTITY_FIELD(4, window, value2),
    ACAPI_QUANTITY_FIELD(5, window, width),
    ACAPI_QUANTITY_FIELD(5, window, height),
    ACAPI_QUANTITY_FIELD(5, window, surface1),
    ACAPI_QUANTITY_FIELD(5, window, surface2),
    ACAPI_QUANTITY_FIELD(5, window, volume),
    ACAPI_QUANTITY_FIELD(5, window, value1),
    ACAPI_QUANTITY_FIELD(5, window, value2),
    ACAPI_QUANTITY_FIELD(6, object, surface),
    ACAPI_QUANTITY_FIELD(6, object, volume),
    ACAPI_QUANTITY_FIELD(7, object, surface),
    ACAPI_QUANTITY_FIELD(7, object, volume),
    ACAPI_QUANTITY_FIELD(18, hatch, surface),
    ACAPI_QUANTITY_FIELD(18, hatch, holesPerimeter),
    ACAPI_QUANTITY_FIELD(18, hatch, holesSurface),
    ACAPI_QUANTITY_FIELD(10, mesh, topSurface),
    ACAPI_QUANTITY_FIELD(10, mesh, bottomSurface),
    ACAPI_QUANTITY_FIELD(10, mesh, edgeSurface),
    ACAPI_QUANTITY_FIELD(10, mesh, volume),
    ACAPI_QUANTITY_FIELD(10, mesh, value1),
    ACAPI_QUANTITY_FIELD(10, mesh, holesSurface),
    ACAPI_QUANTITY_FIELD(10, mesh, holesPerimeter),
    ACAPI_QUANTITY_FIELD(9, roof, topSurface),
    ACAPI_QUANTITY_FIELD(9, roof, bottomSurface),
    ACAPI_QUANTITY_FIELD(9, roof, edgeSurface),
    ACAPI_QUANTITY_FIELD(9, roof, value4),
    ACAPI_QUANTITY_FIELD(9, roof, value5),
    ACAPI_QUANTITY_FIELD(9, roof, volume),
    ACAPI_QUANTITY_FIELD(9, roof, value7),
    ACAPI_QUANTITY_FIELD(9, roof, value8),
    ACAPI_QUANTITY_FIELD(9, roof, holesSurface),
    ACAPI_QUANTITY_FIELD(9, roof, holesPerimeter),
    ACAPI_QUANTITY_FIELD(9, roof, value11),
    ACAPI_QUANTITY_FIELD(9, roof, value12),
    ACAPI_QUANTITY_FIELD(9, roof, value13),
    ACAPI_QUANTITY_FIELD(9, roof, value14),
    ACAPI_QUANTITY_FIELD(9, roof, value15),
    ACAPI_QUANTITY_FIELD(9, roof, value16),
    ACAPI_QUANTITY_FIELD(9, roof, value17),
    ACAPI_QUANTITY_FIELD(9, roof, value18),
    ACAPI_QUANTITY_FIELD(9, roof, value19),
    ACAPI_QUANTITY_FIELD(9, roof, value20),
    ACAPI_QUANTITY_FIELD(9, roof, value21),
    ACAPI_QUANTITY_FIELD(9, roof, value22),
    ACAPI_QUANTITY_FIELD(9, roof, value23),
    ACAPI_QUANTITY_FIELD(9, roof, value24),
    ACAPI_QUANTITY_FIELD(17, zone, area),
    ACAPI_QUANTITY_FIELD(17, zone, perimeter),
    ACAPI_QUANTITY_FIELD(17, zone, value3),
    ACAPI_QUANTITY_FIELD(17, zone, count4),
    ACAPI_QUANTITY_FIELD(17, zone, count5),
    ACAPI_QUANTITY_FIELD(17, zone, value6),
    ACAPI_QUANTITY_FIELD(17, zone, value7),
    ACAPI_QUANTITY_FIELD(17, zone, value8),
    ACAPI_QUANTITY_FIELD(17, zone, value9),
    ACAPI_QUANTITY_FIELD(17, zone, value10),
    ACAPI_QUANTITY_FIELD(17, zone, value11),
    ACAPI_QUANTITY_FIELD(17, zone, volume),
    ACAPI_QUANTITY_FIELD(17, zone, value13),
    ACAPI_QUANTITY_FIELD(17, zone, value14),
    ACAPI_QUANTITY_FIELD(17, zone, value15),
    ACAPI_QUANTITY_FIELD(17, zone, value16),
    ACAPI_QUANTITY_FIELD(17, zone, value17),
    ACAPI_QUANTITY_FIELD(17, zone, value18),
    ACAPI_QUANTITY_FIELD(17, zone, value19),
    ACAPI_QUANTITY_FIELD(17, zone, value20),
    ACAPI_QUANTITY_FIELD(17, zone, value21),
    ACAPI_QUANTITY_FIELD(17, zone, value22),
    ACAPI_QUANTITY_FIELD(43, shell, referenceSurface),
    ACAPI_QUANTITY_FIELD(43, shell, oppositeSurface),
    ACAPI_QUANTITY_FIELD(43, shell, edgeSurface),
    ACAPI_QUANTITY_FIELD(43, shell, value1),
    ACAPI_QUANTITY_FIELD(43, shell, value2),
    ACAPI_QUANTITY_FIELD(43, shell, volume),
    ACAPI_QUANTITY_FIELD(45, morph, surface),
    ACAPI_QUANTITY_FIELD(45, morph, volume),
    ACAPI_QUANTITY_FIELD(44, skylight, surface),
    ACAPI_QUANTITY_FIELD(44, skylight, volume),
    ACAPI_QUANTITY_FIELD(8, slab, topSurface),
    ACAPI_QUANTITY_FIELD(8, slab, bottomSurface),
    ACAPI_QUANTITY_FIELD(8, slab, edgeSurface),
    ACAPI_QUANTITY_FIELD(8, slab, value4),
    ACAPI_QUANTITY_FIELD(8, slab, value5),
    ACAPI_QUANTITY_FIELD(8, slab, volume),
    ACAPI_QUANTITY_FIELD(8, slab, value7),
    ACAPI_QUANTITY_FIELD(8, slab, perimeter),
    ACAPI_QUANTITY_FIELD(8, slab, holesSurface),
    ACAPI_QUANTITY_FIELD(8, slab, holesPerimeter),
    ACAPI_QUANTITY_FIELD(8, slab, value11),
    ACAPI_QUANTITY_FIELD(8, slab, value12),
    ACAPI_QUANTITY_FIELD(8, slab, value13),
    ACAPI_QUANTITY_FIELD(8, slab, value14),
    ACAPI_QUANTITY_FIELD(37, curtainWall, count1),
    ACAPI_QUANTITY_FIELD(37, curtainWall, count2),
    ACAPI_QUANTITY_FIELD(37, curtainWall, value3),
    ACAPI_QUANTITY_FIELD(37, curtainWall, value4),
    ACAPI_QUANTITY_FIELD(37, curtainWall, value5),
    ACAPI_QUANTITY_FIELD(37, curtainWall, value6),
    ACAPI_QUANTITY_FIELD(37, curtainWall, value7),
    ACAPI_QUANTITY_FIELD(37, curtainWall, value8),
    ACAPI_QUANTITY_FIELD(37, curtainWall, value9),
    ACAPI_QUANTITY_FIELD(37, curtainWall, value10),
    ACAPI_QUANTITY_FIELD(37, curtainWall, value11),
    ACAPI_QUANTITY_FIELD(37, curtainWall, value12),
    ACAPI_QUANTITY_FIELD(37, curtainWall, value13),
    ACAPI_QUANTITY_FIELD(37, curtainWall, value14),
    ACAPI_QUANTITY_FIELD(37, curtainWall, length),
    ACAPI_QUANTITY_FIELD(37, curtainWall, height),
    ACAPI_QUANTITY_FIELD(40, cwPanel, value1),
};

#undef ACAPI_QUANTITY_FIELD

// Every row lies within the record, and no two rows of one type share a byte.
constexpr bool QuantityFieldsAreSound()
{
    for (const QuantityField& field : kElementQuantityFields) {
        if (field.size == 0 || field.offset + field.size > API_ElementQuantity::kSize)
            return false;
        for (const QuantityField& other : kElementQuantityFields)
            if (&other != &field && other.typeID == field.typeID && other.offset < field.offset + field.size &&
                field.offset < other.offset + other.size)
                return false;
    }
    return true;
}
static_assert(QuantityFieldsAreSound());

// The value of a field's first byte in the quantity mask that asks for the field.
constexpr uint8_t kQuantityAsked = 0xFF;

// Of the element family (FunctionTable::element), internal to the stub and the host.
constexpr uint32_t kElementGetQuantities = FourCC("ELQT");

}  // namespace acapi

// The quantities of the element the Guid names (in whichever database holds it). The mask is a record
// of the element quantity layout: the host writes into quantities->elements exactly the fields of the
// element's type (acapi::kElementQuantityFields) whose first byte in the mask is acapi::kQuantityAsked,
// and leaves every other byte of the values as it was. kErrBadParameter, with the values untouched, for
// an element the project lacks, or a null parameter record, header, values record or mask.
GSErrCode ACAPI_Element_GetQuantities(API_Guid elemGuid, const API_QuantityPar* params, API_Quantities* quantities,
                                      const API_ElementQuantity* mask);
