// One item of a string list, as the host's resources hold it: the short way for the places that need
// a text at once (an alert, a progress window's title, a dialog's own file type).
#pragma once

#include "framework/runtime/HostEnvironment.h"
#include "framework/foundation/String.h"

#include <cstdint>

namespace morvaine {

inline String ResourceText(int16_t list, int16_t item)
{
    String text;
    HostEnvironment::Get().GetResourceString(text, list, item);
    return text;
}

// One item of the framework's own string list.
inline String FrameworkText(int16_t item) { return ResourceText(HostEnvironment::kFrameworkStrings, item); }

}  // namespace morvaine
