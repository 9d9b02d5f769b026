/*
 * Keeps the list's destructor and its polymorphic copy out of line.
 */
#include "framework/project/AttrRefList.h"

namespace morvaine {

AttrRefList::~AttrRefList() = default;

AttrRefList* AttrRefList::Clone() const { return new AttrRefList(*this); }

}  // namespace morvaine
