/*
 * Clones through the copy constructor, so List does the deep copying.
 */
#include "framework/geometry/TransformList.h"

namespace morvaine {

TransformList* TransformList::Clone() const
{
    return new TransformList(*this);
}

}  // namespace morvaine
