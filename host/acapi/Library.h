// The loaded library: its folders (the library list) and its parts. A part is found, read and
// registered through an API_LibPart record.
#pragma once

#include "host/acapi/FourCC.h"
#include "host/gs/Types.h"
#include "host/io/Location.h"

#include <cstddef>
#include <cstdint>
#include <vector>

// A library part as the host describes it. Texts of 8 bits are ASCII. The location, when the host
// fills one, is made with new and belongs to the receiver, who deletes it.
struct API_LibPart {
    int32_t typeID;  // the library-part type (2 window, 3 door, 4 object, 5 lamp, ... 10 macro, 11 picture)
    int32_t index;  // from 1; 0 for none
    GS::UniChar docu_UName[128];  // the part's name
    GS::UniChar file_UName[128];  // its file's name
    uint32_t creator;  // four-character creator code of the part's file
    uint16_t recordWord;
    bool missingDef;  // the part's definition is missing
    bool flag2;
    bool flag3;
    bool flag4;
    uint8_t filler[2];
    char ownUnID[128];  // "{MAIN}-{REVISION}"
    char parentUnID[128];
    uint8_t filler2[4];
    IO::Location* location;
};
static_assert(offsetof(API_LibPart, docu_UName) == 8 && offsetof(API_LibPart, file_UName) == 264 &&
              offsetof(API_LibPart, creator) == 520 && offsetof(API_LibPart, missingDef) == 526 &&
              offsetof(API_LibPart, ownUnID) == 532 && offsetof(API_LibPart, parentUnID) == 660 &&
              offsetof(API_LibPart, location) == 792);
static_assert(sizeof(API_LibPart) == 800);

namespace acapi {

// Library-part types.
constexpr int32_t kLibPartMacro = 10;
constexpr int32_t kLibPartPicture = 11;

// One folder of the library list.
struct LibraryInfo {
    IO::Location location;
};
using LibraryList = std::vector<LibraryInfo>;

// 'GLIB': ACAPI_Environment(kGetLibraries, LibraryList* list, int32_t* embeddedIndex). Replaces the
// list by the library list of the open project, and gives the position in it of the library the project
// embeds (-1 when it embeds none). kErrBadParameter for a null argument.
constexpr uint32_t kGetLibraries = FourCC("GLIB");

// The library-part family (FunctionTable::libPart), internal to the stub and the host.
constexpr uint32_t kRegisterLibPart = FourCC("LREG");
constexpr uint32_t kSearchLibPart = FourCC("LSRC");
constexpr uint32_t kGetLibPart = FourCC("LGET");

}  // namespace acapi

// Registers the existing file at the record's location as a part of the record's type and creator
// code in the embedded library; on success the record's index is the new part's, its names the file's
// (the part's name is the file's name without its extension) and its identifier a new one.
// kErrBadParameter for a record without location, kErrGeneral for a file that does not exist.
GSErrCode ACAPI_LibPart_Register(API_LibPart* part);
// Finds a part by the record: by ownUnID when it is set, else by docu_UName, else by file_UName, of
// the record's type (0: any type); fills the record (and a new location) from the part found.
// kErrGeneral when no part matches.
GSErrCode ACAPI_LibPart_Search(API_LibPart* part, bool createIfMissing, bool onlyPlaceable = false);
// Fills the record of the part at the record's index (a new location included). kErrBadParameter for
// an index the library does not have.
GSErrCode ACAPI_LibPart_Get(API_LibPart* part);
