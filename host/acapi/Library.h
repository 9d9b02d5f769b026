// The loaded library: its folders (the library list) and its parts. A part is found, read, made and
// changed through an API_LibPart record and the part's index; its contents are its details, its
// parameters and its sections.
//
// The library belongs to the open project: a new project's library is empty, and the project file keeps
// the folders, the embedded library and the parts. Indexes run from 1 to the number of parts
// (ACAPI_LibPart_GetNum) and stay a part's own while the project is open; every function that takes an
// index answers kErrBadParameter for one the library does not have.
#pragma once

#include "host/acapi/FourCC.h"
#include "host/gs/Types.h"
#include "host/io/Location.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace GS {
class UniString;
}

// A library part as the host describes it. Texts of 8 bits are ASCII. The location, when the host
// fills one, is made with new and belongs to the receiver, who deletes it; a location the caller puts
// in a record it hands in stays the caller's.
struct API_LibPart {
    int32_t typeID;  // the library-part type (2 window, 3 door, 4 object, 5 lamp, ... 10 macro, 11 picture)
    int32_t index;  // from 1; 0 for none
    GS::UniChar docu_UName[128];  // the part's name
    GS::UniChar file_UName[128];  // its file's name
    uint32_t creator;  // four-character creator code of the part's file
    // How often the host wrote the part's file (it wraps round at 65536): a part registered or put in
    // the library has 0, a new part 1 once saved, and each section update adds 1.
    uint16_t recordWord;
    bool missingDef;  // the part's definition is missing
    bool flag2;
    bool flag3;  // the third and fourth flag bytes: the host keeps them with the part and never reads them
    bool flag4;
    uint8_t filler[2];
    char ownUnID[128];  // "{MAIN}-{REVISION}"
    char parentUnID[128];
    uint8_t filler2[4];
    IO::Location* location;
};
static_assert(offsetof(API_LibPart, docu_UName) == 8 && offsetof(API_LibPart, file_UName) == 264 &&
              offsetof(API_LibPart, creator) == 520 && offsetof(API_LibPart, recordWord) == 524 &&
              offsetof(API_LibPart, missingDef) == 526 && offsetof(API_LibPart, flag3) == 528 &&
              offsetof(API_LibPart, flag4) == 529 && offsetof(API_LibPart, ownUnID) == 532 &&
              offsetof(API_LibPart, parentUnID) == 660 && offsetof(API_LibPart, location) == 792);
static_assert(sizeof(API_LibPart) == 800);

// The details of a part: a block of option bytes the host keeps with the part and hands back as they
// were set (ACAPI_LibPart_SetDetails_ParamDef). Bytes 0 and 2 are the part's two switches (non-zero for
// on); the host gives no byte a meaning of its own.
struct API_LibPartDetails {
    uint8_t flag0;
    uint8_t filler1;
    uint8_t flag2;
    uint8_t filler3[61];
};
static_assert(sizeof(API_LibPartDetails) == 64);
static_assert(offsetof(API_LibPartDetails, flag2) == 2);

// One section of a part, named by its four-character code. The section list of a part is a handle of
// these records, one after the other.
struct API_LibPartSection {
    uint32_t sectType;  // the section's code ('1DSC', 'PARD', 'GIFF' ...)
    int16_t subIdent;  // 0: a part holds one section of each code
    uint16_t filler;
    uint8_t reserved[8];
};
static_assert(sizeof(API_LibPartSection) == 16);
static_assert(offsetof(API_LibPartSection, subIdent) == 4);

