/*
 * Clones a polygon's holes by handing the work to the defaulted copy constructor.
 */
#include "framework/geometry/PolyVector.h"

namespace morvaine {

PolyVector* PolyVector::Clone() const
{
    return new PolyVector(*this);
}

}  // namespace morvaine
