/*
 * Ties a location to a directory on disk at construction and keeps the outcome in status_, since a
 * constructor has no return value. Both constructors end in FindFolder, which turns the location
 * into a host path and checks or creates the directory. GetModificationTime asks the disk again,
 * because the directory may have gone or been replaced since.
 */
#include "host/io/Folder.h"

#include "standin/libs/gs/TimeBase.h"
#include "standin/libs/io/HostPath.h"
#include "host/io/Errors.h"

#include <cerrno>
#include <sys/stat.h>
#include <system_error>

namespace IO {
namespace {

GSErrCode FindFolder(const Location& location, Folder::OnNotFound notFound)
{
    if (location.IsEmpty())
        return kErrBadLocation;
    std::filesystem::path path = standin::ToHostPath(location);
    struct stat info {};
    if (stat(path.c_str(), &info) == 0)
        return S_ISDIR(info.st_mode) ? 0 : kErrNotAFolder;
    // Only a missing path may be created; a failure such as denied access is reported even when
    // creation was asked for.
    if (errno != ENOENT || notFound == Folder::OnNotFound::Fail)
        return standin::ErrorFromErrno(errno);
    std::error_code error;
    std::filesystem::create_directories(path, error);
    if (!error)
        return 0;
    // Both errors mean that something other than a folder stands on the path, so file_exists
    // becomes kErrNotAFolder here, where ErrorFromErrno would give kErrExists.
    return error == std::errc::not_a_directory || error == std::errc::file_exists ? kErrNotAFolder
                                                                                   : standin::ErrorFromErrno(error.value());
}

}  // namespace

Folder::Folder(const Location& location, OnNotFound notFound) : location_(location)
{
    status_ = FindFolder(location_, notFound);
}

Folder::Folder(const Folder& parent, const Name& name, OnNotFound notFound)
{
    status_ = parent.GetStatus();
    // A failed parent passes its own error on, and location_ stays as default-constructed.
    if (status_ != 0)
        return;
    location_ = parent.location_;
    status_ = location_.AppendToLocal(name);
    if (status_ == 0)
        status_ = FindFolder(location_, notFound);
}

GSErrCode Folder::GetLocation(Location* location) const
{
    if (location == nullptr)
        return kErrBadParameter;
    *location = location_;
    return 0;
}

GSErrCode Folder::GetModificationTime(GSTime* time) const
{
    if (time == nullptr)
        return kErrBadParameter;
    if (location_.IsEmpty())
        return kErrBadLocation;
    struct stat info {};
    if (stat(standin::ToHostPath(location_).c_str(), &info) != 0)
        return standin::ErrorFromErrno(errno);
    if (!S_ISDIR(info.st_mode))
        return kErrNotAFolder;
    *time = standin::ToFileTime(info.st_mtim);
    return 0;
}

}  // namespace IO
