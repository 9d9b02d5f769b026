// InputOutput's file system on the stand-in's virtual drives. Delete always deletes for good (there is no
// recycle bin), and a refusal of the system always fails the call at once. The tree enumeration never
// follows a link in any case, so the request to treat links as plain entries only records that it was
// asked.

#include "host/io/FileSystem.h"

#include "standin/libs/FileWrites.h"
#include "standin/libs/io/HostPath.h"
#include "host/io/Errors.h"

#include <cerrno>
#include <cstdio>
#include <string>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace IO {

FileSystem fileSystem;

GSErrCode FileSystem::Rename(const Location& location, const Name& newName, int32_t)
{
    Name oldName;
    if (location.IsEmpty() || location.GetLastLocalName(&oldName) != 0)
        return kErrBadLocation;
    if (!newName.IsValid())
        return kErrBadName;
    std::filesystem::path source = standin::ToHostPath(location);
    struct stat info {};
    if (lstat(source.c_str(), &info) != 0)
        return standin::ErrorFromErrno(errno);
    if (newName == oldName)
        return 0;
    Location target = location;
    target.DeleteLastLocalName();
    target.AppendToLocal(newName);
    std::filesystem::path destination = standin::ToHostPath(target);
    // A file takes the place of a file of the new name in one step (rename(2) replaces its target), so
    // that a file written whole beside its target can replace it; a folder is never replaced, nor is
    // anything replaced by one.
    const bool sourceIsFolder = S_ISDIR(info.st_mode);
    if (lstat(destination.c_str(), &info) == 0 && (sourceIsFolder || S_ISDIR(info.st_mode)))
        return kErrExists;
    if (std::rename(source.c_str(), destination.c_str()) != 0)
        return standin::ErrorFromErrno(errno);
    standin::FileWrite renamed;
    renamed.kind = standin::FileWrite::Kind::Renamed;
    renamed.path = standin::ToWindowsPath(location);
    renamed.newPath = standin::ToWindowsPath(target);
    renamed.folder = sourceIsFolder;
    standin::TellFileWrite(renamed);
    return 0;
}

GSErrCode FileSystem::Delete(const Location& location, int32_t, int32_t)
{
    Name name;
    if (location.IsEmpty() || location.GetLastLocalName(&name) != 0)
        return kErrBadLocation;  // a drive's root is never deleted
    std::filesystem::path path = standin::ToHostPath(location);
    struct stat info {};
    if (lstat(path.c_str(), &info) != 0)
        return standin::ErrorFromErrno(errno);
    int result = S_ISDIR(info.st_mode) ? rmdir(path.c_str()) : unlink(path.c_str());
    if (result != 0)
        return errno == EEXIST ? kErrFolderNotEmpty : standin::ErrorFromErrno(errno);
    return 0;
}

GSErrCode FileSystem::GetSpecialLocation(int32_t id, Location* location)
{
    if (id < 0 || location == nullptr)
        return kErrBadParameter;
    Location special(("C:\\Program Files\\Host\\Special " + std::to_string(id)).c_str());
    std::error_code error;
    std::filesystem::create_directories(standin::ToHostPath(special), error);
    if (error)
        return standin::ErrorFromErrno(error.value());
    *location = special;
    return 0;
}

namespace {
bool gVuveExtensionsRestricted = false;
}  // namespace

void RestrictVuveExtensions() { gVuveExtensionsRestricted = true; }

}  // namespace IO