namespace acapi {

// Library-part types.
constexpr int32_t kLibPartWindow = 2;
constexpr int32_t kLibPartDoor = 3;
constexpr int32_t kLibPartObject = 4;
constexpr int32_t kLibPartLamp = 5;
constexpr int32_t kLibPartZoneStamp = 6;
constexpr int32_t kLibPartProperty = 7;
constexpr int32_t kLibPartLabel = 9;
constexpr int32_t kLibPartMacro = 10;
constexpr int32_t kLibPartPicture = 11;
constexpr int32_t kLibPartSkylight = 13;

// Section codes. The ten text sections (the scripts, the comment and the rights text) are kept as
// text: the host hands out their text beside the bytes, and takes it from a GS::UniString or, without
// one, from the bytes in the system code page up to the first zero byte. 'PARD', the parameter
// definitions, is built by the host from a part's parameters (ACAPI_LibPart_GetSect_ParamDef) and read
// by it into them; its bytes are the host's own form. Any other section is kept as its bytes.
constexpr uint32_t kSectMasterScript = FourCC("1DSC");
constexpr uint32_t kSect2DScript = FourCC("2DSC");
constexpr uint32_t kSect3DScript = FourCC("3DSC");
constexpr uint32_t kSectParameterScript = FourCC("VLSC");
constexpr uint32_t kSectInterfaceScript = FourCC("UISC");
constexpr uint32_t kSectPropertyScript = FourCC("PRSC");
constexpr uint32_t kSectForwardMigration = FourCC("FMSC");
constexpr uint32_t kSectBackwardMigration = FourCC("BMSC");
constexpr uint32_t kSectComment = FourCC("CTXT");
constexpr uint32_t kSectRights = FourCC("CPYR");
constexpr uint32_t kSectParamDef = FourCC("PARD");
constexpr uint32_t kSectPicture = FourCC("PICT");
constexpr uint32_t kSectPreview = FourCC("GIFF");

constexpr bool IsTextSectionCode(uint32_t code)
{
    return code == kSectMasterScript || code == kSect2DScript || code == kSect3DScript ||
           code == kSectParameterScript || code == kSectInterfaceScript || code == kSectPropertyScript ||
           code == kSectForwardMigration || code == kSectBackwardMigration || code == kSectComment ||
           code == kSectRights;
}

// One folder of the library list.
struct LibraryInfo {
    IO::Location location;
};
using LibraryList = std::vector<LibraryInfo>;

// 'GLIB': ACAPI_Environment(kGetLibraries, LibraryList* list, int32_t* embeddedIndex). Replaces the
// list by the library list of the open project, and gives the position in it of the library the project
// embeds (-1 when it embeds none). kErrBadParameter for a null argument.
constexpr uint32_t kGetLibraries = FourCC("GLIB");
// 'SLIB': ACAPI_Environment(kSetLibraries, const LibraryList* list). The list becomes the project's
// library list, in its order; the embedded library keeps its place when its folder is in the new list,
// and is none otherwise. The parts stay. The module hears no notification (it asked for the change).
// kErrBadParameter for a null list; kErrNoProject without an open project.
constexpr uint32_t kSetLibraries = FourCC("SLIB");
// 'ALIB': ACAPI_Environment(kAddLibrary, const IO::Location* folder). Appends the folder to the
// library list; a folder the list holds already is not added twice and answers no error.
// kErrBadParameter for a null location; kErrGeneral for a folder that does not exist; kErrNoProject
// without an open project.
constexpr uint32_t kAddLibrary = FourCC("ALIB");
// 'OWLP': ACAPI_Environment(kOverwriteLibPart, (void*) (intptr_t) on). Switches on (1) or off (0)
// whether ACAPI_LibPart_Create may make a part whose file exists already. Off when the host starts.
constexpr uint32_t kOverwriteLibPart = FourCC("OWLP");

// 'LLIB': ACAPI_Automate(kReloadLibraries, const LibraryList* list). Loads the list as the project's
// library list (a null list loads the current one again), then the module hears that the libraries
// changed, as when the user changes them. kErrNoProject without an open project.
constexpr uint32_t kReloadLibraries = FourCC("LLIB");

// 'GLUI': ACAPI_Goodies(kGetLibPartUnIdByIndex, const int16_t* index, char* uniqueId). Writes the own
// unique identifier of the part with that index ("{MAIN}-{REVISION}", NUL-terminated, at most 127
// characters) into the caller's buffer of at least 128 bytes. The number is the part's index in the
// library, 1 to 32767. kErrBadParameter for a null argument or an index the library does not have.
constexpr uint32_t kGetLibPartUnIdByIndex = FourCC("GLUI");

// 'GULN': ACAPI_Goodies(kGetElementLibPartName, const API_Guid* guid, GS::UniString* name). The name of
// the library part the record of the element the Guid names is placed from (a symbol label's symbol
// part, the parts of the kinds placed from library parts), whichever database holds the element.
// kErrBadParameter, with the name untouched, for an element the project lacks, an element whose record
// names no part of the library, or a null argument.
constexpr uint32_t kGetElementLibPartName = FourCC("GULN");

// The conversion of an image from one MIME type to another.
struct MimeConversion {
    // The image to convert: a zero-terminated MIME type ("image/jpeg"), then the encoded image. It
    // stays the caller's.
    GSHandle input;
    // A new handle of the converted image, encoded as outputMime asks (no MIME type before it); the
    // caller frees it.
    GSHandle output;
    const char* outputMime;  // "image/png"
    // Non-zero: the output is a new handle (the only way the host hands it out).
    uint8_t newOutput;
    uint8_t filler[3];
    // The host's depth code of the output: 7, millions of colours with transparency, is the one the host
    // writes whatever the code.
    int32_t depth;
    uint8_t reserved[8];
};
static_assert(sizeof(MimeConversion) == 40);
static_assert(offsetof(MimeConversion, outputMime) == 16 && offsetof(MimeConversion, newOutput) == 24 &&
              offsetof(MimeConversion, depth) == 28);

// 'CMPI': ACAPI_Goodies(kConvertMimeImage, MimeConversion* conversion). Decodes the input (JPEG, PNG or
// BMP after its MIME type) and writes it as a new handle of the output type (PNG or BMP) into
// conversion->output. kErrBadParameter for a null record or input, or an output type the host cannot
// write; kErrGeneral for an input it cannot decode (conversion->output stays null then).
constexpr uint32_t kConvertMimeImage = FourCC("CMPI");

// The library-part family (FunctionTable::libPart), internal to the stub and the host.
constexpr uint32_t kRegisterLibPart = FourCC("LREG");
constexpr uint32_t kSearchLibPart = FourCC("LSRC");
constexpr uint32_t kGetLibPart = FourCC("LGET");
constexpr uint32_t kGetLibPartCount = FourCC("LNUM");
constexpr uint32_t kGetLibPartParams = FourCC("LPAR");
constexpr uint32_t kGetLibPartDetails = FourCC("LDET");
constexpr uint32_t kGetLibPartSectionList = FourCC("LSCL");
constexpr uint32_t kGetLibPartSection = FourCC("LSCT");
constexpr uint32_t kGetLibPartParamDef = FourCC("LPDF");
constexpr uint32_t kCreateLibPart = FourCC("LCRE");
constexpr uint32_t kAddLibPartSection = FourCC("LADD");
constexpr uint32_t kSetLibPartDetails = FourCC("LSDT");
constexpr uint32_t kSaveLibPart = FourCC("LSAV");
constexpr uint32_t kUpdateLibPartSection = FourCC("LUPD");
constexpr uint32_t kDisposeLibPartParams = FourCC("LDSP");

// The arguments of the library-part functions that take more than four, as the stub hands them over.
struct LibPartParamsQuery {
    int32_t index;
    double* a;
    double* b;
    int32_t* count;
    GSHandle* parameters;
};
struct LibPartSectionQuery {
    int32_t index;  // 0 for the part being made (ACAPI_LibPart_AddSection)
    const API_LibPartSection* section;
    GSHandle* handle;  // out: a new handle (ACAPI_LibPart_GetSection)
    GSHandle given;  // in: the caller's handle (ACAPI_LibPart_AddSection, ACAPI_LibPart_UpdateSection)
    GS::UniString* text;  // out (get) or in (add, update); null for none
};
struct LibPartParamDefQuery {
    const API_LibPart* part;
    GSHandle parameters;
    const double* a;
    const double* b;
    GSHandle* section;
};

}  // namespace acapi

