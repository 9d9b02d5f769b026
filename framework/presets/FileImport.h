// How the import of a file the user picked ended: read whole; not read (the file is not one of the
// kind, or cannot be read); or cancelled by the user in its progress window, which is no failure of the
// file's and is not told as one.
#pragma once

#include <cstdint>

namespace morvaine {

enum class FileImport : uint8_t { kImported, kUnreadable, kCancelled };

}  // namespace morvaine
