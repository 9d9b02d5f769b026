#include "host/dg/Monitor.h"

DG::Rect DGGetMonitorRectFromRect(const DG::Rect&)
{
    // One monitor: whatever the rectangle, it is the one that holds it or lies nearest.
    return DG::Rect{0, 0, 1920, 1080};
}
