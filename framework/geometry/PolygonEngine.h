// The pieces that the polygon algorithms of this layer (intersection, position, splitting) share with
// one another and with the edges they meet. Only the geometry layer's own sources include this header;
// nothing here is part of the layer's interface.
#pragma once

#include "framework/geometry/Forward.h"
#include "framework/geometry/InterPointList.h"

namespace morvaine::polygon_engine {

// Toggles the list's swap flag for as long as it lives, so that an object that intersects by calling
// the other object's operation gets its codes on its own side, and an exception cannot leave the list
// swapped.
class SwapToggle {
public:
    explicit SwapToggle(List<InterPoint>& points) : points_(points) { points_.ToggleSwap(); }
    SwapToggle(const SwapToggle&) = delete;
    SwapToggle& operator=(const SwapToggle&) = delete;
    ~SwapToggle() { points_.ToggleSwap(); }

private:
    List<InterPoint>& points_;
};

// Gives the polygons vertices at the points of an intersection list that they (first on side 0, second,
// when there is one, on side 1) delivered, each side's value 1 naming the end vertex of the edge by its
// index. A pair of points where a vertex pokes through an edge by less than the geometry tolerance is a
// touch and goes. The indices are replaced by the vertices' ids, points at one place on the same
// contours are merged (the one nearest the list's end stays), and each contour takes the vertices at
// its points in list order, all in one pass (InsertVerticesAtPoints); a side whose point made or met a
// vertex then names that vertex's id. The polygons' vertex ids must be unique.
void InsertVerticesAtPoints(List<InterPoint>& points, MorPolygon& first, MorPolygon* second, double tolerance);

}  // namespace morvaine::polygon_engine
