// What the library layer gives the layers below it: the project's Library, the runtime's services of it (the
// embedded folder, registering a file, opening a part's file) and the framework's start and stop steps
// of the library-part source registries, the parameter kind of every library-part parameter type
// (Parameter::CreateFromLibraryParameter), and the creator of zone categories for the attribute
// registry. The product installs it before it starts the framework.
#pragma once

namespace morvaine {

void InstallLibraryLayer();

}  // namespace morvaine
