/*
 * Holds one host IO::Folder per object and answers questions about the folder by asking it. The
 * constructors and Open build that folder and copy its status into status_; without one, queries
 * fall back to false, an empty location or the default DateTime. Copies and assignments share
 * nothing: they read the other object's location and open a folder of their own. HasFile hands a
 * pattern to a small walker class and lets FileWalker drive it. New sub-folders and files are
 * built through the same constructors and handed to the caller only once they exist.
 */
#include "framework/foundation/Directory.h"

#include "framework/foundation/DataFile.h"
#include "framework/foundation/FileWalker.h"
#include "host/gs/Time.h"
#include "host/io/Errors.h"
#include "host/io/FileSystem.h"

namespace morvaine {
namespace {

// Walks a folder tree for a file whose name matches a pattern, stopping at the first.
class FileNameFinder : public FileWalker {
public:
    // The criteria go into members first because the walk reports back through OnFile, which
    // receives only the file. Walk's own result is not used: an enumeration that fails before a
    // match gives false, like a folder with no match.
    bool Find(const Directory& folder, const NamePattern& pattern, bool matchFiles, bool searchOptions,
              bool recursive)
    {
        pattern_ = pattern;
        matchFiles_ = matchFiles;
        searchOptions_ = searchOptions;
        found_ = false;
        Walk(*this, folder, recursive, false);
        return found_;
    }

    void OnFile(DataFile& file) override
    {
        if (matchFiles_ && pattern_.Matches(file.GetName())) {
            // The match is recorded before Stop, which only raises the walker's flag; the host's
            // enumeration ends once this callback has returned and the adapter sees that flag.
            found_ = true;
            Stop();
        }
    }

private:
    NamePattern pattern_;
    bool matchFiles_ = false;
    bool searchOptions_ = false;
    bool found_ = false;
};

IO::Folder::OnNotFound FolderCreation(bool create)
{
    return create ? IO::Folder::OnNotFound::Create : IO::Folder::OnNotFound::Fail;
}

}  // namespace

Directory::Directory() = default;

Directory::Directory(const IO::Location& location, bool create)
    : folder_(std::make_unique<IO::Folder>(location, FolderCreation(create)))
{
    status_ = folder_->GetStatus();
}

Directory::Directory(const String& path, bool create) : Directory(IO::Location(path.ToUniString()), create) {}

Directory::Directory(const Directory& parent, const String& name, bool create)
{
    // A parent that holds no folder gives the host nothing to resolve the name against, so this
    // object stays without a folder too and Exists gives false.
    if (parent.folder_ == nullptr) {
        status_ = IO::kErrBadLocation;
        return;
    }
    folder_ = std::make_unique<IO::Folder>(*parent.folder_, name.ToName(), FolderCreation(create));
    status_ = folder_->GetStatus();
}

Directory::Directory(const IO::Folder& folder)
{
    // Only the location is taken from the host folder, so this object owns a separate IO::Folder
    // and does not depend on how long the argument lives.
    IO::Location location;
    folder.GetLocation(&location);
    Open(location);
}

// File(other) copies the status. It stays when the other holds no folder; otherwise Open replaces
// it with the status of the newly opened one.
Directory::Directory(const Directory& other) : File(other)
{
    if (other.folder_ != nullptr)
        Open(other.GetLocation());
}

Directory& Directory::operator=(const Directory& other)
{
    // Without this test, assigning an object to itself would destroy the folder whose location is
    // read just below.
    if (this == &other)
        return *this;
    Close();
    folder_.reset();
    if (other.folder_ != nullptr)
        Open(other.GetLocation());
    return *this;
}

Directory::~Directory() = default;

void Directory::Open(const IO::Location& location)
{
    folder_ = std::make_unique<IO::Folder>(location);
    status_ = folder_->GetStatus();
}

Directory* Directory::Clone() const { return new Directory(*this); }

bool Directory::Exists() const
{
    if (folder_ == nullptr)
        return false;
    status_ = folder_->GetStatus();
    return status_ == 0;
}

IO::Location Directory::GetLocation() const
{
    IO::Location location;
    if (folder_ != nullptr)
        folder_->GetLocation(&location);
    return location;
}

DateTime Directory::GetModificationTime() const
{
    GSTime time = 0;
    GSTimeRecord record{};
    // The order matters: the host call fills the time that TIGetTimeRecord then converts, and the
    // tests stop at the first step that fails.
    if (folder_ == nullptr || folder_->GetModificationTime(&time) != 0 ||
        TIGetTimeRecord(time, &record, kTILocalTime) != 0)
        return DateTime(false);
    return DateTime(record);
}

void Directory::SetLocation(const IO::Location& location)
{
    Close();
    folder_.reset();
    Open(location);
}

bool Directory::HasFile(const NamePattern& pattern, bool matchFiles, bool searchOptions, bool recursive)
{
    FileNameFinder finder;
    return finder.Find(*this, pattern, matchFiles, searchOptions, recursive);
}

bool Directory::Delete()
{
    // The host deletes by location, so folder_ is still held afterwards and IsOpen keeps giving
    // true.
    status_ = IO::fileSystem.Delete(GetLocation(), IO::FileSystem::kDeleteForGood, IO::FileSystem::kFailOnAccessDenied);
    return status_ == 0;
}

const IO::Folder* Directory::GetFolder() const { return folder_.get(); }

bool Directory::IsOpen() const { return folder_ != nullptr; }

bool Directory::Close() { return true; }

Directory* Directory::MakeSubdirectory(const String& name, GSErrCode* status) const
{
    // The unique_ptr frees the new object on the null return; release passes it to the caller, who
    // must delete it.
    auto folder = std::make_unique<Directory>(*this, name, true);
    if (status != nullptr)
        *status = 0;
    if (!folder->Exists())
        return nullptr;
    return folder.release();
}

DataFile* Directory::NewDataFile(const String& name, int32_t mode, GSErrCode* status, const String& extension,
                                 uint32_t creator, uint32_t type) const
{
    const uint32_t lastKept = name.FindLastNotOf(".");
    // Tested before lastKept serves as an index. For "report.." the last kept index is 5, so 5 + 1
    // = 6 characters remain.
    if (lastKept == kNone) {
        if (status != nullptr)
            *status = IO::kErrBadName;
        return nullptr;
    }
    String fileName = name.GetSubString(0, lastKept + 1) + "." + extension;
    auto file = std::make_unique<DataFile>(*this, fileName, mode, true, creator, type);
    // Written before the existence test, so the caller gets the host's result even when null comes
    // back.
    if (status != nullptr)
        *status = file->GetStatus();
    if (!file->Exists())
        return nullptr;
    file->Close();
    return file.release();
}

}  // namespace morvaine
