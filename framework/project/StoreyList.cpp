/*
 * Makes heap copies of the list through its copy constructor.
 */
#include "framework/project/StoreyList.h"

namespace morvaine {

StoreyList::~StoreyList() = default;

StoreyList* StoreyList::Clone() const { return new StoreyList(*this); }

}  // namespace morvaine
