// Writes a file whole or not at all. The new contents go to a temporary file beside the target (the
// target's name followed by ".tmp"); Commit puts it in the target's place in one step, replacing the
// target, so that a write that fails half-way, or a program that ends in the middle of it, leaves the
// old file as it was. A replacement that is not committed deletes its temporary file.
#pragma once

#include "framework/foundation/DataFile.h"
#include "framework/foundation/Directory.h"
#include "framework/foundation/String.h"

#include <memory>

namespace morvaine {

class ReplacementFile {
public:
    // Makes the temporary file (emptied when one was left over) in the folder, open for reading and
    // writing at position 0.
    ReplacementFile(const Directory& folder, const String& name);
    ReplacementFile(const ReplacementFile&) = delete;
    ReplacementFile& operator=(const ReplacementFile&) = delete;
    // Deletes the temporary file unless it was committed.
    ~ReplacementFile();

    // The temporary file to write to; null when it could not be made.
    DataFile* GetFile() { return temporary_.get(); }
    // Closes the temporary file and renames it to the target's name, which replaces the target in one
    // step. False when there is no temporary file or it cannot take the target's place (a folder of
    // the target's name); the target is untouched then and the temporary file deleted with the object.
    bool Commit();
    // The path of the target file.
    const String& GetTargetPath() const { return targetPath_; }

private:
    std::unique_ptr<DataFile> temporary_;
    String targetName_;
    String targetPath_;
    bool committed_ = false;
};

}  // namespace morvaine
