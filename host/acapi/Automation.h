// Automation requests: opening and saving the project as the user would.
#pragma once

#include "host/acapi/FourCC.h"

#include <cstddef>
#include <cstdint>

namespace IO {
class Location;
}

namespace acapi {

// File types of the project files the host opens.
constexpr int32_t kProjectFileType = 1;

struct FileOpenParameters {
    int32_t fileType;  // kProjectFileType
    bool useStoredLibrary;  // load the library the project file carries
    uint8_t reserved[3];
    IO::Location* file;  // the caller's; the host does not keep it
    uint8_t reserved2[16];
};
static_assert(sizeof(FileOpenParameters) == 32);
static_assert(offsetof(FileOpenParameters, file) == 8);

// 'OPEN': ACAPI_Automate(kOpenProject, FileOpenParameters* parameters). Opens the project file in place
// of the open project, which is closed first; the project notifications of both come before the
// request answers. kErrBadParameter for a null record or location, kErrGeneral for a file that does
// not exist or holds no project (the open project stays then).
constexpr uint32_t kOpenProject = FourCC("OPEN");
// 'SAVE': ACAPI_Automate(kSaveProject). Saves the open project to its file, with its notifications;
// kErrGeneral when no project is open, the project has never been saved (it has no file yet) or the
// file cannot be written.
constexpr uint32_t kSaveProject = FourCC("SAVE");

}  // namespace acapi
