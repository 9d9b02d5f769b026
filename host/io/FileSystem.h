// InputOutput's file system: the calls about files and folders that need no file object.
#pragma once

#include "host/gs/Types.h"
#include "host/io/Location.h"
#include "host/io/Name.h"

namespace IO {

class FileSystem {
public:
    // How Delete treats the data: move it to the recycle bin (0) or delete it for good (1).
    static constexpr int32_t kToRecycleBin = 0;
    static constexpr int32_t kDeleteForGood = 1;
    // As IO::File: ask the user (1) or fail at once (2) when the system refuses.
    static constexpr int32_t kAskOnAccessDenied = 1;
    static constexpr int32_t kFailOnAccessDenied = 2;

    // Gives the file or folder at the location a new name in the same folder. A file replaces a file
    // that has the new name, in one step: the new name names either the old file or the renamed one,
    // never neither. kErrBadName for a name that is not valid, kErrNotFound when nothing is at the
    // location, kErrExists when a folder is renamed to a name that something has, or a file to the
    // name of a folder (a folder is never replaced). The same name succeeds untouched.
    GSErrCode Rename(const Location& location, const Name& newName, int32_t accessDenied = kFailOnAccessDenied);

    // Deletes the file, or the folder, at the location. A folder is deleted only when it is empty
    // (kErrFolderNotEmpty otherwise): its contents are never deleted with it. A link is deleted
    // itself, never what it points to.
    GSErrCode Delete(const Location& location, int32_t dataSafety = kDeleteForGood,
                     int32_t accessDenied = kFailOnAccessDenied);

    // The host's special folder n (n >= 0): "C:\Program Files\Host\Special n", made when missing.
    // kErrBadParameter for a negative id or a null location.
    GSErrCode GetSpecialLocation(int32_t id, Location* location);
};

// The one file system of the host.
extern FileSystem fileSystem;

// Asks the tree enumeration of this process to treat links as plain entries.
void RestrictVuveExtensions();

}  // namespace IO
