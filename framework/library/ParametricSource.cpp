/*
 * Gives a library part access to its sections, details, default parameters and allowed values,
 * fetching each from the host when it is asked for. Scripts and the comment pass through
 * GetSectionText and SetSectionText, and pictures through the same section handles with image
 * conversion around them. Details are kept in details_, with detailsRead_ deciding whether the
 * host is asked again. LoadMemo supplies the parameter list from the part's defaults, and keeps a
 * refused read apart from a part that has nothing to read.
 */
#include "framework/library/ParametricSource.h"

#include "framework/library/ParameterMemoStore.h"
#include "framework/library/TextDatabase.h"
#include "framework/library/TextRecord.h"
#include "framework/library/ValueLists.h"
#include "framework/project/MemoStore.h"
#include "framework/runtime/Image.h"
#include "framework/foundation/HostMemory.h"
#include "framework/foundation/HostOwners.h"
#include "framework/foundation/MemoryBlock.h"
#include "host/acapi/Api.h"
#include "host/acapi/Errors.h"
#include "host/acapi/Parameters.h"
#include "host/io/FileTypeManager.h"

#include <cstring>
#include <utility>

namespace morvaine {
namespace {

constexpr const char* kPreviewMime = "image/jpeg";
constexpr const char* kPreviewReadMime = "image/png";
// The host's depth code of millions of colours with transparency, in which it writes the PNG.
constexpr int32_t kPreviewReadDepth = 7;

// A new image of a copy of the handle's bytes, decoded when the graphics library knows their type.
std::unique_ptr<Image> DecodeImage(GSConstHandle handle)
{
    auto image = std::make_unique<Image>();
    // The image is given a clone, because the handle stays with the caller.
    image->SetEncodedData(CloneHandle(handle));
    return image;
}

}  // namespace

ParametricSource::ParametricSource(const API_LibPart& record, const ComponentVuve& link)
    : ComponentSource(record, link)
{
}

ParametricSource::ParametricSource(const ComponentVuve& link) : ComponentSource(link) {}

// The read state is copied with the details, so the copy does not ask again for details already
// read, but does ask again after a refusal.
ParametricSource::ParametricSource(const ParametricSource& other)
    : ComponentSource(other),
      ComponentParameterMemo(other),
      ComponentResourceMemo(other),
      details_(other.details_ != nullptr ? std::make_unique<API_LibPartDetails>(*other.details_) : nullptr),
      detailsRead_(other.detailsRead_)
{
}

ParametricSource::~ParametricSource() = default;

int32_t ParametricSource::GetPartIndex() const { return ComponentSource::GetPartIndex(); }

const API_LibPart& ParametricSource::GetRecord() const { return ComponentSource::GetRecord(); }

String ParametricSource::GetSectionText(uint32_t code)
{
    const SectionData section = GetSectionHandle(code);
    String text;
    if (section) {
        // HandleToString takes the address of a handle, so it gets that of a local variable.
        GSHandle handle = section.Get();
        HandleToString(&handle, text);
    }
    return text;
}

void ParametricSource::SetSectionText(uint32_t code, const String& text)
{
    GSHandle handle = nullptr;
    StringToHandle(text, &handle);
    SetSectionHandle(code, handle);
}

String ParametricSource::GetMasterScript() { return GetSectionText(acapi::kSectMasterScript); }

String ParametricSource::Get2DScript() { return GetSectionText(acapi::kSect2DScript); }

String ParametricSource::Get3DScript() { return GetSectionText(acapi::kSect3DScript); }

String ParametricSource::GetComment() { return GetSectionText(acapi::kSectComment); }

String ParametricSource::GetParameterScript() { return GetSectionText(acapi::kSectParameterScript); }

String ParametricSource::GetInterfaceScript() { return GetSectionText(acapi::kSectInterfaceScript); }

void ParametricSource::SetMasterScript(const String& text) { SetSectionText(acapi::kSectMasterScript, text); }

void ParametricSource::Set2DScript(const String& text) { SetSectionText(acapi::kSect2DScript, text); }

void ParametricSource::Set3DScript(const String& text) { SetSectionText(acapi::kSect3DScript, text); }

void ParametricSource::SetComment(const String& text) { SetSectionText(acapi::kSectComment, text); }

void ParametricSource::SetParameterScript(const String& text) { SetSectionText(acapi::kSectParameterScript, text); }

void ParametricSource::SetInterfaceScript(const String& text) { SetSectionText(acapi::kSectInterfaceScript, text); }

TextRecord* ParametricSource::GetValueLists(const String& parameterName)
{
    if (valueLists_ == nullptr)
        valueLists_ = ReadValueLists(GetParameterScript());
    // ReadValueLists can answer without a table, so the pointer is tested again before the lookup.
    return valueLists_ != nullptr ? FindValueList(*valueLists_, parameterName) : nullptr;
}

std::unique_ptr<Image> ParametricSource::GetPreviewImage()
{
    const SectionData preview = GetSectionHandle(acapi::kSectPreview);
    if (!preview)
        return nullptr;
    acapi::MimeConversion conversion{};
    conversion.input = preview.Get();
    conversion.outputMime = kPreviewReadMime;
    conversion.newOutput = 1;
    conversion.depth = kPreviewReadDepth;
    const GSErrCode result = ACAPI_Goodies(acapi::kConvertMimeImage, &conversion);
    // The output gets its owner before the error test, so that the early return releases it too.
    HostHandle converted(conversion.output);
    if (result != acapi::kNoError || converted.Get() == nullptr)
        return nullptr;
    return DecodeImage(converted.Get());
}

std::unique_ptr<Image> ParametricSource::GetPictureImage()
{
    const SectionData picture = GetSectionHandle(acapi::kSectPicture);
    // Unlike the preview, the picture is decoded from its section's bytes without a conversion by
    // the host.
    return picture ? DecodeImage(picture.Get()) : nullptr;
}

void ParametricSource::SetPreviewImage(Image& image)
{
    const FTM::TypeID jpeg = FTM::FileTypeManager::SearchForMime(kPreviewMime);
    // An image keeps the data it was made from and hands them out whatever their type; the preview is
    // JPEG, so a picture is encoded afresh from its pixels.
    Image encoded(image);
    if (encoded.HasPicture())
        encoded.SetPixMap(encoded.GetPixMap());
    const MemoryBlock& data = encoded.GetEncodedData(jpeg);
    // The MIME text has 10 characters, so with its zero byte it fills 11 bytes and the JPEG data
    // start at offset 11.
    MemoryBlock section(kPreviewMime, static_cast<GSSize>(std::strlen(kPreviewMime) + 1));
    // Without encoded data the section consists of the MIME text and its zero byte alone.
    if (data.GetSize() > 0)
        section.Append(*data.GetHandle(), data.GetSize());
    // Detach hands the handle over, so the block no longer frees it on return.
    SetSectionHandle(acapi::kSectPreview, section.Detach());
}

API_LibPartDetails& ParametricSource::GetDetails()
{
    // The result can be ignored: ReadDetails has allocated details_ on every path, with zero bytes
    // after a refusal.
    ReadDetails();
    return *details_;
}

HostRead ParametricSource::ReadDetails()
{
    // The pointer is tested first because detailsRead_ starts as kNone, which would otherwise pass
    // for a finished read. Once the details exist, kRead and kNone are final and kRefused alone
    // leads to another read.
    if (details_ == nullptr)
        details_ = std::make_unique<API_LibPartDetails>();
    else if (detailsRead_ != HostRead::kRefused)
        return detailsRead_;
    if (!IsValid())
        return detailsRead_ = HostRead::kNone;
    // Read into a local record, so that a failed call cannot leave half-filled bytes in details_.
    // The assignments below write in place, so a reference handed out by GetDetails stays valid.
    API_LibPartDetails read{};
    if (ACAPI_LibPart_GetDetails(GetPartIndex(), &read) != acapi::kNoError) {
        *details_ = API_LibPartDetails{};
        return detailsRead_ = HostRead::kRefused;
    }
    *details_ = read;
    return detailsRead_ = HostRead::kRead;
}

// For a part that is not valid the read answers kNone, and the flag is still set in the zero
// details kept here.
void ParametricSource::SetDetailsFlag(uint8_t API_LibPartDetails::*flag, bool on)
{
    // Bytes set over details the host would not give would be lost at the next read, or saved over
    // the part's own.
    if (ReadDetails() != HostRead::kRefused)
        (*details_).*flag = on ? 1 : 0;
}

// Answers false while the host refuses the details, since zero bytes stand in for them.
bool ParametricSource::GetDetailsFlag0() { return GetDetails().flag0 != 0; }

void ParametricSource::SetDetailsFlag0(bool on) { SetDetailsFlag(&API_LibPartDetails::flag0, on); }

bool ParametricSource::GetDetailsFlag2() { return GetDetails().flag2 != 0; }

void ParametricSource::SetDetailsFlag2(bool on) { SetDetailsFlag(&API_LibPartDetails::flag2, on); }

void ParametricSource::LoadMemo(uint32_t mask, std::unique_ptr<MemoStore>& store)
{
    // A list not yet loaded is read whatever the caller asked for: with the memo mask 4, a request
    // of 1 becomes 5. A loaded list is read over only when the request itself contains its bit.
    if (!GetLoadedFlag())
        mask |= GetMemoMask();
    // A store passed in is used as it is; otherwise the one made here goes back to the caller
    // through the reference, for use by further parts.
    if (store == nullptr) {
        auto defaults = std::make_unique<ParameterMemoStore>();
        // A refused read leaves the list unread, so that its next use asks again; a part with nothing
        // to read (no parameters, or no library) reads the empty store as its empty list.
        if (LoadDefaults(*defaults, false) == HostRead::kRefused)
            return;
        // Moved only after the refusal test, so a refused read leaves the caller's pointer null.
        store = std::move(defaults);
    }
    if ((mask & GetMemoMask()) != 0)
        ReadFrom(*store);
}

double ParametricSource::GetA() const { return ComponentParameterMemo::GetA(); }

double ParametricSource::GetB() const { return ComponentParameterMemo::GetB(); }

ComponentVuve ParametricSource::GetLibraryPart() const { return GetVuve(); }

void ParametricSource::SetA(double value)
{
    SetDefaultA(value);
    // Called by its qualified name, as a plain SetA would call this override again.
    ComponentParameterMemo::SetA(value);
}

void ParametricSource::SetB(double value)
{
    SetDefaultB(value);
    ComponentParameterMemo::SetB(value);
}

bool ParametricSource::StoreAsDefaults() { return true; }

void ParametricSource::FillParameterOwner(API_ParamOwnerType& owner, bool& isDefault)
{
    // Only the library index is filled in; the owner's other fields stay as the caller set them.
    owner.libInd = GetPartIndex();
    isDefault = true;
}

}  // namespace morvaine
