// The project's attributes as the add-on interface passes them: the header that opens every attribute
// record, the record part of each kind the module reads, the definition record that carries an
// attribute's variable-length parts, and the attribute functions (ACAPI_Attribute_...).
//
// The host keeps one table per attribute type, 1 to 18. Within a type, indexes start at 1 and are never
// given twice: a deleted attribute leaves a gap, and a new one takes the index after the highest ever
// given. ACAPI_Attribute_GetNum answers the highest index in use, so a walk from 1 up to it meets the
// gaps, which ACAPI_Attribute_Get answers with an error. Names are 8-bit texts in the system code page,
// compared whole and byte for byte; no two attributes of a type share a name. Layer 1 always exists and
// cannot be deleted.
#pragma once

#include "host/acapi/FourCC.h"
#include "host/acapi/Geometry.h"
#include "host/gs/Types.h"

#include <cstddef>
#include <cstdint>

namespace IO {
class Location;
}

namespace acapi {

// Attribute types: the tables of the host.
constexpr int32_t kAttrPen = 1;
constexpr int32_t kAttrLayer = 2;
constexpr int32_t kAttrLineType = 3;
constexpr int32_t kAttrFill = 4;
constexpr int32_t kAttrComposite = 5;
constexpr int32_t kAttrSurface = 6;
constexpr int32_t kAttrLocation = 7;
constexpr int32_t kAttrLayerCombination = 8;
constexpr int32_t kAttrZoneCategory = 9;
constexpr int32_t kAttrFont = 10;
constexpr int32_t kAttrProfile = 11;
constexpr int32_t kAttrBuildingMaterial = 18;
// Types 12 to 17 are tables of the host that the module counts but does not read.
constexpr int32_t kFirstAttrType = 1;
constexpr int32_t kLastAttrType = 18;

// The length of an attribute's name field, terminator included.
constexpr size_t kAttrNameLength = 256;

// Layer flags (API_Attr_Head::flags of a layer).
constexpr uint16_t kLayerHidden = 0x1;
constexpr uint16_t kLayerLocked = 0x2;
constexpr uint16_t kLayerOutsideWorkspace = 0x4;  // not in the user's workspace of a shared project
constexpr uint16_t kLayerFlag10 = 0x10;

// Bits of a surface texture's status word (API_Texture::status).
constexpr uint16_t kTextureMirrorX = 0x0400;
constexpr uint16_t kTextureMirrorY = 0x0800;
constexpr uint16_t kTextureOn = 0x1000;  // the surface has a texture

// The length of a texture's name field in wide characters, terminator included.
constexpr size_t kTextureNameLength = 64;

}  // namespace acapi

// The head of every attribute record: which attribute it is, its flags and its name.
struct API_Attr_Head {
    int32_t typeID;  // the attribute type (acapi::kAttrPen ...); 0 names no table
    int16_t index;  // from 1; 0 for none, or for an attribute not yet created
    uint16_t flags;  // the kind's flags (for a layer acapi::kLayerHidden ...)
    char name[acapi::kAttrNameLength];  // NUL-terminated
    uint8_t filler[24];  // host fields the module does not read
};
static_assert(sizeof(API_Attr_Head) == 288);
static_assert(offsetof(API_Attr_Head, index) == 4 && offsetof(API_Attr_Head, flags) == 6 &&
              offsetof(API_Attr_Head, name) == 8);

// A layer: the header, then the layer's 32-bit value, which the module keeps and writes back as it is.
struct API_LayerType {
    API_Attr_Head head;
    int32_t value;
    int32_t filler;
};
static_assert(sizeof(API_LayerType) == 296);
static_assert(offsetof(API_LayerType, value) == 288);

// A pen: its colour and its width (in the host's units).
struct API_PenType {
    API_Attr_Head head;
    API_RGBColor rgb;  // each component 0.0 to 1.0
    double width;
};
static_assert(sizeof(API_PenType) == 320);
static_assert(offsetof(API_PenType, rgb) == 288 && offsetof(API_PenType, width) == 312);

// A line type, a fill and a font: the module reads their headers only; the host's own fields follow in
// the record (their drawing parts are definition fields 1 to 4 of line types and fills).
struct API_LinetypeType {
    API_Attr_Head head;
};
struct API_FilltypeType {
    API_Attr_Head head;
};
struct API_FontType {
    API_Attr_Head head;
};

