// The library layer's classes, declared for headers that only name them.
#pragma once

namespace morvaine {

class ComponentSource;
class ComponentVuve;
class Library;
class MacroSource;
class PictureSource;

}  // namespace morvaine
