// The stand-in's records behind the 3D model: what the host (and a test, in the host's place) fills
// before it hands out a ModelerAPI::Model, Element, Body, Material or Texture, and the sight through which
// the host shows the model of its 3D window.
#pragma once

#include "host/gs/Guid.h"
#include "host/gs/UniString.h"
#include "host/modeler/Body.h"
#include "host/modeler/Material.h"
#include "host/modeler/Model.h"
#include "host/modeler/Primitives.h"
#include "host/modeler/Sight.h"
#include "host/modeler/Texture.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace ModelerAPI {

struct MaterialData {
    GS::UniString name;
    int32_t type = 0;
    double ambientReflection = 0.0;
    double diffuseReflection = 0.0;
    double specularReflection = 0.0;
    double transparency = 0.0;
    double shining = 0.0;  // 0.0 to 100.0
    double transparencyAttenuation = 0.0;
    double emissionAttenuation = 0.0;
    Color surfaceColor{};
    Color specularColor{};
    Color emissionColor{};
    int32_t textureIndex = 0;  // 0 for none
    double textureRotationAngle = 0.0;
};

struct TextureData {
    bool mirroredInX = false;
    bool mirroredInY = false;
    bool available = false;
    double xSize = 0.0;
    double ySize = 0.0;
    GS::UniString name;
    // The picture's width and height, and its pixels row after row from the top. The count of pixels is
    // the texture's pixel map size, whatever the width and height say.
    int32_t pixelMapXSize = 0;
    int32_t pixelMapYSize = 0;
    std::vector<Texture::Pixel> pixels;
};

struct ConvexPolygonData {
    std::vector<int32_t> vertices;  // the body's vertices at the corners, from 1
    std::vector<Vector> normals;  // one per corner
};

struct PolygonData {
    bool invisible = false;
    bool curved = false;
    bool complex = false;
    int32_t materialIndex = 0;
    int32_t normalIndex = 0;  // the body's vector, from 1
    std::vector<int32_t> edges;  // signed edge numbers from 1; 0 between contours
    std::vector<ConvexPolygonData> convexPolygons;
};

struct EdgeData {
    bool invisible = false;
    bool curved = false;
    int32_t vertex1 = 0;  // from 1
    int32_t vertex2 = 0;
    int32_t polygon1 = 0;  // from 1; 0 for none
    int32_t polygon2 = 0;
    int32_t colorIndex = 0;
};

// A body: vertex i, edge i, polygon i and vector i are the entries at i - 1.
struct BodyData {
    bool solid = false;
    bool curved = false;
    int32_t colorIndex = 0;
    int32_t materialIndex = 0;
    std::vector<Vertex> vertices;  // in model coordinates
    std::vector<EdgeData> edges;
    std::vector<PolygonData> polygons;
    std::vector<Vector> vectors;
};

struct ElementData {
    GS::Guid guid;  // the project's element it is the 3D form of
    std::vector<BodyData> bodies;  // body i is the entry at i - 1
};

// A model: element i, material i and texture i are the entries at i - 1.
struct ModelData {
    std::vector<ElementData> elements;
    Bounds bounds{};
    std::vector<MaterialData> materials;
    std::vector<TextureData> textures;
};

// How the model's values hand out a part of their record: the entry at index - 1 of a list within the
// owner's record, sharing the owner's record rather than copying the entry; null without an owner or for
// an index outside 1 to the list's size.
template <typename Owner, typename Entry>
std::shared_ptr<const Entry> SharedEntry(const std::shared_ptr<const Owner>& owner, const std::vector<Entry>& list,
                                         int32_t index)
{
    if (owner == nullptr || index < 1 || static_cast<size_t>(index) > list.size())
        return nullptr;
    return std::shared_ptr<const Entry>(owner, &list[static_cast<size_t>(index) - 1]);
}

}  // namespace ModelerAPI

namespace Modeler {

// What a 3D window shows, asked of the host each time a model is exported from it.
class Sight {
public:
    // The host's model of the window now; null when there is none to show any more.
    using Source = std::function<std::shared_ptr<const ModelerAPI::ModelData>()>;

    explicit Sight(Source source) : source_(std::move(source)) {}

    std::shared_ptr<const ModelerAPI::ModelData> Export() const { return source_ ? source_() : nullptr; }

private:
    Source source_;
};

}  // namespace Modeler

namespace standin {

// A material or texture of the record, as the model hands it out.
inline ModelerAPI::Material MakeMaterial(const ModelerAPI::MaterialData& data)
{
    return ModelerAPI::Material(std::make_shared<const ModelerAPI::MaterialData>(data));
}
inline ModelerAPI::Texture MakeTexture(const ModelerAPI::TextureData& data)
{
    return ModelerAPI::Texture(std::make_shared<const ModelerAPI::TextureData>(data));
}
// A model of the record, as EXPGetModel fills one.
inline ModelerAPI::Model MakeModel(ModelerAPI::ModelData data)
{
    return ModelerAPI::Model(std::make_shared<const ModelerAPI::ModelData>(std::move(data)));
}

}  // namespace standin
