// Where the host's locations lie on the real file system, and how the system's errors read as the
// host's. Private to the host libraries.
#pragma once

#include "host/gs/Types.h"
#include "host/gs/UniString.h"
#include "host/io/Location.h"

#include <filesystem>
#include <string>

namespace standin {

// "X:\a\b" is <root>/drive_x/a/b; the drive's folder is made when missing, so that every drive
// letter exists. An empty path for the empty location.
std::filesystem::path ToHostPath(const IO::Location& location);

// The host's code for an errno value.
GSErrCode ErrorFromErrno(int error);

// "X:\a\b" in UTF-8; empty for the empty location.
std::string ToWindowsPath(const IO::Location& location);

std::string ToUtf8(const GS::UniString& text);
GS::UniString FromUtf8(const std::string& text);

}  // namespace standin
