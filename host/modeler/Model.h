// The host's 3D model: what the 3D window shows, exported for an add-on by EXPGetModel (host/modeler/
// Sight.h). It holds the model's elements, its bounding box, and the materials and textures its bodies
// are rendered with. Every list counts from 1, as the host's 3D data do: element 1 is the first, a
// material's texture index 1 names the first texture, and 0 names none.
//
// A model and the elements it hands out are values over the model's own records, which never change:
// a copy is cheap and stays valid after the model it came from is gone or filled again. A model made
// otherwise (default constructed) is empty: no elements, materials or textures, and zero bounds.
#pragma once

#include "host/gs/Guid.h"
#include "host/modeler/Material.h"
#include "host/modeler/Primitives.h"
#include "host/modeler/Texture.h"

#include <cstdint>
#include <memory>

namespace ModelerAPI {

class Body;

// The model's own records, filled by whatever fills the model.
struct ElementData;
struct ModelData;

// One element of the model: the 3D form of one element of the project.
class Element {
public:
    Element();
    // The element of the model's record; a null record gives the empty element.
    explicit Element(std::shared_ptr<const ElementData> data);
    Element(const Element& other);
    Element& operator=(const Element& other);
    ~Element();

    // The Guid of the project's element this is the 3D form of; the null Guid for the empty element.
    GS::Guid GetElemGuid() const;
    // The element's bodies, from 1 (host/modeler/Body.h).
    int32_t GetBodyNum() const;
    // Fills *body with the body of the index (1 to GetBodyNum); outside that range the empty body. A
    // null body is left alone.
    void GetBody(int32_t index, Body* body) const;

private:
    // The record, or an empty one.
    const ElementData& Data() const;

    std::shared_ptr<const ElementData> data_;
};

class Model {
public:
    Model();
    // The model of the record; a null record gives the empty model.
    explicit Model(std::shared_ptr<const ModelData> data);
    Model(const Model& other);
    Model& operator=(const Model& other);
    ~Model();

    int32_t GetElementCount() const;
    // Fills *element with the element of that index (1 to GetElementCount); an index outside that range
    // gives the empty element. A null element is left alone.
    void GetElement(int32_t index, Element* element) const;
    // The box of the whole model: the smallest that holds every element's; all zero for a model
    // without elements.
    Bounds GetBounds() const;

    int32_t GetMaterialCount() const;
    // Fills *material with the material of that index (1 to GetMaterialCount); an index outside that
    // range gives the empty material. A null material is left alone.
    void GetMaterial(int32_t index, Material* material) const;
    int32_t GetTextureCount() const;
    // Fills *texture likewise, by an index from 1 to GetTextureCount.
    void GetTexture(int32_t index, Texture* texture) const;

private:
    // The record, or an empty one.
    const ModelData& Data() const;

    std::shared_ptr<const ModelData> data_;
};

}  // namespace ModelerAPI
