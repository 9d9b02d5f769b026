// The host's picture (type 31): an image placed in a box of the plan. It keeps a copy of its host
// record; the image is its memo part, decoded from the picture the host's memo keeps as encoded bytes and
// encoded back into it.
#pragma once

#include "framework/project/ElementKind.h"
#include "framework/project/Memo.h"
#include "framework/runtime/ElementVuve.h"
#include "framework/runtime/Image.h"
#include "framework/geometry/Cube.h"
#include "framework/geometry/MorPoint.h"
#include "host/acapi/Element.h"

#include <cstdint>
#include <memory>

namespace morvaine {

// The memo part of a picture: the image of the host memo's picture, or none.
class ImageMemo : public Memo {
public:
    // Every part: the picture has no bit of its own.
    static constexpr uint32_t kMemoMask = 0xEFFFFFFF;

    // No image, not loaded.
    ImageMemo() = default;
    // The loaded flag and a copy of the image.
    ImageMemo(const ImageMemo& other);
    ImageMemo& operator=(const ImageMemo& other);
    ~ImageMemo() override;

    // Always true: the loaded flag alone says whether the part was read.
    bool IsLoaded() const override;
    // Loads the part, then puts a copy of the image's encoded bytes into the store's picture field (the
    // handle there freed first). No image, or a part that cannot be loaded, writes nothing and succeeds.
    // False when the host's memory fails.
    bool WriteTo(MemoStore& store) override;
    // The image of a copy of the store's picture becomes the part's (none when the store has no
    // picture); the part is loaded. False when the host's memory fails.
    bool ReadFrom(MemoStore& store) override;
    virtual uint32_t GetMemoMask() const;

    // The image, loaded first; it stays the part's. Null when there is none.
    Image* GetImage();
    // Takes the image (deleting the one held, unless it is that image) and marks the part loaded; none
    // deletes the image as DeleteImage does.
    void SetImage(std::unique_ptr<Image> image);
    // Deletes the image; the part counts as loaded, and the next store has the host drop its picture.
    void DeleteImage();

private:
    std::unique_ptr<Image> image_;
};

class ImageElement : public ElementKind<ImageElement, KindRecord<Element, API_PictureType, &API_Element::picture>>,
                     public ImageMemo {
public:
    static constexpr uint8_t kType = 31;

    // The picture of a record the host gave, its image not read yet.
    using ElementKind::ElementKind;
    ~ImageElement() override;

    // The minimum corner of the box; the origin when there is none.
    MorPoint GetReferencePoint() override;
    // A new cube of the box in plan, owned by the caller.
    std::unique_ptr<Cube> GetBounds() override;
    // The whole box moves by the point less the reference point.
    void SetReferencePoint(const MorPoint& point) override;

    // The record with the header from the link; its memo flag set when an image is held.
    std::unique_ptr<API_Element> CreateHostRecord() override;
    // Reads the image from the host's memo of the element when the mask names any part (KindMemo.h).
    void LoadMemo(uint32_t mask, std::unique_ptr<MemoStore>& store) override;
    // A new host memo of the image; in mask every part when it holds a picture, else none.
    ElementMemoPtr CreateHostMemo(uint32_t& mask) override;

    // The box becomes the cube's plan box.
    virtual void SetBounds(const Cube& bounds);
    // The record becomes the host's defaults of the picture tool, without a memo, anchored by its
    // centre (4).
    virtual void ApplyDefaults();
};

}  // namespace morvaine
