#include "framework/element/StyledString.h"

#include "framework/foundation/StringUtilities.h"

namespace morvaine {
namespace {

template <typename T>
T* CopyOf(const T* object)
{
    return CloneOwned(object);
}

// The paragraph start after the first line break at or after position: kNone when there is no break
// or the break ends the text.
uint32_t NextParagraphStart(const String& text, uint32_t position)
{
    const LineBreak found = FindLineBreak(text, position);
    return found.first == kNone ? kNone : found.next;
}

// The number of characters of the text that start before the byte offset.
uint32_t CharactersBefore(const char* text, uint32_t byteOffset)
{
    // CountCharacters counts the characters that start at or before its limit, and none for a limit of 0.
    if (byteOffset <= 1)
        return byteOffset == 1 && text[0] != 0 ? 1 : 0;
    return CountCharacters(text, byteOffset - 1);
}

}  // namespace

StyledString::StyledString() { ResetMaps(); }

StyledString::StyledString(const char* text, uint32_t count) : String(text, count) { ResetMaps(); }

StyledString::StyledString(uint32_t byteLength, char fill) : String(byteLength, fill) { ResetMaps(); }

StyledString::StyledString(const String& text, uint32_t start, uint32_t count)
    : String(text, start, count == 0 ? kNone : count)
{
    ResetMaps();
}

StyledString::StyledString(const IO::Name& name) : String(name) { ResetMaps(); }

StyledString::StyledString(const GS::UniString& text, uint32_t start, uint32_t count) : String(text, start, count)
{
    ResetMaps();
}

StyledString::StyledString(const StyledString& other) : String(other), styles_(other.styles_), rulers_(other.rulers_)
{
}

StyledString& StyledString::operator=(const StyledString& other)
{
    if (this == &other)
        return *this;
    // The copies are made first, so that a failure leaves this text as it was.
    StyleMap styles(other.styles_);
    RulerMap rulers(other.rulers_);
    String::Assign(other.GetCString(), kNone);
    styles_.swap(styles);
    rulers_.swap(rulers);
    return *this;
}

StyledString::~StyledString() = default;

StyledString* StyledString::Clone() const { return new StyledString(*this); }

void StyledString::Resize(uint32_t byteLength)
{
    const uint32_t byteCount = GetByteLength();
    if (byteLength <= byteCount) {
        // The characters that start before the byte keep their runs.
        const uint32_t kept = CharactersBefore(GetCString(), byteLength);
        styles_.EraseFrom(kept);
        rulers_.EraseFrom(kept);
    }
    String::Resize(byteLength);
}

void StyledString::Assign(const char* text, uint32_t count)
{
    ResetMaps();
    String::Assign(text, count);
}

void StyledString::Clear()
{
    ResetMaps();
    String::Clear();
}

StyledString& StyledString::Replace(uint32_t start, uint32_t count, const String& source, uint32_t sourceStart,
                                    uint32_t sourceCount)
{
    // A plain piece, taken before this text changes (the source may be this text).
    const StyledString inserted(source.String::GetSubString(sourceStart, sourceCount));
    const uint32_t length = GetLength();
    if (start == kNone || start > length)
        return Append(inserted);
    if (count == kNone || count > length - start)
        count = length - start;
    const StyledString tail = GetSubString(start + count);
    Resize(GetByteLength(start));
    Append(inserted);
    return Append(tail);
}

StyledString& StyledString::Append(const StyledString& other)
{
    if (other.IsEmpty())
        return *this;
    if (&other == this) {
        const StyledString copy(other);
        return Append(copy);
    }
    if (IsEmpty())
        return *this = other;

    const uint32_t junction = GetLength();
    String::Append(other);
    for (const auto& [position, style] : other.styles_)
        styles_.Set(junction + position, CopyOf(style));

    // Each paragraph that begins inside the appended text takes the other's next ruler.
    uint32_t paragraph = NextParagraphStart(*this, junction - 1);
    for (const auto& [position, ruler] : other.rulers_) {
        if (paragraph == kNone)
            break;
        if (junction + position < paragraph)
            continue;
        rulers_.Set(paragraph, CopyOf(ruler));
        paragraph = NextParagraphStart(*this, paragraph);
    }
    return *this;
}

void StyledString::SetStyle(const TextStyle& style, uint32_t start, uint32_t count)
{
    styles_.Apply(style, start, count, GetLength());
}

void StyledString::SetRuler(const TextRuler& ruler, uint32_t start, uint32_t count)
{
    rulers_.Apply(ruler, start, count, GetLength());
}

StyledString StyledString::GetSubString(uint32_t start, uint32_t count) const
{
    StyledString piece(String::GetSubString(start, count));
    if (piece.IsEmpty())
        return piece;
    const uint32_t length = GetLength();
    const uint32_t pieceLength = piece.GetLength();
    piece.styles_.DeleteAll();
    piece.rulers_.DeleteAll();
    piece.styles_.CopyRange(styles_, start, pieceLength, length);
    piece.rulers_.CopyRange(rulers_, start, pieceLength, length);
    return piece;
}

StyledString StyledString::ToUpper() const
{
    StyledString changed(String::ToUpper());
    changed.styles_ = styles_;
    changed.rulers_ = rulers_;
    return changed;
}

StyledString StyledString::ToLower() const
{
    StyledString changed(String::ToLower());
    changed.styles_ = styles_;
    changed.rulers_ = rulers_;
    return changed;
}

void StyledString::ResetMaps()
{
    styles_.Reset();
    rulers_.Reset();
}

}  // namespace morvaine
