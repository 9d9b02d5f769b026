// The stand-in's one monitor: 1920 by 1080 pixels at the origin.

#include "host/dg/Monitor.h"

DG::Rect DGGetMonitorRectFromRect(const DG::Rect&)
{
    // One monitor: whatever the rectangle, it is the one that holds it or lies nearest.
    return DG::Rect{0, 0, 1920, 1080};
}
