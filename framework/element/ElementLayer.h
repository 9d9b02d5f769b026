// What the element layer gives the layers below it: the project empties the pools of IFC texts and
// values at every reset through the hook installed here, and elements read their shape primitives
// through it. The product installs the layer after the library layer's, before it starts the framework.
#pragma once

namespace morvaine {

void InstallElementLayer();

}  // namespace morvaine
