// A folder of the host's file system, held as a host IO::Folder object (or none).
#pragma once

#include "framework/foundation/File.h"
#include "framework/foundation/Forward.h"
#include "framework/foundation/NamePattern.h"
#include "framework/foundation/String.h"
#include "host/gs/Types.h"
#include "host/io/Folder.h"
#include "host/io/Location.h"

#include <memory>

namespace morvaine {

class Directory : public File {
public:
    // No folder object.
    Directory();
    // The folder at the location, made (with the folders above it) when missing and create is set.
    Directory(const IO::Location& location, bool create);
    Directory(const String& path, bool create);
    // The folder of that name inside the parent.
    Directory(const Directory& parent, const String& name, bool create);
    // The host folder's location, never created.
    explicit Directory(const IO::Folder& folder);
    Directory(const Directory& other);
    Directory& operator=(const Directory& other);
    ~Directory() override;

    Directory* Clone() const override;
    // A folder object is held and its status (copied into this status) is 0.
    bool Exists() const override;
    bool IsFolder() const override { return true; }
    IO::Location GetLocation() const override;
    // The folder's host time in local time; the default DateTime when the host fails.
    DateTime GetModificationTime() const override;
    using File::SetLocation;
    // Closes and opens the folder at the location (never created).
    void SetLocation(const IO::Location& location) override;

    // Walks this folder (and, when recursive, the folders inside it) for a file whose name matches the
    // pattern; folders are never matched, and files only with matchFiles. The walk stops at the first
    // match. searchOptions is kept for the search and not consulted.
    virtual bool HasFile(const NamePattern& pattern, bool matchFiles, bool searchOptions, bool recursive);
    // Deletes the folder, which must be empty: its contents are never deleted with it.
    virtual bool Delete();
    // The host folder object, or null; it stays this Directory's.
    virtual const IO::Folder* GetFolder() const;
    // A folder object is held.
    virtual bool IsOpen() const;
    // Nothing to close for a folder; true.
    virtual bool Close();

    // A new heap Directory for the sub-folder of that name, made when missing, whose status holds the
    // host's result; null when it does not exist afterwards. *status (when given) is set to 0: the
    // result is the new Directory's, and a caller that must know why a folder could not be made asks
    // the host with a Directory of its own.
    Directory* MakeSubdirectory(const String& name, GSErrCode* status = nullptr) const;
    // A new file in this folder named the name without its trailing points, a point and the extension
    // ('report..' and 'xml' give 'report.xml'), made with the type and creator codes, closed and given
    // back; null when it does not exist afterwards. A name that is empty or only points gives null and
    // the status kErrBadName. *status (when given) receives the host's result.
    DataFile* NewDataFile(const String& name, int32_t mode, GSErrCode* status, const String& extension,
                          uint32_t creator = 0, uint32_t type = 0) const;

private:
    void Open(const IO::Location& location);

    std::unique_ptr<IO::Folder> folder_;
};

}  // namespace morvaine
