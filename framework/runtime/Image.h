// The framework's picture for dialogs and list cells. An image stands for a picture resource of the
// add-on (by resource id alone), or holds a decoded picture with two by-products made when first asked
// for and kept: the picture's encoded bytes and a host pixel map. The host's graphics library (GX)
// decodes, encodes, scales and writes; the image decides when each form is made, kept and dropped.
#pragma once

#include "framework/runtime/PanelRect.h"
#include "framework/foundation/Forward.h"
#include "framework/foundation/MemoryBlock.h"
#include "framework/foundation/String.h"
#include "host/dg/Image.h"
#include "host/gs/Types.h"
#include "host/gx/PixMap.h"

#include <cstdint>
#include <memory>

namespace GX {
class Image;
}

namespace morvaine {

class Image {
public:
    // The picture resource of that id in the add-on's own resources; 0 is the empty image.
    explicit Image(uint16_t resourceId = 0);
    // The resource id of the host's image or icon, nothing more.
    explicit Image(const DG::Image& image);
    explicit Image(const DG::Icon& icon);
    // The resource id, a copy of the encoded data and a copy of the picture; no pixel map.
    Image(const Image& other);
    // The block's handle, taken over (the block gives it up) or copied, as the encoded data.
    Image(MemoryBlock& block, bool takeOver);
    explicit Image(const MemoryBlock& block);
    // The file's bytes as the encoded data.
    explicit Image(DataFile& file);
    // The image takes the pixel map and frees it when it is replaced or the image ends.
    explicit Image(GSPixMapHandle pixMap);
    // As the copy constructor, over what this image held.
    Image& operator=(const Image& other);
    virtual ~Image();

    virtual Image* Clone() const;
    // A host image (or icon) of the resource id in the add-on's own resources; the empty one for id 0.
    virtual DG::Image ToDGImage() const;
    virtual DG::Icon ToDGIcon() const;

    uint16_t GetResourceId() const { return resourceId_; }
    // No resource id and no picture (or one that is empty).
    bool IsEmpty() const;
    // Whether a picture that is not empty is held.
    bool HasPicture() const;
    // Drops the picture, the encoded data and the pixel map; the resource id stays.
    void Clear();
    // Clears, then takes the handle as the encoded data and decodes it when GX knows its type; bytes of
    // no type stay in the encoded data without a picture. The image's own handle may be given back.
    void SetEncodedData(GSHandle handle);
    // Clears, then takes the pixel map and makes the picture from it. The image's own pixel map may be
    // given back.
    void SetPixMap(GSPixMapHandle pixMap);
    // The encoded data; when there are none, the picture encoded in its own type at its own colour
    // depth, kept. Empty when there is nothing to encode or the encoding fails. Data once made are
    // answered unchanged, whatever type they are of.
    const MemoryBlock& GetEncodedData();
    // The same, encoding in the given type (a negative id counts as 0).
    const MemoryBlock& GetEncodedData(int32_t fileTypeId);
    // The pixel map of the picture, made once and kept (it stays the image's); null without a picture.
    GSPixMapHandle GetPixMap();
    // A host picture of the encoded data, decoded again with the type GX detects; null when there is
    // none.
    std::unique_ptr<DG::Picture> ToDGPicture();
    // Writes the picture to the file's place in its own type at its own colour depth; false without a
    // picture or when GX fails.
    bool WriteToFile(const File& file);
    // Writes in the type the file-type manager knows for the MIME type at the colour depth; false for a
    // MIME type it does not know.
    bool WriteToFile(const File& file, const String& mimeType, int16_t colorDepth);
    // The picture's resolution; 0 without a picture.
    int32_t GetHorizontalDPI() const;
    int32_t GetVerticalDPI() const;
    // Sets the resolution of one direction, or of both, and drops the encoded data and the pixel map,
    // which hold the old one; nothing without a picture.
    void SetHorizontalDPI(uint32_t dpi, bool both);
    void SetVerticalDPI(uint32_t dpi, bool both);
    // (0, 0) to (width, height) of the picture; all zero without one.
    PanelRect GetBounds() const;
    // Scales the picture into the target (with keep-proportions, into the largest part of it that has
    // the picture's proportions, from its top-left corner); the scaled pixel map replaces the picture.
    // False, with the image unchanged, when there is no pixel map or GX fails.
    bool Stretch(const PanelRect& target, bool keepProportions);

private:
    void SetDPI(uint32_t horizontal, uint32_t vertical);
    // Drops the encoded data and the pixel map; the picture stays.
    void DropByProducts();

    uint16_t resourceId_ = 0;
    std::unique_ptr<GX::Image> picture_;
    MemoryBlock encodedData_;
    GSPixMapHandle pixMap_ = nullptr;
};

}  // namespace morvaine
