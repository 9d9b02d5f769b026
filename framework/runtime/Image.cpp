/*
 * Keeps up to three forms of one picture in step: the decoded picture, its encoded bytes and a
 * host pixel map. Content comes in through SetEncodedData or SetPixMap, which drop the old forms
 * before they take the new one, and the getters fill in a missing by-product from the picture. A
 * change to the picture itself has to drop both by-products, or later calls would answer stale
 * ones. The resource id stands apart from all this and only the constructors and assignment set
 * it.
 */
#include "framework/runtime/Image.h"

#include "framework/foundation/DataFile.h"
#include "framework/foundation/File.h"
#include "framework/foundation/HostMemory.h"
#include "host/acapi/Module.h"
#include "host/gx/Image.h"
#include "host/io/FileTypeManager.h"

#include <cmath>
#include <cstdlib>
#include <utility>

namespace morvaine {

Image::Image(uint16_t resourceId) : resourceId_(resourceId) {}

Image::Image(const DG::Image& image) : resourceId_(static_cast<uint16_t>(image.GetResourceId())) {}

Image::Image(const DG::Icon& icon) : resourceId_(static_cast<uint16_t>(icon.GetResourceId())) {}

// The pixel map is left out because each image deletes its own: two images sharing one handle
// would delete it twice. The copy makes its own when GetPixMap is first called.
Image::Image(const Image& other)
    : resourceId_(other.resourceId_),
      picture_(other.picture_ != nullptr ? std::make_unique<GX::Image>(*other.picture_) : nullptr),
      encodedData_(other.encodedData_)
{
}

Image::Image(MemoryBlock& block, bool takeOver)
{
    // SetEncodedData takes ownership of what it gets, so a block that keeps its handle must be
    // cloned here, or both would free the same memory.
    SetEncodedData(takeOver ? block.Detach() : CloneHandle(block.GetHandle()));
}

Image::Image(const MemoryBlock& block) { SetEncodedData(CloneHandle(block.GetHandle())); }

Image::Image(DataFile& file)
{
    auto size = static_cast<GSSize>(file.GetSize());
    GSHandle handle = AllocateHandle(size);
    // An empty file skips the read, but its handle of size 0 is still handed on and owned like any
    // other.
    if (size > 0) {
        auto count = static_cast<uint32_t>(size);
        file.ReadBytes(*handle, &count);
    }
    SetEncodedData(handle);
}

Image::Image(GSPixMapHandle pixMap) { SetPixMap(pixMap); }

Image& Image::operator=(const Image& other)
{
    if (this != &other) {
        // The copy is made before anything is cleared, so an exception while copying leaves this
        // image as it was. Clear then frees the old pixel map, which the copy has no replacement
        // for, and Detach moves the handle over so that only one block frees it.
        Image copy(other);
        Clear();
        resourceId_ = copy.resourceId_;
        picture_ = std::move(copy.picture_);
        encodedData_.Reset(copy.encodedData_.Detach());
    }
    return *this;
}

// The pixel map is a plain handle that no member frees by itself, so the destructor has to clear
// explicitly.
Image::~Image() { Clear(); }

Image* Image::Clone() const { return new Image(*this); }

DG::Image Image::ToDGImage() const
{
    if (resourceId_ == 0)
        return DG::Image();
    return DG::Image(ACAPI_GetOwnResModule(), static_cast<int16_t>(resourceId_));
}

DG::Icon Image::ToDGIcon() const
{
    if (resourceId_ == 0)
        return DG::Icon();
    return DG::Icon(ACAPI_GetOwnResModule(), static_cast<int16_t>(resourceId_));
}

// Because Clear keeps the resource id, an image of a resource does not become empty by being
// cleared. Encoded bytes that gave no picture do not count as content here.
bool Image::IsEmpty() const { return resourceId_ == 0 && (picture_ == nullptr || picture_->IsEmpty()); }

bool Image::HasPicture() const { return picture_ != nullptr && !picture_->IsEmpty(); }

void Image::Clear()
{
    picture_.reset();
    DropByProducts();
}

void Image::DropByProducts()
{
    encodedData_.Reset(nullptr);
    GXDeleteGSPixMap(pixMap_);
    // Set to null so that the next drop cannot delete the same handle again.
    pixMap_ = nullptr;
}

void Image::SetEncodedData(GSHandle handle)
{
    // The image's own data handed back must survive the clearing.
    if (handle != nullptr && handle == encodedData_.GetHandle())
        encodedData_.Detach();
    Clear();
    // The block owns the handle from here on, so that it is freed even when decoding throws.
    encodedData_.Reset(handle);
    FTM::TypeID type = GX::ImageBase::GetType(handle);
    if (type != FTM::kUnknownType)
        picture_ = std::make_unique<GX::Image>(handle, type);
}

void Image::SetPixMap(GSPixMapHandle pixMap)
{
    // Forgetting the handle first keeps Clear from deleting the very pixel map that is being given
    // back.
    if (pixMap != nullptr && pixMap == pixMap_)
        pixMap_ = nullptr;
    Clear();
    // Stored before the picture is made, so that the image already owns the pixel map if making
    // the picture throws.
    pixMap_ = pixMap;
    picture_ = std::make_unique<GX::Image>(pixMap);
}

const MemoryBlock& Image::GetEncodedData()
{
    // Without a picture the unknown type is never used for encoding, since the other overload
    // returns before it looks at the type.
    return GetEncodedData(picture_ != nullptr ? picture_->GetTypeID() : FTM::kUnknownType);
}

const MemoryBlock& Image::GetEncodedData(int32_t fileTypeId)
{
    if (encodedData_.GetSize() > 0 || picture_ == nullptr)
        return encodedData_;
    GSHandle data = nullptr;
    GX::ImageSaveOptions options(picture_->GetColorDepth());
    // The result is kept only when GX answers 0, its success code. After a failure the data stay
    // empty, so the next call tries to encode again.
    if (picture_->ToEncodedData(fileTypeId < 0 ? 0 : fileTypeId, options, &data) == 0)
        encodedData_.Reset(data);
    return encodedData_;
}

GSPixMapHandle Image::GetPixMap()
{
    if (pixMap_ == nullptr && picture_ != nullptr)
        pixMap_ = picture_->ToGSPixMapHandle();
    return pixMap_;
}

std::unique_ptr<DG::Picture> Image::ToDGPicture()
{
    // This call may encode the picture and keep the bytes, so asking for a host picture can fill
    // the encoded data as a side effect.
    const MemoryBlock& data = GetEncodedData();
    GX::Image decoded(data.GetHandle(), FTM::kUnknownType);
    return std::unique_ptr<DG::Picture>(decoded.ToDGPicture());
}

bool Image::WriteToFile(const File& file)
{
    if (picture_ == nullptr)
        return false;
    GX::ImageSaveOptions options(picture_->GetColorDepth());
    // Encodes from the picture itself and not from the kept encoded data, which may be of another
    // type.
    return picture_->WriteToFile(file.GetLocation(), picture_->GetTypeID(), options) == 0;
}

bool Image::WriteToFile(const File& file, const String& mimeType, int16_t colorDepth)
{
    if (picture_ == nullptr)
        return false;
    FTM::TypeID type = FTM::FileTypeManager::SearchForMime(mimeType.GetCString());
    if (type == FTM::kUnknownType)
        return false;
    return picture_->WriteToFile(file.GetLocation(), type, GX::ImageSaveOptions(colorDepth)) == 0;
}

int32_t Image::GetHorizontalDPI() const
{
    uint32_t horizontal = 0;
    if (picture_ != nullptr)
        picture_->GetDPI(&horizontal, nullptr);
    return static_cast<int32_t>(horizontal);
}

int32_t Image::GetVerticalDPI() const
{
    uint32_t vertical = 0;
    if (picture_ != nullptr)
        picture_->GetDPI(nullptr, &vertical);
    return static_cast<int32_t>(vertical);
}

void Image::SetHorizontalDPI(uint32_t dpi, bool both)
{
    // GX sets both directions in one call, so the one to be left alone is read back first. At 96
    // by 72, a horizontal 300 gives 300 by 72, or 300 by 300 with both.
    SetDPI(dpi, both ? dpi : static_cast<uint32_t>(GetVerticalDPI()));
}

void Image::SetVerticalDPI(uint32_t dpi, bool both)
{
    SetDPI(both ? dpi : static_cast<uint32_t>(GetHorizontalDPI()), dpi);
}

void Image::SetDPI(uint32_t horizontal, uint32_t vertical)
{
    if (picture_ == nullptr)
        return;
    picture_->SetDPI(horizontal, vertical);
    // The encoded bytes and the pixel map carry the old resolution: they are made again from the
    // picture when next asked for.
    DropByProducts();
}

PanelRect Image::GetBounds() const
{
    if (picture_ == nullptr)
        return PanelRect();
    return PanelRect(0, 0, static_cast<int16_t>(picture_->GetWidth()), static_cast<int16_t>(picture_->GetHeight()));
}

bool Image::Stretch(const PanelRect& target, bool keepProportions)
{
    // The source stays the image's own pixel map and must live until the scaling is done;
    // SetPixMap frees it at the end.
    GSPixMapHandle source = GetPixMap();
    if (source == nullptr)
        return false;
    const auto width = static_cast<int32_t>(picture_->GetWidth());
    const auto height = static_cast<int32_t>(picture_->GetHeight());
    const int32_t left = target.GetLeft();
    const int32_t top = target.GetTop();
    int32_t right = target.GetRight();
    int32_t bottom = target.GetBottom();
    if (keepProportions) {
        double sx = std::abs(right - left) / static_cast<double>(width);
        double sy = std::abs(bottom - top) / static_cast<double>(height);
        // The smaller factor makes both sides fit. A 200 by 100 picture in a 100 by 100 target has
        // factors 0.5 and 1.0; 0.5 is taken and the result is 100 by 50.
        double scale = sy > sx ? sx : sy;
        right = left + static_cast<int32_t>(std::trunc(width * scale));
        bottom = top + static_cast<int32_t>(std::trunc(height * scale));
    }
    uint32_t resolution = 0;
    picture_->GetDPI(&resolution, nullptr);
    GSPixMapHandle stretched =
        GXCreateGSPixMap(std::abs(right - left), std::abs(bottom - top), static_cast<int32_t>(resolution),
                         static_cast<int32_t>(resolution), GXGetGSPixMapPixelType(source));
    if (stretched == nullptr)
        return false;
    if (GXStretchGSPixMap(source, GXRect{0, 0, width, height}, stretched, GXRect{left, top, right, bottom}) != 0) {
        // The image does not own the new pixel map yet, so it has to be deleted here on failure.
        GXDeleteGSPixMap(stretched);
        return false;
    }
    // Only now is the old content given up, including encoded bytes that still show the unscaled
    // picture.
    SetPixMap(stretched);
    return true;
}

}  // namespace morvaine
