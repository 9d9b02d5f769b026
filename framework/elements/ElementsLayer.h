// What the elements layer gives the layers below it: a start step of the framework that registers the
// creators of every element kind, the built-in markers and objects first, so that any start of the
// framework (the module's, a test's) wraps the host's elements in their kinds. The product installs it
// after the element layer's, before it starts the framework.
#pragma once

namespace morvaine {

void InstallElementsLayer();

}  // namespace morvaine
