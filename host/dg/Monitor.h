// DG's monitors.
#pragma once

#include "host/dg/Rect.h"

// The rectangle of the monitor that holds the largest part of the given rectangle (for an empty
// rectangle, the monitor that holds its top left corner; for one on no monitor, the nearest monitor).
DG::Rect DGGetMonitorRectFromRect(const DG::Rect& rect);
