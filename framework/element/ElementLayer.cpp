#include "framework/element/ElementLayer.h"

#include "framework/element/IFCTypeMaps.h"
#include "framework/project/Project.h"

namespace morvaine {

void InstallElementLayer() { InstallIFCPoolsReset(&ClearIFCTypeMaps); }

}  // namespace morvaine