// ---- Finding and reading parts -----------------------------------------------------------------------

// The number of parts of the library. kErrBadParameter for a null argument.
GSErrCode ACAPI_LibPart_GetNum(int32_t* count);
// Registers the existing file at the record's location as a part of the record's type and creator
// code in the embedded library; on success the record's index is the new part's, its names the file's
// (the part's name is the file's name without its extension) and its identifier a new one. A file that
// is a part of that type already stays that part: the record describes it. kErrBadParameter for a
// record without location, kErrGeneral for a file that does not exist.
GSErrCode ACAPI_LibPart_Register(API_LibPart* part);
// Finds a part of the record's type (0: any type) by the first of these the record holds:
//   - ownUnID: the part whose own identifier has the same main identifier (either revision);
//   - parentUnID: the first part after the record's index (0: from the first) whose parent identifier
//     has the same main identifier, so that a search from the index found goes on to the next;
//   - docu_UName: the part of that name, whole, letter case significant;
//   - file_UName: the part whose file has that name.
// Fills the whole record from the part found, with a new location. createIfMissing and onlyPlaceable
// are accepted and not consulted. kErrBadParameter for a null record; kErrGeneral when no part matches
// (the record is then untouched).
GSErrCode ACAPI_LibPart_Search(API_LibPart* part, bool createIfMissing, bool onlyPlaceable = false);
// Fills the whole record of the part at the record's index (a new location included).
GSErrCode ACAPI_LibPart_Get(API_LibPart* part);
// The part's default sizes A and B (either pointer may be null), the number of its parameters and a new
// handle of its API_AddParType records (null for a part without parameters), which the caller frees
// with ACAPI_DisposeAddParHdl. kErrBadParameter for a null count or handle pointer.
GSErrCode ACAPI_LibPart_GetParams(int32_t index, double* a, double* b, int32_t* count, GSHandle* parameters);
// Frees a handle of API_AddParType records with the value handles of its arrays, and sets it null.
GSErrCode ACAPI_DisposeAddParHdl(GSHandle* parameters);
// Fills the details record of the part (zero bytes for a part that was never given any).
GSErrCode ACAPI_LibPart_GetDetails(int32_t index, API_LibPartDetails* details);
// The number of the part's sections and a new handle of one API_LibPartSection record each, in the
// host's order (null when the part has none); the caller frees the handle. kErrBadParameter for a null
// argument.
GSErrCode ACAPI_LibPart_GetSectionList(int32_t index, int32_t* count, GSHandle* sections);
// A new handle of the bytes of the part's section of section->sectType (the caller frees it); for a text
// section the text also goes to `text` when it is given (empty when the part keeps the section's bytes
// only). kErrNoLibPartSection for a section the part lists but cannot give; kErrBadParameter for a code
// the part has no section of, or a null argument but `text`.
GSErrCode ACAPI_LibPart_GetSection(int32_t index, API_LibPartSection* section, GSHandle* handle,
                                   GS::UniString* text);
