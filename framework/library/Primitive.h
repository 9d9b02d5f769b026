// A drawing primitive: one piece of an element's drawing (a hotspot, a line, an arc, a text, a polygon,
// a hatch) or an element's 3D model, kept with the attributes it is drawn with, that writes itself as
// GDL script text in 2D and in 3D.
//
// Primitive is a mix-in: every kind derives from a geometry class of the framework first (a
// PrimitivePolygon is a MorPolygon) and from Primitive second. Lists hold primitives through shared
// pointers to Primitive, so the destructor is virtual: a primitive is deleted whole through either base.
//
// Writing never changes a primitive. A script's state (the attributes written so far, its gradient
// fills) lives in the AttributeParameterMap passed along; without one no attribute statements are
// written and pens inside polygon statements are written as numbers.
#pragma once

#include "framework/library/Forward.h"
#include "framework/project/Forward.h"
#include "framework/runtime/AttributeIndex.h"
#include "framework/geometry/Forward.h"
#include "framework/foundation/Forward.h"

#include <cstdint>
#include <memory>

struct API_PrimHead;

namespace morvaine {

class Primitive {
public:
    // The pen slots of the attribute map: the primitive's own pen, the edges of bodies, and the two pens
    // of a fill (the lines of a hatch's pattern take the fill pen's slot).
    static constexpr int32_t kOwnPenSlot = 0;
    static constexpr int32_t kEdgePenSlot = 1;
    static constexpr int32_t kFillPenSlot = 2;
    static constexpr int32_t kBackgroundPenSlot = 3;

    // From the head of a host shape primitive: its pen and drawing order.
    Primitive(const API_PrimHead& head, AttributeIndex lineType, bool writes2D, bool writes3D);
    // The element's pen, line type and drawing order.
    Primitive(Element& element, bool writes2D, bool writes3D);
    Primitive(int16_t drawIndex, AttributeIndex pen, AttributeIndex lineType, bool writes2D, bool writes3D);
    Primitive(const Primitive& other) = default;
    Primitive& operator=(const Primitive& other) = default;
    virtual ~Primitive();

    // The box of the primitive, handed to the caller; null when it has none.
    virtual std::unique_ptr<Cube> GetBounds() const = 0;
    // Write the statements of the primitive, each at the indentation (that many tabs), every coordinate
    // moved by offset. map may be null. Answer whether the stream is still good afterwards (true when
    // there was nothing to write); a failed stream is not reported earlier.
    virtual bool Write2D(DataBufferOut& out, AttributeParameterMap* map, const MorPoint& offset,
                         uint16_t indent) const = 0;
    virtual bool Write3D(DataBufferOut& out, AttributeParameterMap* map, const MorPoint& offset,
                         uint16_t indent) const = 0;

    int16_t drawIndex = 0;
    AttributeIndex pen;
    AttributeIndex lineType;
    // A primitive writes nothing in 2D (3D) while its flag is off.
    bool writes2D = true;
    bool writes3D = false;
    // Set for what the host delivered among the lines of a hatch's pattern, or as a hatch's border.
    bool isHatchLine = false;
    bool isHatchBorder = false;

protected:
    // Whether the stream shows no failure.
    static bool IsGood(const DataBufferOut& out);
    // A pen statement ("pen n") of the slot, left out when the map has the pen already; nothing without
    // a map.
    static void WritePenStatement(AttributeIndex pen, DataBufferOut& out, AttributeParameterMap* map,
                                  uint16_t indent, int32_t penSlot);
    // The primitive's pen (of the slot) and line type statements, each left out when unchanged.
    void WritePenAndLineType(DataBufferOut& out, AttributeParameterMap* map, uint16_t indent,
                             int32_t penSlot = kOwnPenSlot) const;
};

}  // namespace morvaine
