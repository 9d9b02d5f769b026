// The 3D model's textures: each a shared, unchanging record of the model's.

#include "host/modeler/Texture.h"

#include "standin/libs/Modeler.h"

#include <algorithm>
#include <utility>

namespace ModelerAPI {

Texture::Texture() = default;

Texture::Texture(std::shared_ptr<const TextureData> data) : data_(std::move(data)) {}

Texture::Texture(const Texture& other) = default;

Texture& Texture::operator=(const Texture& other) = default;

Texture::~Texture() = default;

// A texture without a record reads as a default TextureData, so its pixel list is empty and
// GetPixelMap copies nothing.
const TextureData& Texture::Data() const
{
    static const TextureData empty;
    return data_ != nullptr ? *data_ : empty;
}

bool Texture::IsMirroredInX() const { return Data().mirroredInX; }

bool Texture::IsMirroredInY() const { return Data().mirroredInY; }

bool Texture::IsAvailable() const { return Data().available; }

double Texture::GetXSize() const { return Data().xSize; }

double Texture::GetYSize() const { return Data().ySize; }

GS::UniString Texture::GetName() const { return Data().name; }

// Counts pixels, not bytes; this is the number that GetPixelMap writes.
int32_t Texture::GetPixelMapSize() const { return static_cast<int32_t>(Data().pixels.size()); }

// The caller must provide room for GetPixelMapSize() pixels, since the copy has no length to check
// against. A null target is ignored.
void Texture::GetPixelMap(Pixel* pixels) const
{
    if (pixels != nullptr)
        std::copy(Data().pixels.begin(), Data().pixels.end(), pixels);
}

// Stored apart from the pixel list, so take the buffer's size from GetPixelMapSize() and not from
// width times height.
int32_t Texture::GetPixelMapXSize() const { return Data().pixelMapXSize; }

int32_t Texture::GetPixelMapYSize() const { return Data().pixelMapYSize; }

}  // namespace ModelerAPI
