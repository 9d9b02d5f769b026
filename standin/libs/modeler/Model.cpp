// The 3D model and its elements: values over the model's shared, unchanging record. A material, texture
// or element handed out shares the model's record rather than copying its part.

#include "host/modeler/Model.h"

#include "standin/libs/Modeler.h"
#include "host/modeler/Body.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

namespace ModelerAPI {

Element::Element() = default;

// Shares ownership of the record; a null pointer makes an element that reads as empty.
Element::Element(std::shared_ptr<const ElementData> data) : data_(std::move(data)) {}

Element::Element(const Element& other) = default;

Element& Element::operator=(const Element& other) = default;

Element::~Element() = default;

// Lets the getters work without a null test of their own: a missing record reads as a default
// ElementData, with no bodies.
const ElementData& Element::Data() const
{
    static const ElementData empty;
    return data_ != nullptr ? *data_ : empty;
}

GS::Guid Element::GetElemGuid() const { return Data().guid; }

int32_t Element::GetBodyNum() const { return static_cast<int32_t>(Data().bodies.size()); }

// Passing data_ to SharedEntry lets the body keep the record alive after this Element is gone. A
// null target is ignored, and any other is overwritten.
void Element::GetBody(int32_t index, Body* body) const
{
    if (body != nullptr)
        *body = Body(SharedEntry(data_, Data().bodies, index));
}

Model::Model() = default;

Model::Model(std::shared_ptr<const ModelData> data) : data_(std::move(data)) {}

// Copies refer to one record, so a Model is cheap to pass by value.
Model::Model(const Model& other) = default;

Model& Model::operator=(const Model& other) = default;

Model::~Model() = default;

// A default-constructed model reads as one with no elements, materials or textures.
const ModelData& Model::Data() const
{
    static const ModelData empty;
    return data_ != nullptr ? *data_ : empty;
}

int32_t Model::GetElementCount() const { return static_cast<int32_t>(Data().elements.size()); }

// The element's ownership is tied to the whole model record, so holding one element keeps all of
// that record in memory.
void Model::GetElement(int32_t index, Element* element) const
{
    if (element != nullptr)
        *element = Element(SharedEntry(data_, Data().elements, index));
}

// Read from the record, not worked out from the elements, unlike Body::GetBounds, which goes over
// its vertices.
Bounds Model::GetBounds() const { return Data().bounds; }

int32_t Model::GetMaterialCount() const { return static_cast<int32_t>(Data().materials.size()); }

// Works as GetElement does: the material shares the model's record, and a null target is ignored.
void Model::GetMaterial(int32_t index, Material* material) const
{
    if (material != nullptr)
        *material = Material(SharedEntry(data_, Data().materials, index));
}

int32_t Model::GetTextureCount() const { return static_cast<int32_t>(Data().textures.size()); }

void Model::GetTexture(int32_t index, Texture* texture) const
{
    if (texture != nullptr)
        *texture = Texture(SharedEntry(data_, Data().textures, index));
}

}  // namespace ModelerAPI
