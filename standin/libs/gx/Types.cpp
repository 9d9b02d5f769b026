// Which image file types GX reads and writes, and how a type id or the data name one.

#include "standin/libs/gx/Codecs.h"

#include <cstring>

namespace standin::gx {
namespace {

// Works out an image codec either from the first bytes of the data or from a registered file type,
// and finds the type id for a codec. Type lookups go through the file-type manager and compare
// MIME type and extension without regard to ASCII case.
char16_t Lower(char16_t c) { return c >= u'A' && c <= u'Z' ? static_cast<char16_t>(c - u'A' + u'a') : c; }

bool SameText(const GS::UniString& text, const char16_t* expected)
{
    // Only the given text is folded, so the expected text must be in lower case. Equal lengths
    // keep the index within both.
    size_t length = std::char_traits<char16_t>::length(expected);
    if (text.GetLength() != length)
        return false;
    for (uint32_t i = 0; i < length; ++i)
        if (Lower(text[i]) != expected[i])
            return false;
    return true;
}

}  // namespace

Codec DetectCodec(const unsigned char* data, size_t size)
{
    static const unsigned char kPng[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    if (data == nullptr)
        return Codec::None;
    if (size >= sizeof(kPng) && std::memcmp(data, kPng, sizeof(kPng)) == 0)
        return Codec::Png;
    // The file header and the size word of the information header.
    if (size >= 18 && data[0] == 'B' && data[1] == 'M')
        return Codec::Bmp;
    // The start-of-image marker and the first marker after it.
    if (size >= 3 && data[0] == 0xFF && data[1] == 0xD8 && data[2] == 0xFF)
        return Codec::Jpeg;
    return Codec::None;
}

Codec CodecOfType(FTM::TypeID type)
{
    // The unknown type selects PNG, whereas an id without a registered type gives None.
    if (type == FTM::kUnknownType)
        return Codec::Png;
    const FTM::FileType* registered = FTM::FileTypeManager::GetType(type);
    if (registered == nullptr)
        return Codec::None;
    // Either match is enough and the order decides: a type with extension png and MIME type
    // image/bmp counts as PNG.
    if (SameText(registered->GetMimeType(), u"image/png") || SameText(registered->GetExtension(), u"png"))
        return Codec::Png;
    if (SameText(registered->GetMimeType(), u"image/bmp") || SameText(registered->GetExtension(), u"bmp"))
        return Codec::Bmp;
    if (SameText(registered->GetMimeType(), u"image/jpeg") || SameText(registered->GetExtension(), u"jpg"))
        return Codec::Jpeg;
    return Codec::None;
}

FTM::TypeID TypeOfCodec(Codec codec)
{
    switch (codec) {
    case Codec::Png:
        return FTM::FileTypeManager::SearchForMime("image/png");
    case Codec::Bmp:
        return FTM::FileTypeManager::SearchForMime("image/bmp");
    case Codec::Jpeg:
        return FTM::FileTypeManager::SearchForMime("image/jpeg");
    case Codec::None:
        break;
    }
    // None becomes the unknown type, which CodecOfType would turn into PNG, so that value does not
    // survive a round trip.
    return FTM::kUnknownType;
}

}  // namespace standin::gx
