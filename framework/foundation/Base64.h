// Base64 (the standard alphabet A-Z a-z 0-9 + /, padded with "="), from stream to stream, so that the
// source and the target may be a String, a memory block, a pointer block or a file.
#pragma once

#include "framework/foundation/Forward.h"

#include <cstdint>

namespace morvaine {

// Encodes the bytes of in, at most limit of them (0: no limit), into out, with a line feed after every
// 76 characters (57 bytes). True when neither stream has failed (the end of data is no failure).
bool Base64Encode(DataBufferIn& in, DataBufferOut& out, int32_t limit = 0);

// Decodes the text of in into out, skipping CR and LF; a missing "=" at the end counts as given, so a
// truncated last group gives as many bytes as its characters hold. A negative limit decodes nothing; 0
// and positive limits place no limit. False at once for a character outside the alphabet (what was
// decoded before it stays written), and when either stream has failed.
bool Base64Decode(DataBufferIn& in, DataBufferOut& out, int32_t limit = 0);

}  // namespace morvaine