// A new 'PARD' section (the caller frees it) that holds the parameters of the API_AddParType handle (a
// null handle: no parameters) and the default sizes A and B (null: 0.0). The part's record and the two
// reserved arguments are not consulted. kErrBadParameter for a null section pointer or a handle that is
// not one of parameter records.
GSErrCode ACAPI_LibPart_GetSect_ParamDef(const API_LibPart* part, GSHandle parameters, double* a, double* b,
                                         GSHandle reserved, GSHandle* section, void* reserved2 = nullptr);

// ---- Making and changing parts ---------------------------------------------------------------------

// Starts a new part of the record's type in the embedded library: its name is docu_UName (else
// file_UName without extension), its file the record's location when it has one, else the file
// file_UName (else the name with ".gsm") in the embedded library's folder. The part takes the record's
// creator, flag bytes and parent identifier. Its sections follow (ACAPI_LibPart_AddSection,
// ACAPI_LibPart_SetDetails_ParamDef) and ACAPI_LibPart_Save ends it. Starting another part drops one
// not saved. kErrBadParameter for a null record or one without name or file name; kErrGeneral without
// an embedded library (and no location), or, unless 'OWLP' is on, when the file exists.
GSErrCode ACAPI_LibPart_Create(const API_LibPart* part);
// Adds a section to the part being made (a section of the same code replaces the one added before): a
// copy of the handle's bytes, and for a text section the text of `text`, or without it of the bytes. A
// 'PARD' section sets the part's parameters and default sizes. kErrGeneral when no part is being made;
// kErrBadParameter for a null section or handle, or a 'PARD' handle that is not the host's.
GSErrCode ACAPI_LibPart_AddSection(const API_LibPartSection* section, GSHandle handle, const GS::UniString* text);
// Sets the details of the part being made when one is (its record's index is 0), else of the part at
// the record's index. The handle is a 'PARD' section of ACAPI_LibPart_GetSect_ParamDef, which the
// section's own add or update applies. kErrBadParameter for a null argument or a handle that is no
// 'PARD' section.
GSErrCode ACAPI_LibPart_SetDetails_ParamDef(const API_LibPart* part, GSHandle paramDef,
                                            const API_LibPartDetails* details);
// Ends the part being made: it joins the library, its file is written, and the record gets its index,
// its own identifier (a new one), its parent identifier, its names and its record word. A record with a
// location keeps it; one without gets a new location, which the caller deletes. kErrGeneral when no
// part is being made or its file cannot be written; kErrBadParameter for a null record.
GSErrCode ACAPI_LibPart_Save(API_LibPart* part);
// Replaces (or adds) a section of an existing part as ACAPI_LibPart_AddSection adds one, gives the part
// a new revision identifier and writes its file. kErrGeneral for a part of a read-only library.
GSErrCode ACAPI_LibPart_UpdateSection(int32_t index, const API_LibPartSection* section, GSHandle handle,
                                      const GS::UniString* text);
