// The elements layer's classes, declared for headers that only name them. The element kinds join it as
// they come.
#pragma once

namespace morvaine {

struct ElementKindRow;

}  // namespace morvaine
