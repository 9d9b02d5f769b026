// What the runtime gives the layer below it: the package stores publish their packages' events through
// the add-on's publisher, and a preset file's collection stores its packages into the project.
// The product installs it, first of the layers, before it starts the framework.
#pragma once

namespace morvaine {

void InstallRuntimeLayer();

}  // namespace morvaine
