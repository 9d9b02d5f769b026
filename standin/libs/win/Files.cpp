// MoveFileExA over the virtual drives: rename(2) replaces its target in one step, as the flag asks.

#include "host/win/Files.h"

#include <sys/stat.h>

#include <cstdio>
#include <filesystem>

#include "host/gs/UniString.h"
#include "host/io/Location.h"
#include "standin/libs/WindowsFaults.h"
#include "standin/libs/io/HostPath.h"

namespace {

// The real file behind a Windows path on a virtual drive; empty for a text that names no location.
std::filesystem::path HostFile(const char* path)
{
    if (path == nullptr || *path == '\0')
        return {};
    IO::Location location{GS::UniString(path)};
    if (location.IsEmpty())
        return {};
    return standin::ToHostPath(location);
}

}  // namespace

int32_t MoveFileExA(const char* existing, const char* newPath, uint32_t flags)
{
    if (standin::TakeWindowsFault(standin::WindowsCall::MoveFileEx, nullptr))
        return 0;
    const std::filesystem::path source = HostFile(existing);
    const std::filesystem::path target = HostFile(newPath);
    struct stat info {};
    if (source.empty() || target.empty() || lstat(source.c_str(), &info) != 0 || S_ISDIR(info.st_mode))
        return 0;
    if (lstat(target.c_str(), &info) == 0 && ((flags & MOVEFILE_REPLACE_EXISTING) == 0 || S_ISDIR(info.st_mode)))
        return 0;
    return std::rename(source.c_str(), target.c_str()) == 0 ? 1 : 0;
}
