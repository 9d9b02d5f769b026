// An element's 3D model as a drawing primitive: it writes the element's bodies as GDL body statements
// (the vertices, the edges with their pens, the polygons' normals, the polygons with their surfaces, and
// one body statement each) and nothing in 2D.
#pragma once

#include "framework/library/Primitive.h"
#include "framework/project/Forward.h"

#include <cstdint>
#include <memory>

namespace morvaine {

class PrimitiveBody : public Primitive {
public:
    // Pen 1, line type 1, drawing order 0.
    explicit PrimitiveBody(std::shared_ptr<Element3D> model, bool writes2D = false, bool writes3D = true);

    const std::shared_ptr<Element3D>& GetElement3D() const { return model_; }

    // The box of every body; null without bodies.
    std::unique_ptr<Cube> GetBounds() const override;
    // Nothing: a body has no 2D form.
    bool Write2D(DataBufferOut& out, AttributeParameterMap* map, const MorPoint& offset,
                 uint16_t indent) const override;
    // For each body in order: a "vert" per vertex, an "edge" per edge (each after its pen statement, with
    // a map), a "vect" per direction the polygons face (a polygon facing the other way takes the
    // negated number), a "pgon" per polygon (each after its surface statement, with a map) and "body".
    // Nothing without bodies.
    bool Write3D(DataBufferOut& out, AttributeParameterMap* map, const MorPoint& offset,
                 uint16_t indent) const override;

private:
    std::shared_ptr<Element3D> model_;
};

}  // namespace morvaine
