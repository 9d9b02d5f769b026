// The wall relation query: a wall's plan polygon as the host draws it, with its connections to the
// walls it meets.
#pragma once

#include "host/acapi/ElementHead.h"
#include "host/acapi/FourCC.h"
#include "host/acapi/Geometry.h"
#include "host/gs/Types.h"

#include <cstddef>
#include <cstdint>

// One connection of a wall to another: the other wall, and whether the connection lies at the other
// wall's begin point (else at its end point or along it, as the list holding it says).
struct API_WallConnection {
    API_Guid guid;
    uint8_t atOtherBegin;
    uint8_t filler[7];
};
static_assert(sizeof(API_WallConnection) == 24 && offsetof(API_WallConnection, atOtherBegin) == 16);

// What the host tells of a wall. The polygon is laid out as a memo's polygon (host/acapi/ElementMemo.h,
// fields 1 to 3): 1-based coordinates and contour ends with a header entry 0, each contour closed by
// its first coordinate repeated, and 0-based arcs. Each connection list is a handle of its count of
// records (null when it holds none), in the order the connections were made. Every handle is a new
// one of the host's memory manager, which the caller frees.
struct API_WallRelation {
    API_Polygon poly;  // the counts of the polygon
    int32_t filler1;
    API_Coord** coords;
    int32_t** pends;
    API_PolyArc** parcs;
    // The walls meeting this wall's begin point, and its end point.
    int32_t nAtBegin;
    int32_t nAtEnd;
    API_WallConnection** atBegin;
    API_WallConnection** atEnd;
    // The walls whose side this wall's begin or end point meets.
    int32_t nOnTheirSide;
    // The walls whose begin or end point meets this wall's side.
    int32_t nOnItsSide;
    API_WallConnection** onTheirSide;
    API_WallConnection** onItsSide;
    // The walls crossing this wall.
    int32_t nCrossing;
    int32_t filler2;
    API_WallConnection** crossing;
};
static_assert(offsetof(API_WallRelation, coords) == 16 && offsetof(API_WallRelation, parcs) == 32 &&
              offsetof(API_WallRelation, nAtBegin) == 40 && offsetof(API_WallRelation, atBegin) == 48 &&
              offsetof(API_WallRelation, atEnd) == 56 && offsetof(API_WallRelation, nOnTheirSide) == 64 &&
              offsetof(API_WallRelation, onTheirSide) == 72 && offsetof(API_WallRelation, onItsSide) == 80 &&
              offsetof(API_WallRelation, nCrossing) == 88 && offsetof(API_WallRelation, crossing) == 96);
static_assert(sizeof(API_WallRelation) == 104);

namespace acapi {

// Of the element family (FunctionTable::element), internal to the stub and the host.
constexpr uint32_t kElementGetRelations = FourCC("ELRL");

}  // namespace acapi

// The relation of the wall the Guid names to the elements of the type otherType (walls:
// acapi::kWallType). The record is cleared and filled.
//
// kErrBadParameter, with the record untouched, for a null record, an element the project lacks, an
// element that is no wall, or a type the host keeps no relations to.
GSErrCode ACAPI_Element_GetRelations(const API_Guid& guid, int32_t otherType, API_WallRelation* relation);
