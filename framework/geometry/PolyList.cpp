/*
 * Clones a polygon list through its defaulted copy constructor, inherited elements included.
 */
#include "framework/geometry/PolyList.h"

namespace morvaine {

PolyList* PolyList::Clone() const
{
    return new PolyList(*this);
}

}  // namespace morvaine
