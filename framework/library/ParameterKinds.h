// The parameter kind of each type of library-part parameter: what Parameter::CreateFromLibraryParameter
// makes once the library layer has installed this factory.
#pragma once

#include "framework/runtime/Parameter.h"

#include <memory>

namespace morvaine {

// The parameter of the record's type (1 to 15), holding the record's name, shape and values; null for
// any other type.
std::unique_ptr<Parameter> CreateParameterOfType(const API_AddParType& record);

}  // namespace morvaine
