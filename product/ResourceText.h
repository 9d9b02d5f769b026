// One item of the product's string lists, as the host's resources hold it: the short way for the places
// that show a text at once (an alert, a progress window's title, an undoable step's name).
#pragma once

#include <cstdint>

#include "framework/runtime/HostEnvironment.h"
#include "framework/foundation/String.h"

namespace zexlink {

inline morvaine::String ResourceText(int16_t list, int16_t item)
{
    morvaine::String text;
    morvaine::HostEnvironment::Get().GetResourceString(text, list, item);
    return text;
}

}  // namespace zexlink
