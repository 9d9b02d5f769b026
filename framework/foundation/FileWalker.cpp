/*
 * Runs a walker over a folder by translating the host's enumeration callbacks into calls on it.
 * Walk clears the stop flag, wraps the walker in a WalkAdapter and starts the enumeration. The
 * adapter turns host names and folders into String, Directory and DataFile objects, calls the
 * matching handler, then checks whether the walker asked to stop.
 */
#include "framework/foundation/FileWalker.h"

#include "framework/foundation/DataFile.h"
#include "framework/foundation/Directory.h"
#include "host/io/FileSystem.h"
#include "host/io/TreeEnumerator.h"

namespace morvaine {
namespace {

// Forwards the host's callbacks to the walker and stops the host as soon as the walker stops.
class WalkAdapter : public IO::TreeEnumerator {
public:
    WalkAdapter(FileWalker& walker, bool recursive) : walker_(walker), recursive_(recursive) {}

protected:
    bool AcceptEntry(const IO::Name& name, uint16_t flags) override
    {
        bool accepted = walker_.AcceptItem(String(name), flags);
        CheckStop();
        return accepted;
    }

    void FileFound(const IO::Folder& parent, const IO::Name& name) override
    {
        // The folder and file objects live only for this callback, so a walker that needs one
        // later must copy it rather than keep the reference.
        Directory folder(parent);
        DataFile file(folder, String(name), DataFile::kDefaultMode, false);
        walker_.OnFile(file);
        CheckStop();
    }

    bool FolderFound(const IO::Folder& parent, const IO::Name& name) override
    {
        Directory folder(Directory(parent), String(name), false);
        bool descend = walker_.OnFolder(folder);
        CheckStop();
        // OnFolder is called even when the walk is not recursive, so direct sub-folders are still
        // reported; descending takes both the walker's consent and recursive.
        return descend && recursive_;
    }

    bool OtherFound(const IO::Folder& parent, const IO::Name& name) override
    {
        bool accepted = walker_.AcceptOther(String(name), Directory(parent));
        CheckStop();
        return accepted;
    }

    void FolderEntered(const IO::Folder& folder) override
    {
        Directory directory(folder);
        walker_.OnFolderEnter(directory);
        CheckStop();
    }

    void FolderLeft(const IO::Folder& folder) override
    {
        Directory directory(folder);
        walker_.OnFolderLeave(directory);
        CheckStop();
    }

private:
    // Called after each handler, because a handler can only raise the walker's own flag; Stop here
    // is the enumerator's and ends the host's loop.
    void CheckStop()
    {
        if (walker_.IsStopped())
            Stop();
    }

    // Not owned; the walker must outlive the adapter, which holds because the adapter is local to
    // Walk.
    FileWalker& walker_;
    bool recursive_;
};

}  // namespace

bool FileWalker::AcceptItem(const String&, uint16_t) { return true; }

bool FileWalker::AcceptOther(const String&, const Directory&) { return false; }

void FileWalker::OnFile(DataFile&) {}

bool FileWalker::OnFolder(Directory&) { return true; }

void FileWalker::OnFolderEnter(Directory&) {}

void FileWalker::OnFolderLeave(Directory&) {}

void FileWalker::Stop() { stopped_ = true; }

bool FileWalker::IsStopped() const { return stopped_; }

bool FileWalker::Walk(FileWalker& walker, const Directory& folder, bool recursive, bool restrictLinks)
{
    // Lets a walker that was stopped earlier be used again; a flag left set would end the new walk
    // after its first callback.
    walker.stopped_ = false;
    if (restrictLinks)
        IO::RestrictVuveExtensions();
    const IO::Folder* hostFolder = folder.GetFolder();
    // A Directory without a folder object has nothing to enumerate, so no handler is called.
    if (hostFolder == nullptr)
        return false;
    WalkAdapter adapter(walker, recursive);
    return adapter.Do(*hostFolder) == 0;
}

}  // namespace morvaine
