// What the preset layer gives the layers below it: the add-on's services of the project's preset database
// (whether it still waits for the library's starter presets, and letting it join a collection read from a
// preset file), the factory of the library configuration's preset list, and the framework's stop step
// that deletes the registry of preset record types. The product installs it after the library layer's,
// before it starts the framework.
#pragma once

namespace morvaine {

void InstallPresetsLayer();

}  // namespace morvaine
