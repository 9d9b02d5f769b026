// Selectors and records of the request calls, with the layouts the module relies on.
#pragma once

#include "host/acapi/FourCC.h"

#include <cstddef>
#include <cstdint>

namespace acapi {

// ---- Environment ------------------------------------------------------------------------------------

// 'GPRF': ACAPI_Environment(kGetPreferences, record, (void*) kind). The record is filled for the
// preference kind; the working-unit kinds follow.
constexpr uint32_t kGetPreferences = FourCC("GPRF");

constexpr intptr_t kPrefsLengthUnits = 0;
constexpr intptr_t kPrefsAreaUnits = 2;
constexpr intptr_t kPrefsVolumeUnits = 3;

// Length units: 0 metre, 1 centimetre, 2 millimetre, 3 to 5 feet and inches, 6 and 7 inches.
struct LengthUnitPrefs {
    int32_t lengthUnit;
    int32_t angleUnit;
    int16_t lengthDecimals;
    int16_t angleDecimals;
    uint8_t reserved[52];
};
static_assert(sizeof(LengthUnitPrefs) == 64);
static_assert(offsetof(LengthUnitPrefs, lengthUnit) == 0);

// Area units (at byte 104): 1 square metre, 2 square centimetre, 3 square millimetre, 5 square inch,
// 9 square foot.
struct AreaUnitPrefs {
    uint8_t reserved[104];
    int32_t areaUnit;
    int16_t areaDecimals;
    uint8_t reserved2[18];
};
static_assert(sizeof(AreaUnitPrefs) == 128);
static_assert(offsetof(AreaUnitPrefs, areaUnit) == 104);

// Volume units (at byte 32): 0 cubic metre, 1 cubic centimetre, 2 cubic millimetre, 3 to 5 cubic
// foot, 6 and 7 cubic inch, 9 cubic yard, 10 US gallon.
struct VolumeUnitPrefs {
    uint8_t reserved[32];
    int32_t volumeUnit;
    int16_t volumeDecimals;
    uint8_t reserved2[42];
};
static_assert(sizeof(VolumeUnitPrefs) == 80);
static_assert(offsetof(VolumeUnitPrefs, volumeUnit) == 32);

// 'GSPF': ACAPI_Environment(kGetSpecialFolder, int32_t* id, IO::Location* location). The location of
// the host's special folder id (id >= 0), "C:\Program Files\Host\Special <id>", made when missing.
// kErrBadParameter for a null argument or a negative id.
constexpr uint32_t kGetSpecialFolder = FourCC("GSPF");

// ---- Interface --------------------------------------------------------------------------------------

// 'SLPD': ACAPI_Interface(kSelectFile, bool* chosen, IO::Location* location, bool* toOpen). The host's
// own file dialog: the user picks an existing file to open (*toOpen true) or a file to save. The
// location is where the dialog starts (a file or folder; empty: anywhere) and receives the file
// picked. The request succeeds whether the user picked a file or cancelled; *chosen tells which, and
// the location is untouched on cancel. kErrBadParameter for a null argument.
constexpr uint32_t kSelectFile = FourCC("SLPD");

// ---- Goodies ----------------------------------------------------------------------------------------

// 'GTLL': ACAPI_Goodies(kGetTextLineLength, record, double* width). The width of a text set in one
// line.
constexpr uint32_t kGetTextLineLength = FourCC("GTLL");

struct TextLineLengthRecord {
    int16_t value;
    uint8_t valueByte;
    uint8_t filler1;
    int16_t font;
    uint16_t face;
    double height;
    double size;
    const char* text;
    uint8_t filler2[8];
};
static_assert(sizeof(TextLineLengthRecord) == 40);
static_assert(offsetof(TextLineLengthRecord, valueByte) == 2);
static_assert(offsetof(TextLineLengthRecord, font) == 4);
static_assert(offsetof(TextLineLengthRecord, face) == 6);
static_assert(offsetof(TextLineLengthRecord, height) == 8);
static_assert(offsetof(TextLineLengthRecord, size) == 16);
static_assert(offsetof(TextLineLengthRecord, text) == 24);

// Library-part unique identifiers are texts of the form "{MAIN}-{REVISION}", each a GUID in braces; a
// single GUID, with or without braces, counts as a main identifier with a null revision.
//
// 'CLPS': ACAPI_Goodies(kIsLibPartSubtype, const char* child, const char* parent). No error when the
// child's main identifier is the parent's or descends from it through the host library's subtype
// relations; kErrGeneral otherwise.
constexpr uint32_t kIsLibPartSubtype = FourCC("CLPS");

// 'COMP': ACAPI_Goodies(kCompareLibPartIds, const char* first, const char* second). No error when
// both identifiers are equal; kErrLibPartOlder when the main identifiers agree and the first revision
// orders before the second; kErrLibPartNewer when it orders after; kErrGeneral when the main
// identifiers differ or a text is no identifier.
constexpr uint32_t kCompareLibPartIds = FourCC("COMP");

}  // namespace acapi
