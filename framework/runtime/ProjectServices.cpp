#include "framework/runtime/ProjectServices.h"

namespace morvaine {

ProjectServices::~ProjectServices() = default;

}  // namespace morvaine
