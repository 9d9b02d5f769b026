// An element's 2D drawing as the host draws it on the floor plan, turned into drawing primitives: the
// host delivers the drawing as a stream of shape primitives through a callback, and every drawable one
// becomes a PrimitivePoint, PrimitiveLine, PrimitiveArc, PrimitiveText, PrimitivePolygon, PrimitiveHatch
// or PrimitiveDistortedHatch (written in 2D, not in 3D) at the end of the caller's list.
//
// The stream's state lives in globals for the length of one host call, since the host calls back a
// plain function: calls do not nest, and outside a call the callback asks the host to stop.
#pragma once

#include "framework/project/Element.h"
#include "host/gs/Types.h"

struct API_PrimHead;

namespace morvaine {

// Element::GetShapePrimitives, installed by the element layer. Makes the floor plan the host's current
// database and asks the host for the element's stream. Hatch pattern lines are left out unless
// includeHatchLines. True when the host delivered the stream whole; false when it failed or stopped, and
// when making a primitive threw (the primitives appended before stay in the list).
bool ReadShapePrimitives(Element& element, PrimitiveList& primitives, bool includeHatchLines);

// The host's callback for one primitive of the stream: answers 0, also when nothing was made of it, or
// acapi::kErrStopShapePrimitives, which stops the stream, outside ReadShapePrimitives and when making
// the primitive threw (the internal-error alert is shown then, as for every host callback).
GSErrCode ShapePrimsCallback(const API_PrimHead* primitive, const void* par1, const void* par2, const void* par3);

}  // namespace morvaine
