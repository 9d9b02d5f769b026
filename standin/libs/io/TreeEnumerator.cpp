/*
 * Walks a folder tree depth first and tells the hooks what it finds. Do clears the state of an
 * earlier run and starts Walk, which lists one folder, reports its entries in sorted order and
 * calls itself for the folders that FolderFound agrees to enter. The hooks and the recursion share
 * stopped_ and firstError_.
 */
#include "host/io/TreeEnumerator.h"

#include "standin/libs/io/HostPath.h"
#include "host/io/Errors.h"

#include <algorithm>
#include <string>
#include <sys/stat.h>
#include <system_error>
#include <vector>

namespace IO {

GSErrCode TreeEnumerator::Do(const Folder& folder)
{
    stopped_ = false;
    firstError_ = 0;
    if (folder.GetStatus() != 0)
        return folder.GetStatus();
    // A top folder that cannot be listed ends the run at once; errors further down are only
    // remembered, and the first is returned at the end.
    if (GSErrCode error = Walk(folder); error != 0)
        return error;
    return firstError_;
}

GSErrCode TreeEnumerator::Walk(const Folder& folder)
{
    Location location;
    folder.GetLocation(&location);
    std::filesystem::path path = standin::ToHostPath(location);
    std::vector<std::string> names;
    std::error_code error;
    // The names are all read before a hook runs, so a hook that adds or removes files does not
    // disturb the iteration.
    for (std::filesystem::directory_iterator it(path, error), end; !error && it != end; it.increment(error))
        names.push_back(it->path().filename().string());
    if (error)
        return standin::ErrorFromErrno(error.value());
    // The system lists entries in no fixed order; sorting by bytes makes runs repeatable.
    std::sort(names.begin(), names.end());

    FolderEntered(folder);
    for (const std::string& entry : names) {
        if (stopped_)
            return 0;
        Name name(standin::FromUtf8(entry));
        struct stat info {};
        // Links are not followed, so a link to a folder counts as kOtherEntry and cannot lead the
        // walk round in a circle.
        if (lstat((path / entry).c_str(), &info) != 0)
            continue;  // gone since the folder was read
        uint16_t flags = S_ISDIR(info.st_mode) ? kFolderEntry : S_ISREG(info.st_mode) ? 0 : kOtherEntry;
        bool accepted = AcceptEntry(name, flags);
        // The flag is read again after a hook, as it may change during the call.
        if (stopped_)
            return 0;
        if (!accepted)
            continue;
        if (flags == 0) {
            FileFound(folder, name);
        } else if (flags == kOtherEntry) {
            OtherFound(folder, name);
        } else if (FolderFound(folder, name) && !stopped_) {
            Folder inner(folder, name);
            GSErrCode innerError = inner.GetStatus() != 0 ? inner.GetStatus() : Walk(inner);
            if (innerError != 0 && firstError_ == 0)
                firstError_ = innerError;
        }
    }
    // After a stop, the folders still open get no FolderLeft, so it does not pair with every
    // FolderEntered.
    if (!stopped_)
        FolderLeft(folder);
    return 0;
}

bool TreeEnumerator::AcceptEntry(const Name&, uint16_t) { return true; }

void TreeEnumerator::FileFound(const Folder&, const Name&) {}

// With this default the walk stays in the top folder; a derived class has to return true to
// descend.
bool TreeEnumerator::FolderFound(const Folder&, const Name&) { return false; }

bool TreeEnumerator::OtherFound(const Folder&, const Name&) { return false; }

void TreeEnumerator::FolderEntered(const Folder&) {}

void TreeEnumerator::FolderLeft(const Folder&) {}

}  // namespace IO
