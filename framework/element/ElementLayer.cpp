/*
 * Hands two of this layer's functions down as callbacks: one clears the IFC type maps, one reads
 * shape primitives.
 */
#include "framework/element/ElementLayer.h"

#include "framework/element/IFCTypeMaps.h"
#include "framework/element/ShapePrimitives.h"
#include "framework/project/Element.h"
#include "framework/project/Project.h"

namespace morvaine {

void InstallElementLayer()
{
    InstallIFCPoolsReset(&ClearIFCTypeMaps);
    InstallShapePrimitivesReader(&ReadShapePrimitives);
}

}  // namespace morvaine