// The texture of a surface. The file location belongs to the record it is in: the host allocates one
// for every record it hands out that names a file, and whoever receives the record deletes it; a record
// the module hands in keeps its location the module's (the host copies the path it names).
struct API_Texture {
    uint16_t status;  // acapi::kTextureOn, kTextureMirrorX, kTextureMirrorY
    uint8_t missingPict;  // non-zero when the texture's file cannot be found
    uint8_t filler[5];
    double xSize;  // the size of one tile of the texture, in model units
    double ySize;
    double rotAng;  // the texture's rotation, in radians
    GS::UniChar texName[acapi::kTextureNameLength];  // NUL-terminated unless it fills the field
    IO::Location* fileLoc;  // the texture's file; null for none
};
static_assert(sizeof(API_Texture) == 168);
static_assert(offsetof(API_Texture, missingPict) == 2 && offsetof(API_Texture, xSize) == 8 &&
              offsetof(API_Texture, rotAng) == 24 && offsetof(API_Texture, texName) == 32 &&
              offsetof(API_Texture, fileLoc) == 160);

// A surface: how the 3D views render a material.
struct API_MaterialType {
    API_Attr_Head head;
    int32_t mtype;  // the host's kind of surface
    uint16_t ambientPc;  // reflections and transparency in percent, 0 to 100
    uint16_t diffusePc;
    uint16_t specularPc;
    uint16_t transpPc;
    uint16_t shine;  // hundredths of a percent, 0 to 10000
    uint16_t transpAtt;  // 0 to 400
    uint16_t emissionAtt;  // 0 to 65535
    uint16_t filler;
    API_RGBColor surfaceRGB;
    API_RGBColor specularRGB;
    API_RGBColor emissionRGB;
    API_Texture texture;
};
static_assert(sizeof(API_MaterialType) == 552);
static_assert(offsetof(API_MaterialType, mtype) == 288 && offsetof(API_MaterialType, ambientPc) == 292 &&
              offsetof(API_MaterialType, shine) == 300 && offsetof(API_MaterialType, emissionAtt) == 304 &&
              offsetof(API_MaterialType, surfaceRGB) == 312 && offsetof(API_MaterialType, emissionRGB) == 360 &&
              offsetof(API_MaterialType, texture) == 384);

// A complex profile: three switches of the host's, one byte each (non-zero for on); its shape is a
// definition part the module does not read.
struct API_ProfileType {
    API_Attr_Head head;
    uint8_t flag1;
    uint8_t flag2;
    uint8_t flag3;
    uint8_t filler[5];
};
static_assert(sizeof(API_ProfileType) == 296);
static_assert(offsetof(API_ProfileType, flag1) == 288 && offsetof(API_ProfileType, flag3) == 290);

// A building material: the cut fill with its two pens and the surface of elements made of it (indexes
// of those attributes), and its physical properties.
struct API_BuildingMaterialType {
    API_Attr_Head head;
    int16_t cutFill;
    int16_t cutFillPen;
    int16_t cutFillBackgroundPen;
    int16_t surface;
    double thermalConductivity;
    double density;
    double heatCapacity;
};
static_assert(sizeof(API_BuildingMaterialType) == 320);
static_assert(offsetof(API_BuildingMaterialType, cutFill) == 288 &&
              offsetof(API_BuildingMaterialType, surface) == 294 &&
              offsetof(API_BuildingMaterialType, thermalConductivity) == 296 &&
              offsetof(API_BuildingMaterialType, heatCapacity) == 312);

// A location: a named place on the earth, in whole minutes of arc.
struct API_CityType {
    API_Attr_Head head;
    int16_t latitude;  // the first coordinate
    int16_t longitude;  // the second
    int16_t timeZone;  // hours from universal time
    int16_t filler;
};
static_assert(sizeof(API_CityType) == 296);
static_assert(offsetof(API_CityType, latitude) == 288 && offsetof(API_CityType, longitude) == 290 &&
              offsetof(API_CityType, timeZone) == 292);

// A layer combination: the header, then the number of layers whose states its definition holds (field
// 14, one API_LayerStat each) and a second 16-bit field of the host's, kept as it is.
struct API_LayerCombType {
    API_Attr_Head head;
    int16_t layerCount;
    int16_t reserved;
    int32_t filler;
};
static_assert(sizeof(API_LayerCombType) == 296);
static_assert(offsetof(API_LayerCombType, layerCount) == 288 && offsetof(API_LayerCombType, reserved) == 290);

