// The file services of Windows that the host's file layer does not offer: replacing a file by another in
// one step.
#pragma once

#include <cstdint>

// MoveFileExA's flags.
constexpr uint32_t MOVEFILE_REPLACE_EXISTING = 0x1;  // a file already at the new path is replaced

// Moves the file at `existing` to `newPath` (paths in the system code page). With
// MOVEFILE_REPLACE_EXISTING a file already at the new path is replaced in the same step, so that the
// new path names either the old file or the moved one, never neither; without it, or when a folder is
// at the new path, the call fails. Non-zero on success.
int32_t MoveFileExA(const char* existing, const char* newPath, uint32_t flags);
