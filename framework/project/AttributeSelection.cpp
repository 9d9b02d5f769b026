/*
 * Gives the selection base its destructor and instantiates the layer selection.
 */
#include "framework/project/AttributeSelection.h"

#include "framework/project/Layer.h"

namespace morvaine {

BaseAttrSelection::~BaseAttrSelection() = default;

template class AttributeSelection<Layer>;

}  // namespace morvaine