// A composite: the header, then two fields of the host's. Its structure (cores and edges) is definition
// fields 12 and 13; the host keeps the core count in step with field 12 whatever the record says.
struct API_CompositeType {
    API_Attr_Head head;
    int16_t coreCount;  // the number of cores of the structure
    uint16_t useFlags;  // the host's switches of the element kinds that may take it, kept as they are given
    int32_t filler;
};
static_assert(sizeof(API_CompositeType) == 296);
static_assert(offsetof(API_CompositeType, coreCount) == 288 && offsetof(API_CompositeType, useFlags) == 290);

namespace acapi {

// The length of a zone category's code and stamp name fields in wide characters, terminator included.
constexpr size_t kZoneCategoryTextLength = 256;

}  // namespace acapi

// A zone category: a kind of room with its code, its colour and the zone stamp (a library part) whose
// parameters it carries. The stamp's parameters are definition field 15.
struct API_ZoneCatType {
    API_Attr_Head head;
    GS::UniChar catCode[acapi::kZoneCategoryTextLength];  // NUL-terminated: at most 255 characters
    GS::UniChar stampName[acapi::kZoneCategoryTextLength];  // the stamp part's name, likewise
    API_RGBColor rgb;  // each component 0.0 to 1.0
};
static_assert(sizeof(API_ZoneCatType) == 1336);
static_assert(offsetof(API_ZoneCatType, catCode) == 288 && offsetof(API_ZoneCatType, stampName) == 800 &&
              offsetof(API_ZoneCatType, rgb) == 1312);

// An attribute record: the header, then the part of the attribute's kind. Every record has the same
// size; the bytes a kind does not use stay zero.
union API_Attribute {
    static constexpr size_t kSize = 2048;

    API_Attr_Head header;
    API_PenType pen;
    API_LayerType layer;
    API_LinetypeType linetype;
    API_FilltypeType filltype;
    API_CompositeType composite;
    API_MaterialType material;
    API_CityType city;
    API_LayerCombType layerComb;
    API_ZoneCatType zoneCat;
    API_FontType font;
    API_ProfileType profile;
    API_BuildingMaterialType buildingMaterial;
    uint8_t bytes[kSize];
};
static_assert(sizeof(API_Attribute) == API_Attribute::kSize);

// The state of one layer as a layer combination records it (a handle of these is field 14 of the
// definition record).
struct API_LayerStat {
    int16_t index;  // the layer's index
    uint16_t flags;  // the layer's flags
    int32_t value;  // the layer's value
};
static_assert(sizeof(API_LayerStat) == 8);
static_assert(offsetof(API_LayerStat, flags) == 2 && offsetof(API_LayerStat, value) == 4);

// The structure of a composite is a stack of cores (skins), with an edge line before the first, between
// each two and after the last: n cores have n + 1 edges. Field 12 of a composite's definition is a
// handle of its core records one after the other, field 13 one of its edge records; the host takes
// either only as whole records.
//
// One core: its building material, the pens of its cut fill, its flags and its thickness.
struct API_CompositeCore {
    int16_t buildingMaterial;  // the index of the core's building material
    int16_t fillPen;
    int16_t fillBackgroundPen;
    uint16_t flags;  // the host's switches of the core, kept as they are given
    double thickness;  // in model units
    uint8_t reserved[8];
};
static_assert(sizeof(API_CompositeCore) == 24);
static_assert(offsetof(API_CompositeCore, fillPen) == 2 && offsetof(API_CompositeCore, flags) == 6 &&
              offsetof(API_CompositeCore, thickness) == 8);

// One edge: its line type and pen, and its flags.
struct API_CompositeEdge {
    int16_t lineType;  // the index of the edge's line type
    int16_t linePen;
    uint16_t flags;  // the host's switches of the edge, kept as they are given
    uint16_t filler;
    uint8_t reserved[8];
};
static_assert(sizeof(API_CompositeEdge) == 16);
static_assert(offsetof(API_CompositeEdge, linePen) == 2 && offsetof(API_CompositeEdge, flags) == 4);

