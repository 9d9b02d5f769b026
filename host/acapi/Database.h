// The project's view databases (the floor plan, the 3D window, sections, details, elevations, interior
// elevations, worksheets, layouts, master layouts and 3D documents): the database-information record,
// the requests of ACAPI_Database, and the automation requests that act on windows.
//
// A database is named by its type and Guid; the floor plan (1) and the 3D window (4), of which a project
// has one each, have the null Guid. Layouts and master layouts form one list of the host's: a layout's
// Guid with either type 5 or 9 names it.
#pragma once

#include "host/acapi/ElementHead.h"
#include "host/acapi/FourCC.h"
#include "host/acapi/Geometry.h"
#include "host/gs/Types.h"

#include <cstddef>
#include <cstdint>

namespace acapi {

// Database types. 6, 7 and 8 are kinds of the host's that hold no elements of the project.
constexpr int32_t kDatabaseNone = 0;
constexpr int32_t kDatabaseFloorPlan = 1;
constexpr int32_t kDatabaseSection = 2;
constexpr int32_t kDatabaseDetail = 3;
constexpr int32_t kDatabase3D = 4;
constexpr int32_t kDatabaseLayout = 5;
constexpr int32_t kDatabaseMasterLayout = 9;
constexpr int32_t kDatabaseElevation = 10;
constexpr int32_t kDatabaseInteriorElevation = 11;
constexpr int32_t kDatabaseWorksheet = 12;
constexpr int32_t kDatabaseDocument3D = 13;

// The length of the UTF-16 text fields of API_DatabaseInfo, the terminator included.
constexpr size_t kDatabaseTextLength = 256;

}  // namespace acapi

// What the host tells of a database, and what the module gives to make, change or find one.
struct API_DatabaseInfo {
    int32_t typeID;  // the database type
    int32_t filler1;
    API_Guid databaseUnId;  // null for the floor plan and the 3D window
    GS::UniChar title[acapi::kDatabaseTextLength];  // "reference name", or the name alone
    GS::UniChar name[acapi::kDatabaseTextLength];
    GS::UniChar ref[acapi::kDatabaseTextLength];  // the reference id
    API_Guid masterLayoutUnId;  // a layout's master layout; null otherwise
    uint8_t reserved[24];
};
static_assert(sizeof(API_DatabaseInfo) == 1600);
static_assert(offsetof(API_DatabaseInfo, databaseUnId) == 8 && offsetof(API_DatabaseInfo, title) == 24 &&
              offsetof(API_DatabaseInfo, name) == 536 && offsetof(API_DatabaseInfo, ref) == 1048 &&
              offsetof(API_DatabaseInfo, masterLayoutUnId) == 1560);

// What a placed drawing (type 30) shows, as 'GDLN' tells it.
struct API_DrawingLinkInfo {
    int32_t linkTypeID;  // acapi::kDrawingLinkNone, or acapi::kDrawingLinkView: a view of the project
    int32_t filler1;
    API_Guid linkGuid;  // the view it shows; null when none
    uint8_t reserved[40];
};
static_assert(sizeof(API_DrawingLinkInfo) == 64);
static_assert(offsetof(API_DrawingLinkInfo, linkGuid) == 8);

// A window of the host: the database it shows.
struct API_WindowInfo {
    int32_t typeID;  // the database type
    int32_t filler1;
    API_Guid databaseUnId;
    uint8_t reserved[40];
};
static_assert(sizeof(API_WindowInfo) == 64);
static_assert(offsetof(API_WindowInfo, databaseUnId) == 8);

// A pixel of a window: v the row, h the column, from the window's top left.
struct API_Point {
    int16_t v;
    int16_t h;
};
static_assert(sizeof(API_Point) == 4);
static_assert(offsetof(API_Point, h) == 2);

