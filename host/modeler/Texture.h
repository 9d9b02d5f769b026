// A texture of the host's 3D model: the picture tiled over the faces of a material, with its tile size
// and the pixels of its picture. The model hands its textures out as values; a texture made otherwise
// (default constructed) is empty: no name, no pixels, every value zero or false.
#pragma once

#include "host/gs/UniString.h"

#include <cstdint>
#include <memory>

namespace ModelerAPI {

// The model's own record of a texture, filled by the model that holds it.
struct TextureData;

class Texture {
public:
    // One pixel of the picture, as GX's pixel maps lay pixels out.
    struct Pixel {
        uint8_t red;
        uint8_t green;
        uint8_t blue;
        uint8_t alpha;  // 255 opaque
    };

    Texture();
    // The texture of the model's record; a null record gives the empty texture.
    explicit Texture(std::shared_ptr<const TextureData> data);
    Texture(const Texture& other);
    Texture& operator=(const Texture& other);
    ~Texture();

    bool IsMirroredInX() const;
    bool IsMirroredInY() const;
    // Whether the picture's file was found; without it the texture has no pixels.
    bool IsAvailable() const;
    // The size of one tile, in model units.
    double GetXSize() const;
    double GetYSize() const;
    GS::UniString GetName() const;

    // The number of pixels the picture holds. The model keeps it as it had it from the picture's file,
    // which need not be GetPixelMapXSize times GetPixelMapYSize when that file is damaged.
    int32_t GetPixelMapSize() const;
    // Copies the GetPixelMapSize pixels, row after row from the top, to the buffer, which must have room
    // for them. A null buffer is left untouched.
    void GetPixelMap(Pixel* pixels) const;
    // The picture's width and height in pixels.
    int32_t GetPixelMapXSize() const;
    int32_t GetPixelMapYSize() const;

private:
    // The record, or an empty one.
    const TextureData& Data() const;

    std::shared_ptr<const TextureData> data_;
};

static_assert(sizeof(Texture::Pixel) == 4);

}  // namespace ModelerAPI
