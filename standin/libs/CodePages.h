// Test controls of the stand-in's code pages.
#pragma once

#include "host/gs/Types.h"

namespace standin {

// Makes the given host code the system page (what codes 0 and 2 mean). The stand-in starts with
// Windows-1252 (code 11); tests switch to the double-byte Japanese page (code 32) to exercise multibyte
// stepping. Answers false for a code the stand-in does not know.
bool SetSystemCodePage(GSCharCode code);

}  // namespace standin
