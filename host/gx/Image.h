// GX's images: a decoded picture that can be read from and written to the encoded forms of the image
// file types the host knows, turned into pixel maps and written to files.
//
// The host knows three image types, registered with the file-type manager from the start: PNG
// ("image/png", extension "png"), BMP ("image/bmp", extension "bmp") and JPEG ("image/jpeg", extension
// "jpg"). A type id names an image type when its registered type has one of these MIME types or
// extensions; kUnknownType is taken as PNG, the host's default. JPEG keeps no alpha channel: a picture
// decoded from it has depth 24, and encoding to it drops the alpha channel at any depth. The colour depth of a picture is 32 when it has an alpha channel and 24 when it
// has none; encoding at depth 32 keeps the alpha channel, at any other depth drops it. The resolution
// is 72 dots per inch unless the encoded data gives another.
#pragma once

#include "host/dg/Image.h"
#include "host/gs/Types.h"
#include "host/gx/PixMap.h"
#include "host/io/FileTypeManager.h"
#include "host/io/Location.h"

#include <cstdint>
#include <vector>

namespace GX {

// How a picture is encoded: the colour depth.
class ImageSaveOptions {
public:
    explicit ImageSaveOptions(int32_t colorDepth = 32) : colorDepth_(colorDepth) {}
    int32_t GetColorDepth() const { return colorDepth_; }

private:
    int32_t colorDepth_;
};

class ImageBase {
public:
    // The image type of the encoded data, told from its first bytes; kUnknownType for data of no type
    // the host reads, and for a null or empty handle.
    static FTM::TypeID GetType(GSConstHandle data);
};

class Image : public ImageBase {
public:
    // The empty image: no pixels.
    Image();
    // Decodes the data as the type (kUnknownType: the type GetType tells); the empty image when the data
    // are not a picture of that type.
    Image(GSConstHandle data, FTM::TypeID type);
    // A copy of the pixel map's pixels and resolution (the pixel map stays the caller's); the empty
    // image for a null pixel map.
    explicit Image(GSPixMapHandle pixMap);
    Image(const Image& other);
    Image& operator=(const Image& other);
    ~Image();

    bool IsEmpty() const { return width_ == 0 || height_ == 0; }
    uint32_t GetWidth() const { return width_; }
    uint32_t GetHeight() const { return height_; }
    // The type the picture was decoded from; kUnknownType for one made from a pixel map.
    FTM::TypeID GetTypeID() const { return type_; }
    int32_t GetColorDepth() const { return colorDepth_; }
    void GetDPI(uint32_t* horizontal, uint32_t* vertical) const;
    void SetDPI(uint32_t horizontal, uint32_t vertical);

    // A new handle (the caller's) of the picture encoded in the type; kErrEmptyImage for the empty
    // image, kErrUnknownType for a type that is no image type.
    GSErrCode ToEncodedData(FTM::TypeID type, const ImageSaveOptions& options, GSHandle* data) const;
    // A new pixel map (the caller's) of the picture; null for the empty image.
    GSPixMapHandle ToGSPixMapHandle() const;
    // A new picture (the caller's) for the dialogs; null for the empty image.
    DG::Picture* ToDGPicture() const;
    // Encodes the picture as ToEncodedData does and writes it to the file at the location, made or
    // replaced; kErrWrite when the file cannot be written (its folder missing, an empty location).
    GSErrCode WriteToFile(const IO::Location& location, FTM::TypeID type, const ImageSaveOptions& options) const;

private:
    uint32_t width_ = 0;
    uint32_t height_ = 0;
    std::vector<unsigned char> pixels_;  // red, green, blue, alpha; rows from the top
    FTM::TypeID type_ = FTM::kUnknownType;
    int32_t colorDepth_ = 32;
    uint32_t horizontalDPI_ = 72;
    uint32_t verticalDPI_ = 72;
};

}  // namespace GX
