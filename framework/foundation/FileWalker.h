// A walk through a folder tree: the host's tree enumerator calls back for every entry, and the walker
// decides what to accept, what to do with each file and folder, and whether to stop.
#pragma once

#include "framework/foundation/Forward.h"
#include "framework/foundation/String.h"

#include <cstdint>

namespace morvaine {

class FileWalker {
public:
    virtual ~FileWalker() = default;

    // Asked first about every entry, with the host's flag (IO::TreeEnumerator: 1 folder, 2 neither a
    // file nor a folder); false leaves it out. By default every entry is accepted.
    virtual bool AcceptItem(const String& name, uint16_t flag);
    // An entry that is neither a file nor a folder (a link, never followed). By default false.
    virtual bool AcceptOther(const String& name, const Directory& parent);
    // A file, open mode 3, not created. By default nothing.
    virtual void OnFile(DataFile& file);
    // A folder, not created; true lets a recursive walk descend into it (the default).
    virtual bool OnFolder(Directory& folder);
    virtual void OnFolderEnter(Directory& folder);
    virtual void OnFolderLeave(Directory& folder);
    // Ends the walk after the callback that is running.
    virtual void Stop();
    virtual bool IsStopped() const;

    // Clears the stop flag and walks the folder, descending into sub-folders only when recursive; with
    // restrictLinks the host is first told to treat links as plain entries. True when the host's
    // enumeration reports success (a stop included).
    static bool Walk(FileWalker& walker, const Directory& folder, bool recursive, bool restrictLinks);

private:
    bool stopped_ = false;
};

}  // namespace morvaine