// The variable-length parts of an attribute: sixteen fields, each a handle or null, numbered from 1 in
// declaration order. The host hands out new handles, which the receiver frees with
// ACAPI_DisposeAttrDefsHdls; handles the module passes in stay the module's.
//
// Field 15 holds a zone category's stamp parameters as a library part's parameters are handed out: a
// handle of API_AddParType records (host/acapi/Parameters.h), each array with a value handle of its own.
// The host takes it only as whole records whose arrays' value handles are live, and copies the values;
// ACAPI_DisposeAttrDefsHdls frees the value handles with the field.
struct API_AttributeDef {
    GSHandle items1;  // fields 1 to 4: item lists of the line and fill kinds
    GSHandle items2;
    GSHandle items3;
    GSHandle items4;
    GSHandle reserved5[7];  // fields 5 to 11
    GSHandle cores;  // field 12: a composite's API_CompositeCore records
    GSHandle edges;  // field 13: a composite's API_CompositeEdge records
    GSHandle layerStats;  // field 14: a layer combination's API_LayerStat records
    GSHandle zoneParams;  // field 15: a zone category's stamp parameters (below)
    GSHandle reserved16;  // field 16
};
static_assert(sizeof(API_AttributeDef) == 128);
static_assert(offsetof(API_AttributeDef, cores) == 88 && offsetof(API_AttributeDef, layerStats) == 104 &&
              offsetof(API_AttributeDef, zoneParams) == 112);

namespace acapi {

// ---- The attribute family (FunctionTable::attribute) ------------------------------------------------
// Internal to the stub and the host: the module calls the functions below.
constexpr uint32_t kAttributeGet = FourCC("ATGT");
constexpr uint32_t kAttributeGetNum = FourCC("ATNM");
constexpr uint32_t kAttributeSearch = FourCC("ATSR");
constexpr uint32_t kAttributeCreate = FourCC("ATCR");
constexpr uint32_t kAttributeModify = FourCC("ATMD");
constexpr uint32_t kAttributeDelete = FourCC("ATDL");
constexpr uint32_t kAttributeDeleteMore = FourCC("ATDM");
constexpr uint32_t kAttributeGetDef = FourCC("ATGD");
constexpr uint32_t kAttributeDisposeDefs = FourCC("ATDD");

}  // namespace acapi

// Every function answers kErrBadParameter for a null argument and for a type outside 1 to 18.
//
// Fills the record of the attribute that header.typeID and header.index name: the header and the kind's
// part. kErrBadParameter for an index not in use (a gap, or beyond the highest).
GSErrCode ACAPI_Attribute_Get(API_Attribute* attribute);
// The highest index in use of the type; 0 when the table is empty.
GSErrCode ACAPI_Attribute_GetNum(int32_t typeID, int16_t* count);
// Finds the attribute of head->typeID whose name is head->name, whole and exact, and fills the header
// from it (its index, flags and name). kErrGeneral when the type has no attribute of that name.
GSErrCode ACAPI_Attribute_Search(API_Attr_Head* head);
// Creates an attribute of the record's type under the index after the highest the type ever gave, and
// writes that index into the record's header (the index passed in is ignored). With a definition, the
// host keeps a copy of the bytes of each of its handles (the handles stay the caller's).
// kErrBadParameter for an empty name or one without terminator, or a field 12, 13 or 15 that holds a
// part of a record; kErrNameInUse for a name the type holds already; kErrGeneral when the type has given its
// last index (32767).
GSErrCode ACAPI_Attribute_Create(API_Attribute* attribute, API_AttributeDef* defs);
// Replaces the attribute that the record's type and index name by the record. With a definition, each
// handle the definition holds replaces that field of the attribute's definition (a null field keeps
// it). kErrBadParameter for an index not in use, an empty name, or a field 12, 13 or 15 that holds a
// part of a record; kErrNameInUse for a name another attribute of the type holds.
GSErrCode ACAPI_Attribute_Modify(API_Attribute* attribute, API_AttributeDef* defs);
// Deletes the attribute of head->typeID and head->index. kErrBadParameter for an index not in use and
// for layer 1.
GSErrCode ACAPI_Attribute_Delete(const API_Attr_Head* head);
// Deletes the attributes of head->typeID whose indexes fill the pointer block (16-bit indexes; their
// count is the block's size divided by 2; an index may repeat). All or none: kErrBadParameter, with
// nothing deleted, when the block is no pointer block or one of its indexes is not in use or is layer 1.
GSErrCode ACAPI_Attribute_DeleteMore(const API_Attr_Head* head, GSConstPtr indexes);
// Fills the definition record with new handles of the attribute's variable-length parts (null for a
// part it has none of); the caller frees them with ACAPI_DisposeAttrDefsHdls. kErrBadParameter for an
// index not in use.
GSErrCode ACAPI_Attribute_GetDef(int32_t typeID, int16_t index, API_AttributeDef* defs);
// Frees every handle of the definition record and sets its fields null.
GSErrCode ACAPI_DisposeAttrDefsHdls(API_AttributeDef* defs);
