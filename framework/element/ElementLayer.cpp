#include "framework/element/ElementLayer.h"

namespace morvaine {

void InstallElementLayer() {}

}  // namespace morvaine
