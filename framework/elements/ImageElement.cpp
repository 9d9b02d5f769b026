/*
 * Holds a placed picture as two parts: the box and anchor in the element's copy of the host
 * record, and the image in a memo part that is loaded when first needed. Reading clones the host's
 * encoded bytes and makes an image of them; writing clones the image's bytes back, so neither side
 * shares a handle with the other. The held and loaded flags tell an element with no image from one
 * whose image could not be read, and the record's memo flag depends on that difference.
 */
#include "framework/elements/ImageElement.h"

#include "framework/elements/KindMemo.h"
#include "framework/elements/KindRecord.h"
#include "framework/project/MemoStore.h"
#include "framework/foundation/HostMemory.h"
#include "framework/foundation/MemoryBlock.h"
#include "host/geometry/Primitives.h"

#include <exception>

namespace morvaine {
namespace {

// Where a picture is anchored by default: by the centre of its box.
constexpr int32_t kPictureCentreAnchor = 4;

bool HoldsPicture(const MemoStore& store) { return store.GetHandle(MemoPart::kPicture) != nullptr; }

}  // namespace

// ---- ImageMemo --------------------------------------------------------------------------------------------

ImageMemo::ImageMemo(const ImageMemo& other)
    : Memo(other), image_(other.image_ != nullptr ? other.image_->Clone() : nullptr)
{
}

ImageMemo& ImageMemo::operator=(const ImageMemo& other)
{
    if (this != &other) {
        // The clone is made before anything changes, so if it throws, this part still has its old
        // image and flags.
        std::unique_ptr<Image> copy(other.image_ != nullptr ? other.image_->Clone() : nullptr);
        Memo::operator=(other);
        image_ = std::move(copy);
    }
    return *this;
}

ImageMemo::~ImageMemo() = default;

bool ImageMemo::IsLoaded() const { return true; }

bool ImageMemo::WriteTo(MemoStore& store)
{
    try {
        if (!Load(GetMemoMask()) || image_ == nullptr)
            return true;
        // Cloned before the old handle is freed: if cloning throws, the store still has its former
        // picture and the catch below returns false.
        GSHandle copy = CloneHandle(image_->GetEncodedData().GetHandle());
        GSHandle* field = store.GetHandleAddress(MemoPart::kPicture);
        if (*field != nullptr)
            KillHandle(field);
        *field = copy;
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

bool ImageMemo::ReadFrom(MemoStore& store)
{
    try {
        // The old image goes first, so a failed read leaves none behind, while the flags keep
        // their earlier values.
        image_.reset();
        if (const GSHandle picture = store.GetHandle(MemoPart::kPicture); picture != nullptr) {
            MemoryBlock copy;
            copy.Reset(CloneHandle(picture));
            image_ = std::make_unique<Image>(copy, true);
        }
        SetHeldFlag(image_ != nullptr);
        SetLoadedFlag(true);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

uint32_t ImageMemo::GetMemoMask() const { return kMemoMask; }

Image* ImageMemo::GetImage()
{
    // The result of the load is dropped, so null can mean either no image or a failed load.
    // Callers that must tell them apart check the loaded flag afterwards.
    Load(GetMemoMask());
    return image_.get();
}

void ImageMemo::SetImage(std::unique_ptr<Image> image)
{
    // When the caller passes the very image held here, two owners point at one object. Releasing
    // the argument leaves image_ as the single owner; a move would delete the image and keep a
    // dangling pointer.
    if (image.get() == image_.get())
        static_cast<void>(image.release());
    else
        image_ = std::move(image);
    // No image is a deleted one.
    if (image_ == nullptr)
        MarkRemoved();
    else
        SetLoadedFlag(true);
}

void ImageMemo::DeleteImage()
{
    image_.reset();
    MarkRemoved();
}

// ---- ImageElement -----------------------------------------------------------------------------------------

ImageElement::~ImageElement() = default;

MorPoint ImageElement::GetReferencePoint()
{
    const std::unique_ptr<Cube> bounds = GetBounds();
    return bounds != nullptr ? bounds->GetMin() : MorPoint();
}

std::unique_ptr<Cube> ImageElement::GetBounds()
{
    const API_Box& box = Record().bounds;
    return std::make_unique<Cube>(Geometry::Box2DData{box.xMin, box.yMin, box.xMax, box.yMax});
}

void ImageElement::SetReferencePoint(const MorPoint& point)
{
    const MorPoint reference = GetReferencePoint();
    // The box keeps its size. A box from (2, 3) to (5, 7) given the point (10, 10) moves by 8 and
    // 7, and ends up from (10, 10) to (13, 14).
    const double dx = point.GetX() - reference.GetX();
    const double dy = point.GetY() - reference.GetY();
    API_Box& box = Record().bounds;
    box = API_Box{box.xMin + dx, box.yMin + dy, box.xMax + dx, box.yMax + dy};
}

std::unique_ptr<API_Element> ImageElement::CreateHostRecord()
{
    std::unique_ptr<API_Element> record = KindRecord::CreateHostRecord();
    // A picture the host would not give stays the host's, and so does its memo flag.
    const bool held = GetImage() != nullptr;
    // GetImage has to run before this test, because it is what tries to load the part and so
    // settles the flag.
    if (ImageMemo::GetLoadedFlag())
        record->header.hasMemo = held;
    return record;
}

void ImageElement::LoadMemo(uint32_t mask, std::unique_ptr<MemoStore>& store)
{
    const KindMemoPart parts[] = {{this, GetMemoMask(), &HoldsPicture}};
    LoadKindMemo(GetVuve(), parts, mask, store);
}

ElementMemoPtr ImageElement::CreateHostMemo(uint32_t& mask)
{
    const KindMemoPart parts[] = {{this, GetMemoMask(), &HoldsPicture}};
    return CreateKindMemo(parts, mask);
}

void ImageElement::SetBounds(const Cube& bounds)
{
    // Only the plan extent is taken; the cube's heights are not kept.
    const Geometry::Box2DData box = bounds.GetBox2D();
    Record().bounds = API_Box{box.xMin, box.yMin, box.xMax, box.yMax};
}

void ImageElement::ApplyDefaults()
{
    TakeDefaults(false);
    // Set after TakeDefaults, which would otherwise replace it with the tool's own anchor.
    Record().anchorPoint = kPictureCentreAnchor;
}

}  // namespace morvaine
