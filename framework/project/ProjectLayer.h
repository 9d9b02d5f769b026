// What the project layer gives the layers below it: the host environment's Project (in place of the
// package-only project the runtime makes by itself), the foundation's test whether a project is open,
// the element of an element notification, the geometry's bounds of the 3D window's model, and the
// framework's start and stop steps of the attribute and element creator registries.
// The product installs it before the library layer's, before it starts the framework.
#pragma once

namespace morvaine {

void InstallProjectLayer();

}  // namespace morvaine
