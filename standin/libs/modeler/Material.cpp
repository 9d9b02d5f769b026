// The 3D model's materials: each a shared, unchanging record of the model's.

#include "host/modeler/Material.h"

#include "standin/libs/Modeler.h"

#include <cstring>
#include <string>
#include <utility>

namespace ModelerAPI {

Material::Material() = default;

// Holds the record jointly with its other users; null is accepted and read as an empty material.
Material::Material(std::shared_ptr<const MaterialData> data) : data_(std::move(data)) {}

Material::Material(const Material& other) = default;

Material& Material::operator=(const Material& other) = default;

Material::~Material() = default;

// The getters go through here, so a material without a record returns the default values of
// MaterialData.
const MaterialData& Material::Data() const
{
    static const MaterialData empty;
    return data_ != nullptr ? *data_ : empty;
}

// Fills the buffer with the name, cut if needed and always ended by a null. The size counts bytes
// and includes that null; a null buffer or a size of 0 leaves everything untouched.
void Material::GetName(char* buffer, size_t size) const
{
    if (buffer == nullptr || size == 0)
        return;
    const GS::UniString& name = Data().name;
    // Whole characters only: fewer UTF-16 units are converted until the text fits, and a surrogate
    // pair is never split.
    uint32_t units = name.GetLength();
    std::string text = name.ToCStr(0, units, GS::kCharCodeSystem);
    // Equal sizes are still too long, as the null needs a byte. With one byte per unit and a size
    // of 4, "Stone" is tried with 5, 4 and then 3 units, giving "Sto".
    while (text.size() >= size && units > 0) {
        --units;
        // name[units] is the first unit left out. If it is the second half of a pair, the first
        // half has to go too.
        if (units > 0 && name[units] >= 0xDC00 && name[units] <= 0xDFFF)
            --units;
        text = name.ToCStr(0, units, GS::kCharCodeSystem);
    }
    // The loop leaves text shorter than size, so the copy and the null both fit.
    std::memcpy(buffer, text.data(), text.size());
    buffer[text.size()] = '\0';
}

int32_t Material::GetType() const { return Data().type; }

// The numbers are returned as the record has them, neither scaled nor clamped.
double Material::GetAmbientReflection() const { return Data().ambientReflection; }

double Material::GetDiffuseReflection() const { return Data().diffuseReflection; }

double Material::GetSpecularReflection() const { return Data().specularReflection; }

double Material::GetTransparency() const { return Data().transparency; }

double Material::GetShining() const { return Data().shining; }

double Material::GetTransparencyAttenuation() const
{
    return Data().transparencyAttenuation;
}

double Material::GetEmissionAttenuation() const { return Data().emissionAttenuation; }

Color Material::GetSurfaceColor() const { return Data().surfaceColor; }

Color Material::GetSpecularColor() const { return Data().specularColor; }

Color Material::GetEmissionColor() const { return Data().emissionColor; }

int32_t Material::GetTextureIndex() const { return Data().textureIndex; }

double Material::GetTextureRotationAngle() const
{
    return Data().textureRotationAngle;
}

}  // namespace ModelerAPI
