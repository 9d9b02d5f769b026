// The environment and interface requests about the host itself: group suspension, the tool box, the
// project's information, the application, and the tool settings dialog.
#pragma once

#include "host/acapi/FourCC.h"

#include <cstddef>
#include <cstdint>

namespace IO {
class Location;
}

namespace acapi {

// 'ISSG': ACAPI_Environment(kAreGroupsSuspended, int32_t* suspended). *suspended becomes 1 when groups
// are suspended, 0 when they act as groups.
constexpr uint32_t kAreGroupsSuspended = FourCC("ISSG");

// The tool box's active tool.
struct ToolBoxItem {
    int32_t typeID;  // the element type of the tool; its low byte is the host type number
    uint32_t variationID;  // the host variation of library-part based tools
    int32_t reserved[2];
};
static_assert(sizeof(ToolBoxItem) == 16);

// 'GTBX': ACAPI_Environment(kGetToolBoxMode, ToolBoxItem* item). The active tool; type 0 for the
// arrow (no element tool).
constexpr uint32_t kGetToolBoxMode = FourCC("GTBX");
// 'STBX': ACAPI_Environment(kSetToolBoxMode, ToolBoxItem* item). Makes the tool active; type 0 selects
// the arrow. kErrBadParameter for a null record.
constexpr uint32_t kSetToolBoxMode = FourCC("STBX");
// 'SETD': ACAPI_Interface(kOpenToolSettings, ToolBoxItem* item). Opens the host's default settings
// dialog of the tool and returns when the user closes it: the user may choose the tool's default layer
// there (what ACAPI_Element_GetDefaults answers next), or leave the settings as they were; 0 either
// way. kErrBadParameter for a null record or a record of type 0.
constexpr uint32_t kOpenToolSettings = FourCC("SETD");

// The open project's information. The host makes the two locations with new; the caller deletes them.
struct ProjectInfo {
    bool untitled;  // the project has never been saved
    bool shared;  // a shared (team) project
    int16_t userId;  // the current user's id in a shared project
    int32_t reserved;
    IO::Location* location;  // the project file; null for an untitled project
    IO::Location* sharedLocation;  // the shared project's place; null for a project that is not shared
    uint8_t reserved2[40];
};
static_assert(sizeof(ProjectInfo) == 64);
static_assert(offsetof(ProjectInfo, userId) == 2 && offsetof(ProjectInfo, location) == 8);

// 'PROJ': ACAPI_Environment(kGetProjectInfo, ProjectInfo* info). kErrProjectInfo when no project is
// open (the record is untouched then).
constexpr uint32_t kGetProjectInfo = FourCC("PROJ");

// The application: its version and language.
struct ApplicationInfo {
    int32_t mainVersion;
    int32_t releaseVersion;
    int32_t buildNumber;
    int32_t platform;
    char language[4];  // the host's language code, such as "INT" or "GER", padded with zero bytes
    uint8_t reserved[108];
};
static_assert(sizeof(ApplicationInfo) == 128);
static_assert(offsetof(ApplicationInfo, language) == 16);

// 'APPL': ACAPI_Environment(kGetApplicationInfo, ApplicationInfo* info).
constexpr uint32_t kGetApplicationInfo = FourCC("APPL");

// 'GCLC': ACAPI_Environment(kGetCurrentLayerCombination, int16_t* index). The index of the layer
// combination the user made current; kErrGeneral when none is (none was chosen, or it was deleted).
constexpr uint32_t kGetCurrentLayerCombination = FourCC("GCLC");

}  // namespace acapi

// The project's place on the earth. A project has place information only once it was given; until then
// 'GPLA' answers kErrGeneral.
struct API_PlaceInfo {
    double longitude;  // the first geographic coordinate, in degrees
    double latitude;  // the second, in degrees
    double north;  // the direction of north in the plan, in radians counter-clockwise from the x axis
    int16_t timeZone;  // the place's time zone, in hours from universal time
    uint8_t reserved[38];
};
static_assert(sizeof(API_PlaceInfo) == 64);
static_assert(offsetof(API_PlaceInfo, latitude) == 8 && offsetof(API_PlaceInfo, north) == 16 &&
              offsetof(API_PlaceInfo, timeZone) == 24);

namespace acapi {

// The project notes' fixed 8-bit text fields in the system code page; a text that fills its field has
// no terminator. The project's name is the second field, its city the fifth.
constexpr size_t kProjectNoteLength = 256;
constexpr int32_t kProjectNoteCount = 12;
constexpr int32_t kProjectNoteName = 1;
constexpr int32_t kProjectNoteCity = 4;

}  // namespace acapi

struct API_ProjectNoteInfo {
    char notes[acapi::kProjectNoteCount][acapi::kProjectNoteLength];
};
static_assert(sizeof(API_ProjectNoteInfo) == 3072);

namespace acapi {

// 'GPLA': ACAPI_Environment(kGetPlaceInfo, API_PlaceInfo* place).
constexpr uint32_t kGetPlaceInfo = FourCC("GPLA");
// 'GPRN': ACAPI_Environment(kGetProjectNotes, API_ProjectNoteInfo* notes).
constexpr uint32_t kGetProjectNotes = FourCC("GPRN");

}  // namespace acapi
