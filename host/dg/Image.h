// DG's pictures for dialog items: images and icons named by a resource of a module, and pictures held
// as pixels.
//
// A module's images are its resources of type "GBMP", its icons those of type "GICN"; the data of each
// are the bytes of a PNG or BMP file. An Image or Icon only names its resource: it is read when the host
// draws it.
#pragma once

#include "host/win/Resources.h"

#include <cstdint>
#include <utility>
#include <vector>

namespace DG {

class Image {
public:
    // The empty image: no module, resource id 0.
    Image() = default;
    Image(HMODULE module, int16_t resourceId) : module_(module), resourceId_(resourceId) {}

    HMODULE GetResourceModule() const { return module_; }
    int16_t GetResourceId() const { return resourceId_; }
    bool IsEmpty() const { return resourceId_ == 0; }

    friend bool operator==(const Image&, const Image&) = default;

private:
    HMODULE module_ = nullptr;
    int16_t resourceId_ = 0;
};

class Icon {
public:
    Icon() = default;
    Icon(HMODULE module, int16_t resourceId) : module_(module), resourceId_(resourceId) {}

    HMODULE GetResourceModule() const { return module_; }
    int16_t GetResourceId() const { return resourceId_; }
    bool IsEmpty() const { return resourceId_ == 0; }

    friend bool operator==(const Icon&, const Icon&) = default;

private:
    HMODULE module_ = nullptr;
    int16_t resourceId_ = 0;
};

// A picture held as pixels (four bytes a pixel: red, green, blue, alpha; rows from the top), made by
// GX (GX::Image::ToDGPicture).
class Picture {
public:
    Picture(uint32_t width, uint32_t height, std::vector<unsigned char> pixels)
        : width_(width), height_(height), pixels_(std::move(pixels))
    {
    }

    uint32_t GetWidth() const { return width_; }
    uint32_t GetHeight() const { return height_; }
    const std::vector<unsigned char>& GetPixels() const { return pixels_; }

private:
    uint32_t width_;
    uint32_t height_;
    std::vector<unsigned char> pixels_;
};

}  // namespace DG
