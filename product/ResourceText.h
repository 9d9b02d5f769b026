// One item of the product's string lists, as the host's resources hold it: the short way for the places
// that show a text at once (an alert, a progress window's title, an undoable step's name).
#pragma once

#include "framework/runtime/ResourceText.h"

namespace zexlink {

using morvaine::ResourceText;

}  // namespace zexlink
