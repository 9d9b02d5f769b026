// The stand-in's records behind the 3D model's materials and textures: what the model (and a test, in
// the model's place) fills before it hands a ModelerAPI::Material or ModelerAPI::Texture out.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "host/gs/UniString.h"
#include "host/modeler/Material.h"
#include "host/modeler/Primitives.h"
#include "host/modeler/Texture.h"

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

}  // namespace ModelerAPI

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

}  // namespace standin
