/*
 * Clones a gable list by copy-constructing a new one.
 */
#include "framework/element/GableList.h"

namespace morvaine {

GableList::~GableList() = default;

GableList* GableList::Clone() const { return new GableList(*this); }

}  // namespace morvaine
