// A material of the host's 3D model: how one body's faces are rendered. The model hands its materials
// out as values; a material made otherwise (default constructed) is empty: no name, every value zero,
// no texture.
#pragma once

#include "host/modeler/Primitives.h"

#include <cstddef>
#include <cstdint>
#include <memory>

namespace ModelerAPI {

// The model's own record of a material, filled by the model that holds it.
struct MaterialData;

class Material {
public:
    // The room GetName needs for any material's name, terminator included.
    static constexpr size_t kNameBufferSize = 2048;

    Material();
    // The material of the model's record; a null record gives the empty material.
    explicit Material(std::shared_ptr<const MaterialData> data);
    Material(const Material& other);
    Material& operator=(const Material& other);
    ~Material();

    // The name in the system code page, cut to whole characters so that it fits the buffer of `size`
    // bytes with its terminator. A null buffer or a size of 0 is left untouched.
    void GetName(char* buffer, size_t size) const;
    // The host's kind of surface.
    int32_t GetType() const;
    // Reflections and transparency, 0.0 to 1.0.
    double GetAmbientReflection() const;
    double GetDiffuseReflection() const;
    double GetSpecularReflection() const;
    double GetTransparency() const;
    // 0.0 to 100.0.
    double GetShining() const;
    // 0.0 to 1.0.
    double GetTransparencyAttenuation() const;
    double GetEmissionAttenuation() const;
    Color GetSurfaceColor() const;
    Color GetSpecularColor() const;
    Color GetEmissionColor() const;
    // The model's index of the material's texture, from 1; 0 when the material has none.
    int32_t GetTextureIndex() const;
    // The texture's rotation, in radians.
    double GetTextureRotationAngle() const;

private:
    // The record, or an empty one.
    const MaterialData& Data() const;

    std::shared_ptr<const MaterialData> data_;
};

}  // namespace ModelerAPI