namespace acapi {

// ---- Current and front databases ---------------------------------------------------------------------
// 'GDAT': ACAPI_Database(kGetCurrentDatabase, API_DatabaseInfo* info). Type and Guid of the database
// the element functions work in.
constexpr uint32_t kGetCurrentDatabase = FourCC("GDAT");
// 'GWIN': ACAPI_Database(kGetFrontWindowDatabase, API_DatabaseInfo* info). Type and Guid of the
// database the front window shows.
constexpr uint32_t kGetFrontWindowDatabase = FourCC("GWIN");
// 'CDAT': ACAPI_Database(kChangeCurrentDatabase, API_DatabaseInfo* info). Makes the database of the
// record's type and Guid current (the front window stays). kErrBadParameter for a database the project
// lacks.
constexpr uint32_t kChangeCurrentDatabase = FourCC("CDAT");

// ---- Database information ----------------------------------------------------------------------------
// 'GDBI': ACAPI_Database(kGetDatabaseInfo, API_DatabaseInfo* info). Fills the record of the database its
// type and Guid name; type 0 names it by its Guid alone. kErrBadParameter for a database the project
// lacks.
constexpr uint32_t kGetDatabaseInfo = FourCC("GDBI");
// 'MDAT': ACAPI_Database(kModifyDatabaseInfo, API_DatabaseInfo* info). The database the record names
// (type 0: by Guid alone) takes the record's name and reference id. kErrBadParameter for a database the
// project lacks, and for the floor plan and the 3D window, which have no name of their own.
constexpr uint32_t kModifyDatabaseInfo = FourCC("MDAT");
// 'NDAT': ACAPI_Database(kNewDatabase, API_DatabaseInfo* info). Makes a layout (type 5, under the
// master layout of masterLayoutUnId) or a worksheet (type 12, with the record's reference id), named by
// the record's name; the new Guid is written into databaseUnId. kErrBadParameter for another type or a
// master layout the project lacks.
constexpr uint32_t kNewDatabase = FourCC("NDAT");
// 'DDAT': ACAPI_Database(kDeleteDatabase, API_DatabaseInfo* info). Deletes the database and its
// elements; the floor plan becomes current (and the front window) when it was. kErrBadParameter for the
// floor plan, the 3D window, a master layout that layouts use, and a database the project lacks.
constexpr uint32_t kDeleteDatabase = FourCC("DDAT");

// ---- The view lists ----------------------------------------------------------------------------------
// ACAPI_Database(selector, API_Guid*** guids): a new handle of the Guids of the project's databases of a
// kind, in the host's order, which the caller frees (null when there are none).
constexpr uint32_t kGetLayoutDatabases = FourCC("GLDI");  // layouts
constexpr uint32_t kGetMasterLayoutDatabases = FourCC("GMDI");  // master layouts
constexpr uint32_t kGetDetailDatabases = FourCC("GDDI");
constexpr uint32_t kGetElevationDatabases = FourCC("GEDI");
constexpr uint32_t kGetInteriorElevationDatabases = FourCC("GIED");
constexpr uint32_t kGetSectionDatabases = FourCC("GSDI");
constexpr uint32_t kGetWorksheetDatabases = FourCC("GWDI");
constexpr uint32_t kGetDocument3DDatabases = FourCC("GD3D");

// ---- Elements and drawing ----------------------------------------------------------------------------
// 'GEFA': ACAPI_Database(kGetElementFromAnywhere, const API_Guid* guid, API_Element* element). The
// record of the element of the Guid, whichever database holds it (as ACAPI_Element_Get).
// kErrBadParameter for an element the project lacks.
constexpr uint32_t kGetElementFromAnywhere = FourCC("GEFA");
// 'CABO': ACAPI_Database(kCalcBounds, const API_Elem_Head* head, API_Box3D* box). The box in space
// (host/acapi/Geometry.h) that the element of the header's Guid takes up, whichever database holds it;
// minimum corner first. The host knows the box of an element that has extent in space; a move of the
// element moves its box. A text's box is the one its record gives: the width and height (paper
// millimetres) in model units at its database's drawing scale, placed by its anchor at its location, in
// the plane (z 0). kErrBadParameter, with the box untouched, for an element the project lacks, one the
// host knows no box of, or a null argument.
constexpr uint32_t kCalcBounds = FourCC("CABO");
// 'RFSH': ACAPI_Database(kRedrawElement, const API_Elem_Head* head). Draws the element of the header's
// Guid anew wherever it is shown, whichever database holds it. kErrBadParameter for an element the
// project lacks or a null header.
constexpr uint32_t kRedrawElement = FourCC("RFSH");
// 'GDLN': ACAPI_Database(kGetDrawingLink, const API_Guid* guid, API_DrawingLinkInfo* link). What the
// placed drawing (type 30) of the Guid shows, whichever database holds it: the link the project gives
// it, kDrawingLinkNone with the null Guid when it gives none. kErrBadParameter, with the record
// untouched, for an element the project lacks, an element of another type, or a null argument.
constexpr uint32_t kGetDrawingLink = FourCC("GDLN");
constexpr int32_t kDrawingLinkNone = 0;
constexpr int32_t kDrawingLinkView = 1;
// 'DRWE': ACAPI_Database(kDrawElement, const API_Elem_Head* head). Draws the element in the current
// window at once.
constexpr uint32_t kDrawElement = FourCC("DRWE");
// 'DRDB': ACAPI_Database(kDrawDatabase). Draws the current database's window anew.
constexpr uint32_t kDrawDatabase = FourCC("DRDB");
// 'RBDB': ACAPI_Database(kRebuildDatabase). Rebuilds the current database from the model.
constexpr uint32_t kRebuildDatabase = FourCC("RBDB");

// ---- Scale, zoom and pixels of the current database's window -----------------------------------------
// 'GSCL': ACAPI_Database(kGetDrawingScale, double* scale). The drawing scale's denominator (100 for
// 1:100).
constexpr uint32_t kGetDrawingScale = FourCC("GSCL");
// 'CDRS': ACAPI_Database(kChangeDrawingScale, const double* scale, const bool* zoom). Sets the drawing
// scale; with *zoom set the window keeps its size on paper, so its zoom box grows or shrinks with the
// scale. kErrBadParameter for a scale that is not a positive number.
constexpr uint32_t kChangeDrawingScale = FourCC("CDRS");
// 'GZOM': ACAPI_Database(kGetZoomBox, API_Box* box). The part of the plane the window shows.
constexpr uint32_t kGetZoomBox = FourCC("GZOM");
// 'GEX2': ACAPI_Database(kGetExtent, API_Box* box). The box of everything the database holds.
constexpr uint32_t kGetExtent = FourCC("GEX2");
// 'PTOC': ACAPI_Database(kPixelToCoord, const API_Point* pixel, API_Coord* coord). The point of the
// plane under a pixel of the window: x = size * h, y = size * v, size being the model length of one
// pixel at the window's zoom.
constexpr uint32_t kPixelToCoord = FourCC("PTOC");

// ---- Automation requests on windows (ACAPI_Automate) ---------------------------------------------------
// 'CHWD': ACAPI_Automate(kChangeWindow, const API_WindowInfo* window). Brings the window of the database
// to the front and makes its database current. kErrBadParameter for a database the project lacks.
constexpr uint32_t kChangeWindow = FourCC("CHWD");
// 'ZOOM': ACAPI_Automate(kZoom, const API_Box* box). The current database's window shows the box; with
// no box, everything its database holds.
constexpr uint32_t kZoom = FourCC("ZOOM");
// 'DOOM': ACAPI_Automate(kZoomBack). The window goes back to what it showed before the last zoom.
constexpr uint32_t kZoomBack = FourCC("DOOM");
// 'RBLD': ACAPI_Automate(kRebuild, const bool* regenerate). Rebuilds the current window; with
// *regenerate set, from the model.
constexpr uint32_t kRebuild = FourCC("RBLD");

}  // namespace acapi
