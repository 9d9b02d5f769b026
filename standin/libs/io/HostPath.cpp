/*
 * Translates between the host's view of files and the system's: locations become paths below the
 * root folder, UTF-16 text becomes UTF-8 and back, and errno values become host codes. The
 * location conversions start from Location::ToPath, so they rely on the normalized text it builds.
 */
#include "standin/libs/io/HostPath.h"

#include "standin/libs/RootFolder.h"
#include "host/io/Errors.h"

#include <cerrno>
#include <system_error>

namespace standin {

std::string ToUtf8(const GS::UniString& text) { return text.ToCStr(0, GS::UniString::kToEnd, GS::kCharCodeUTF8); }

GS::UniString FromUtf8(const std::string& text) { return GS::UniString(text.c_str(), GS::kCharCodeUTF8); }

std::string ToWindowsPath(const IO::Location& location)
{
    GS::UniString text;
    return location.ToPath(&text) == 0 ? ToUtf8(text) : std::string();
}

std::filesystem::path ToHostPath(const IO::Location& location)
{
    GS::UniString text;
    if (location.ToPath(&text) != 0)
        return {};
    const std::u16string& path = text.GetText();
    std::string drive = "drive_";
    // Location stores the drive in upper case, which this arithmetic needs: 'C' - 'A' + 'a' is
    // 'c', giving "drive_c".
    drive += static_cast<char>(path[0] - u'A' + 'a');
    std::filesystem::path result = GetRootFolder().GetPath() / drive;
    std::error_code ignored;
    // A failure is not reported here; the caller meets it when using the path.
    std::filesystem::create_directories(result, ignored);
    // The location keeps only valid names, joined by single backslashes after "X:\".
    size_t start = 3;
    // In "C:\ab\c" the first name spans 3 to 5 and the second 6 to 7. For "C:\" the size is
    // already 3, so the drive's folder itself is the result.
    while (start < path.size()) {
        size_t end = path.find(u'\\', start);
        if (end == std::u16string::npos)
            end = path.size();
        result /= ToUtf8(GS::UniString(path.substr(start, end - start)));
        start = end + 1;
    }
    return result;
}

GSErrCode ErrorFromErrno(int error)
{
    switch (error) {
    case 0:
        return 0;
    case ENOENT:
        return IO::kErrNotFound;
    case EEXIST:
        return IO::kErrExists;
    case EACCES:
    case EPERM:
    case EROFS:
        return IO::kErrAccessDenied;
    case ENOTDIR:
        return IO::kErrNotAFolder;
    case EISDIR:
        return IO::kErrNotAFile;
    case ENOTEMPTY:
        return IO::kErrFolderNotEmpty;
    case EBADF:
        return IO::kErrNotOpen;
    case ENAMETOOLONG:
        return IO::kErrBadName;
    default:
        return IO::kErrSystem;
    }
}

}  // namespace standin
