/*
 * Answers questions about a surface from one of two sources: a material of the 3D model with its
 * texture, or the attribute record. Only the constructor that takes a model material sets
 * material_ and texture_; the getters test these first and otherwise read the record, scaling its
 * integer fields. The texture's size, rotation, name and flags depend on HasTexture and have fixed
 * answers without a texture. A picture comes only from the model's texture, a file only from the
 * record.
 */
#include "framework/project/Finish.h"

#include "framework/runtime/HostEnvironment.h"
#include "framework/runtime/Image.h"
#include "framework/foundation/DataFile.h"
#include "host/gs/UniString.h"
#include "host/gx/PixMap.h"

#include <cstring>
#include <vector>

namespace morvaine {
namespace {

// The scales of the record's integer fields.
constexpr double kPercent = 100.0;
// The divisors are doubles, so an integer field keeps its fraction: a shine of 2500 gives 0.25,
// where integer division would give 0.
constexpr double kShineScale = 10000.0;
// A transpAtt of 200 gives 0.5.
constexpr double kTransparencyAttenuationScale = 400.0;
// An emissionAtt of 65535 gives 1.0.
constexpr double kEmissionAttenuationScale = 65535.0;
// The model's shining runs from 0 to 100.
constexpr double kShiningScale = 100.0;

// The resolution of a texture's picture.
constexpr int32_t kTextureDPI = 72;
// GetTextureImage copies whole rows by this size, so a pixel of the model's texture has to be as
// long as one of the pixel map.
constexpr int32_t kBytesPerPixel = 4;

}  // namespace

Finish::Finish() : AttributeKind(AttributeVuve()) { ResetRecord(); }

Finish::Finish(AttributeIndex index)
    : AttributeKind(AttributeVuve(index, kTypeCode, HostEnvironment::Get().GetSpecification()))
{
}

Finish::Finish(const String& name)
    : AttributeKind(AttributeVuve(name, kTypeCode, HostEnvironment::Get().GetSpecification()))
{
    NameWhenNew(name);
}

Finish::Finish(const API_Attribute& record, const AttributeVuve& link) : AttributeKind(record, link) {}

Finish::Finish(const API_MaterialType& record) : AttributeKind(record, AttributeVuve(record.head, nullptr)) {}

// Both model objects are copied to the heap, so the finish does not depend on the caller's staying
// alive. The texture may be null.
Finish::Finish(const ModelerAPI::Material& material, const ModelerAPI::Texture* texture)
    : AttributeKind(AttributeVuve()),
      material_(std::make_shared<ModelerAPI::Material>(material)),
      texture_(texture != nullptr ? std::make_shared<ModelerAPI::Texture>(*texture) : nullptr)
{
}

Finish::~Finish() = default;

String Finish::GetName()
{
    if (material_ == nullptr)
        return Attribute::GetName();
    // The host writes into a buffer of its fixed size, and the String is read from it up to the
    // first zero.
    std::vector<char> name(ModelerAPI::Material::kNameBufferSize, '\0');
    material_->GetName(name.data(), name.size());
    return String(name.data());
}

int32_t Finish::GetSurfaceType() { return material_ != nullptr ? material_->GetType() : GetKindRecord().mtype; }

double Finish::GetAmbientReflection()
{
    return material_ != nullptr ? material_->GetAmbientReflection() : GetKindRecord().ambientPc / kPercent;
}

double Finish::GetDiffuseReflection()
{
    return material_ != nullptr ? material_->GetDiffuseReflection() : GetKindRecord().diffusePc / kPercent;
}

double Finish::GetSpecularReflection()
{
    return material_ != nullptr ? material_->GetSpecularReflection() : GetKindRecord().specularPc / kPercent;
}

double Finish::GetTransparency()
{
    return material_ != nullptr ? material_->GetTransparency() : GetKindRecord().transpPc / kPercent;
}

double Finish::GetShininess()
{
    // Each source has its own divisor so that both answer on one scale: a shining of 50 and a
    // record's shine of 5000 both give 0.5.
    return material_ != nullptr ? material_->GetShining() / kShiningScale : GetKindRecord().shine / kShineScale;
}

double Finish::GetTransparencyAttenuation()
{
    return material_ != nullptr ? material_->GetTransparencyAttenuation()
                                : GetKindRecord().transpAtt / kTransparencyAttenuationScale;
}

double Finish::GetEmissionAttenuation()
{
    return material_ != nullptr ? material_->GetEmissionAttenuation()
                                : GetKindRecord().emissionAtt / kEmissionAttenuationScale;
}

Colour Finish::GetSurfaceColour()
{
    return material_ != nullptr ? Colour(material_->GetSurfaceColor()) : Colour(GetKindRecord().surfaceRGB);
}

Colour Finish::GetSpecularColour()
{
    return material_ != nullptr ? Colour(material_->GetSpecularColor()) : Colour(GetKindRecord().specularRGB);
}

Colour Finish::GetEmissionColour()
{
    return material_ != nullptr ? Colour(material_->GetEmissionColor()) : Colour(GetKindRecord().emissionRGB);
}

bool Finish::HasTexture()
{
    // The model tells a missing texture by index 0, the record by a cleared status bit.
    if (material_ != nullptr)
        return material_->GetTextureIndex() != 0;
    return (GetKindRecord().texture.status & acapi::kTextureOn) != 0;
}

bool Finish::IsTextureMirroredX()
{
    if (!HasTexture())
        return false;
    return texture_ != nullptr ? texture_->IsMirroredInX() : (GetKindRecord().texture.status & acapi::kTextureMirrorX) != 0;
}

bool Finish::IsTextureMirroredY()
{
    if (!HasTexture())
        return false;
    return texture_ != nullptr ? texture_->IsMirroredInY() : (GetKindRecord().texture.status & acapi::kTextureMirrorY) != 0;
}

bool Finish::IsTextureMissing()
{
    // A surface without a texture counts as missing one, so a true answer does not tell whether a
    // texture was set and its picture not found.
    if (!HasTexture())
        return true;
    return texture_ != nullptr ? !texture_->IsAvailable() : GetKindRecord().texture.missingPict != 0;
}

double Finish::GetTextureWidth()
{
    // Without a texture the size is 1 by 1, so a caller can still divide by it.
    if (!HasTexture())
        return 1.0;
    return texture_ != nullptr ? texture_->GetXSize() : GetKindRecord().texture.xSize;
}

double Finish::GetTextureHeight()
{
    if (!HasTexture())
        return 1.0;
    return texture_ != nullptr ? texture_->GetYSize() : GetKindRecord().texture.ySize;
}

double Finish::GetTextureRotation()
{
    if (!HasTexture())
        return 0.0;
    // In the model the angle belongs to the material and not to the texture, so material_ is
    // tested here where the size getters test texture_.
    return material_ != nullptr ? material_->GetTextureRotationAngle() : GetKindRecord().texture.rotAng;
}

String Finish::GetTextureName()
{
    if (!HasTexture())
        return String();
    if (texture_ != nullptr)
        return String(texture_->GetName());
    // A name that fills its field has no terminator.
    const GS::UniChar* name = GetKindRecord().texture.texName;
    uint32_t length = 0;
    // The length is tested before the character is read, so a full field is not read past its end.
    while (length < acapi::kTextureNameLength && name[length] != 0)
        ++length;
    return String(GS::UniString(name, length));
}

std::unique_ptr<Image> Finish::GetTextureImage()
{
    if (!HasTexture() || texture_ == nullptr)
        return nullptr;
    // The pixels go into a pixel map of the picture's width and height: a count that disagrees with them
    // (a damaged picture) would not fill it, or would run past its end.
    const int32_t count = texture_->GetPixelMapSize();
    const int32_t width = texture_->GetPixelMapXSize();
    const int32_t height = texture_->GetPixelMapYSize();
    // The product is taken in 64 bits: 65536 by 65536 would not fit in 32 and could seem to match
    // a wrong count. Past this test the count is at least 1.
    if (width < 1 || height < 1 || static_cast<int64_t>(width) * height != count)
        return nullptr;
    std::vector<ModelerAPI::Texture::Pixel> pixels(static_cast<size_t>(count));
    // GetPixelMap is given only a pointer, so the buffer must already hold all the pixels.
    texture_->GetPixelMap(pixels.data());

    GSPixMapHandle pixMap = GXCreateGSPixMap(width, height, kTextureDPI, kTextureDPI, kGSPixelTypeRGBA);
    if (pixMap == nullptr)
        return nullptr;
    auto* base = static_cast<char*>(GXGetGSPixMapBaseAddr(pixMap));
    // A width of 10 takes 40 bytes. If the map's rows are 48 bytes long, row 2 starts at byte 96
    // of the map but at pixel 20 of the source.
    const size_t rowLength = static_cast<size_t>(width) * kBytesPerPixel;
    const int32_t rowBytes = GXGetGSPixMapRowBytes(pixMap);
    // A negative row length is ruled out before the cast, which would make it huge and let it
    // pass. Rows shorter than the pixels would make each copy run into the next row and the last
    // one past the end. No Image has been given the map yet, so it is deleted here.
    if (base == nullptr || rowBytes < 0 || static_cast<size_t>(rowBytes) < rowLength) {
        GXDeleteGSPixMap(pixMap);
        return nullptr;
    }
    // Row by row: a pixel map's rows may be longer than its pixels.
    for (int32_t row = 0; row < height; ++row)
        std::memcpy(base + static_cast<size_t>(row) * static_cast<size_t>(rowBytes),
                    pixels.data() + static_cast<size_t>(row) * static_cast<size_t>(width), rowLength);
    return std::make_unique<Image>(pixMap);
}

std::unique_ptr<DataFile> Finish::GetTextureFile()
{
    if (material_ != nullptr)
        return nullptr;
    // The location is a pointer within the record and may be null, in which case there is no file
    // to hand out.
    const IO::Location* location = GetKindRecord().texture.fileLoc;
    if (location == nullptr)
        return nullptr;
    return std::make_unique<DataFile>(*location, DataFile::kDefaultMode, false);
}

}  // namespace morvaine
