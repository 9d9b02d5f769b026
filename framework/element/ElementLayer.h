// What the element layer gives the layers below it. The element kinds of this layer need nothing of
// them yet; the hooks through which the project layer reaches the element layer are installed here as
// they come. The product installs it after the library layer's, before it starts the framework.
#pragma once

namespace morvaine {

void InstallElementLayer();

}  // namespace morvaine
