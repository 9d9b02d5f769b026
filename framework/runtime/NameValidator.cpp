/*
 * Defines the virtual destructor through which validators can be deleted by base pointer.
 */
#include "framework/runtime/NameValidator.h"

namespace morvaine {

NameValidator::~NameValidator() = default;

}  // namespace morvaine
