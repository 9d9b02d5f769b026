// InputOutput's tree enumerator: walks a folder and, where it is told to, the folders inside it,
// calling back for every entry. The walk never follows a link.
#pragma once

#include "host/gs/Types.h"
#include "host/io/Folder.h"
#include "host/io/Name.h"

#include <cstdint>

namespace IO {

class TreeEnumerator {
public:
    // Flags handed to AcceptEntry.
    static constexpr uint16_t kFolderEntry = 1;  // the entry is a folder
    static constexpr uint16_t kOtherEntry = 2;  // neither a file nor a folder: a link, a device ...

    virtual ~TreeEnumerator() = default;

    // Walks the folder: FolderEntered (folder), then for each entry in name order AcceptEntry and,
    // when accepted, FileFound, FolderFound (descending into the folder when it answers true) or
    // OtherFound, then FolderLeft (folder). A sub-folder is walked the same way. Answers 0 when the
    // walk ran to its end or was stopped, the folder's status when it cannot be walked, or the first
    // error met reading a folder on the way (the walk goes on without that folder).
    GSErrCode Do(const Folder& folder);

    // Ends the walk after the callback that is running; no further callback is made.
    void Stop() { stopped_ = true; }

protected:
    // Asked first about each entry; false leaves the entry out. By default every entry is accepted.
    virtual bool AcceptEntry(const Name& name, uint16_t flags);
    virtual void FileFound(const Folder& parent, const Name& name);
    // True descends into the folder; by default the walk does not descend.
    virtual bool FolderFound(const Folder& parent, const Name& name);
    // Any other entry (a link is never followed). The answer is taken as whether the caller accepted
    // the entry; nothing more follows from it.
    virtual bool OtherFound(const Folder& parent, const Name& name);
    virtual void FolderEntered(const Folder& folder);
    virtual void FolderLeft(const Folder& folder);

private:
    GSErrCode Walk(const Folder& folder);

    bool stopped_ = false;
    GSErrCode firstError_ = 0;
};

}  // namespace IO
