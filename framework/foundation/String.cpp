#include "framework/foundation/String.h"

#include "framework/foundation/HostMemory.h"
#include "host/acapi/Api.h"
#include "host/acapi/Requests.h"
#include "host/gs/Characters.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cstring>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

namespace morvaine {
namespace {

// Every character function is asked about the system page explicitly.
constexpr GSCharCode kSystemCode = GS::kCharCodeSystem;

// Steps through text in the system page. On a single-byte page every byte but the terminator is one
// character, so the host is asked only once per operation; the answers are the same either way. Every
// page the system runs under keeps ASCII whole: a character that starts with a byte below 0x80 is that
// byte alone (the lead bytes of the double-byte pages and every byte of a longer UTF-8 character are
// 0x80 or above), so the host is asked only about the characters that start with a byte above it. The
// page is asked for at every construction because a test may switch it.
class CharStepper {
public:
    CharStepper() : singleByte_(CHGetMaxCharBytes(kSystemCode) == 1) {}

    bool IsSingleByte() const { return singleByte_; }

    // Bytes of the character at text: 0 at the terminator.
    uint32_t Bytes(const char* text) const
    {
        if (singleByte_ || static_cast<unsigned char>(*text) < 0x80)
            return *text != 0 ? 1 : 0;
        return static_cast<uint32_t>(CHCharBytes(text, kSystemCode));
    }

private:
    bool singleByte_;
};

// Whether p points into the block (including its terminator). Total order of std::less, because p
// may point anywhere.
bool PointsInto(const char* block, const char* p)
{
    if (block == nullptr || p == nullptr)
        return false;
    const std::less<const char*> before;
    return !before(p, block) && before(p, block + GetPtrSize(block));
}

// The number of characters among the first count characters of text (kNone: all of them).
uint32_t CountUpTo(const char* text, uint32_t count)
{
    if (text == nullptr || count == 0)
        return 0;
    const CharStepper step;
    if (step.IsSingleByte())
        return static_cast<uint32_t>(count == kNone ? std::strlen(text) : strnlen(text, count));
    uint32_t characters = 0;
    for (uint32_t offset = 0; count == kNone || characters < count; ++characters) {
        const uint32_t bytes = step.Bytes(text + offset);
        if (bytes == 0)
            break;
        offset += bytes;
    }
    return characters;
}

// The byte offset at which each character of a non-null text starts, followed by the offset of the
// terminator, so that character i takes offsets[i + 1] - offsets[i] bytes.
std::vector<uint32_t> CharacterOffsets(const char* text)
{
    std::vector<uint32_t> offsets;
    // A text has at most as many characters as bytes: one block, where growing by steps would take
    // a new one at every doubling for every text trimmed or searched from its end.
    offsets.reserve(std::strlen(text) + 1);
    const CharStepper step;
    uint32_t offset = 0;
    for (uint32_t bytes; (bytes = step.Bytes(text + offset)) != 0; offset += bytes)
        offsets.push_back(offset);
    offsets.push_back(offset);
    return offsets;
}

// The characters of a set, stepped through once for a whole search rather than for every character the
// search looks at: those of one byte in a table by byte, the longer ones as pieces of the set.
class CharacterSet {
public:
    CharacterSet(const char* set, const CharStepper& step)
    {
        for (uint32_t offset = 0, bytes; (bytes = step.Bytes(set + offset)) != 0; offset += bytes) {
            if (bytes == 1)
                single_[static_cast<unsigned char>(set[offset])] = true;
            else
                longer_.emplace_back(set + offset, bytes);
        }
    }

    // Whether the character of the given bytes at text is one of the set's.
    bool Holds(const char* text, uint32_t bytes) const
    {
        if (bytes == 1)
            return single_[static_cast<unsigned char>(*text)];
        for (const std::string_view& piece : longer_)
            if (piece.size() == bytes && std::memcmp(piece.data(), text, bytes) == 0)
                return true;
        return false;
    }

private:
    std::array<bool, 256> single_{};
    std::vector<std::string_view> longer_;
};

// Moves the place through the characters of text that start before the limit until stop (given a
// character's first byte and its bytes) answers true for one, and answers true with the place at that
// character; otherwise false with the place at the first character at or past the limit, or at the end.
template <typename Stop>
bool StepUntil(const char* text, TextPlace& place, uint32_t limit, const CharStepper& step, Stop stop)
{
    for (uint32_t bytes; place.byte < limit && (bytes = step.Bytes(text + place.byte)) != 0; ++place.index) {
        if (stop(text + place.byte, bytes))
            return true;
        place.byte += bytes;
    }
    return false;
}

// Whether the characters of text from at take exactly the given bytes, that is, whether a piece of that
// many bytes that equals them byte for byte ends where a character of text ends.
bool EndsOnCharacter(const char* at, uint32_t bytes, const CharStepper& step)
{
    if (step.IsSingleByte())
        return true;
    uint32_t taken = 0;
    while (taken < bytes) {
        const uint32_t next = step.Bytes(at + taken);
        if (next == 0)
            return false;
        taken += next;
    }
    return taken == bytes;
}

// Moves the place to the first occurrence of the pattern's bytes, a whole number of characters of
// text, that starts before the limit (see StepUntil). An empty pattern is never found.
bool FindPattern(const char* text, const char* pattern, uint32_t patternBytes, TextPlace& place, uint32_t limit,
                 const CharStepper& step)
{
    return StepUntil(text, place, limit, step, [&](const char* at, uint32_t) {
        // strncmp stops at the text's terminator, where the pattern, which holds no terminator within
        // its bytes, differs.
        return patternBytes != 0 && *at == *pattern && std::strncmp(at, pattern, patternBytes) == 0 &&
               EndsOnCharacter(at, patternBytes, step);
    });
}

// A byte length the host can hold together with its terminator.
uint32_t CheckedBlockLength(uint64_t byteLength)
{
    if (byteLength >= static_cast<uint64_t>(INT32_MAX))
        throw BadAllocation();
    return static_cast<uint32_t>(byteLength);
}

}  // namespace

uint32_t CountCharacterBytes(const char* text, uint32_t count)
{
    if (text == nullptr || count == 0)
        return 0;
    const CharStepper step;
    if (step.IsSingleByte())
        return static_cast<uint32_t>(count == kNone ? std::strlen(text) : strnlen(text, count));
    uint32_t offset = 0;
    for (uint32_t characters = 0; count == kNone || characters < count; ++characters) {
        const uint32_t bytes = step.Bytes(text + offset);
        if (bytes == 0)
            break;
        offset += bytes;
    }
    return offset;
}

uint32_t GetCharacterOffset(const char* text, uint32_t index)
{
    if (index == 0)
        return 0;
    if (text == nullptr || index == kNone)
        return kNone;
    const CharStepper step;
    // On a single-byte page the index is the offset, when the text has that many characters and one.
    if (step.IsSingleByte())
        return strnlen(text, static_cast<size_t>(index) + 1) > index ? index : kNone;
    uint32_t offset = 0;
    for (uint32_t characters = 0; characters < index; ++characters) {
        const uint32_t bytes = step.Bytes(text + offset);
        if (bytes == 0)
            return kNone;
        offset += bytes;
    }
    return step.Bytes(text + offset) != 0 ? offset : kNone;
}

uint32_t CountCharacters(const char* text, uint32_t byteLimit)
{
    if (text == nullptr || byteLimit == 0)
        return 0;
    const CharStepper step;
    if (step.IsSingleByte())
        return static_cast<uint32_t>(byteLimit == kNone ? std::strlen(text)
                                                        : strnlen(text, static_cast<size_t>(byteLimit) + 1));
    uint32_t characters = 0;
    for (uint32_t offset = 0; byteLimit == kNone || offset <= byteLimit; ++characters) {
        const uint32_t bytes = step.Bytes(text + offset);
        if (bytes == 0)
            break;
        offset += bytes;
    }
    return characters;
}

bool TextsEqual(const char* a, const char* b, uint32_t count)
{
    const uint32_t bytes = CountCharacterBytes(a, count);
    if (bytes != CountCharacterBytes(b, count))
        return false;
    return bytes == 0 || std::memcmp(a, b, bytes) == 0;
}

bool IsIdentifierCharacter(char c)
{
    return c == '_' || CHisAlnum(c, kSystemCode);
}

// ---- Construction --------------------------------------------------------------------------------

String::String(const char* text, uint32_t count)
{
    Assign(text, count);
}

String::String(uint32_t count, char c)
{
    SetLength(count, c);
}

String::String(const String& other, uint32_t start, uint32_t count)
{
    if (count == 0)
        return;
    const uint32_t offset = GetCharacterOffset(other.text_, start);
    if (offset != kNone)
        Assign(other.text_ + offset, count);
}

String::String(String&& other) noexcept : text_(other.text_)
{
    other.text_ = nullptr;
}

String::String(const IO::Name& name) : String(name.ToString()) {}

String::String(const GS::UniString& text, uint32_t start, uint32_t count)
{
    if (count == 0)
        return;
    const std::string converted = text.ToCStr(0, GS::UniString::kToEnd, GS::kCharCodeDefault);
    const uint32_t offset = GetCharacterOffset(converted.c_str(), start);
    if (offset != kNone)
        Assign(converted.c_str() + offset, count);
}

String::~String()
{
    KillPtr(&text_);
}

String& String::operator=(const String& other)
{
    if (this != &other)
        Assign(other.text_, kNone);
    return *this;
}

String& String::operator=(const char* text)
{
    Assign(text, kNone);
    return *this;
}

String& String::operator=(const GS::UniString& text)
{
    const std::string converted = text.ToCStr(0, GS::UniString::kToEnd, GS::kCharCodeDefault);
    Assign(converted.c_str(), kNone);
    return *this;
}

// ---- The replaceable operations ------------------------------------------------------------------

String* String::Clone() const
{
    return new String(*this);
}

void String::Resize(uint32_t byteLength)
{
    if (byteLength > 0) {
        const uint32_t blockSize = CheckedBlockLength(byteLength) + 1;
        if (text_ == nullptr)
            text_ = AllocatePtr(static_cast<GSSize>(blockSize));
        else if (byteLength > GetCapacity())
            ResizePtr(&text_, static_cast<GSSize>(blockSize));
    }
    if (text_ != nullptr)
        text_[byteLength] = 0;
}

void String::Assign(const char* text, uint32_t count)
{
    if (text == text_)
        return;
    const uint32_t bytes = CountCharacterBytes(text, count);
    if (PointsInto(text_, text)) {
        // Resizing writes a terminator into the block and may move it, either of which would cut or
        // free the source; take the bytes out first.
        const std::string source(text, bytes);
        Resize(bytes);
        if (bytes > 0)
            std::memcpy(text_, source.data(), bytes);
        return;
    }
    Resize(bytes);
    if (bytes > 0)
        std::memcpy(text_, text, bytes);
}

void String::Clear()
{
    if (text_ != nullptr)
        text_[0] = 0;
}

String& String::Replace(uint32_t start, uint32_t count, const String& source, uint32_t sourceStart,
                        uint32_t sourceCount)
{
    const String piece = source.GetSubString(sourceStart, sourceCount);
    const uint32_t length = GetLength();
    if (start == kNone || start > length)
        return Append(piece);
    if (count == kNone || count > length - start)
        count = length - start;
    const String tail = GetSubString(start + count);
    Resize(CountCharacterBytes(text_, start));
    Append(piece);
    return Append(tail);
}

// ---- Queries -------------------------------------------------------------------------------------

bool String::IsEmpty() const
{
    return text_ == nullptr || text_[0] == 0;
}

const char* String::GetCString() const
{
    return text_ != nullptr ? text_ : "";
}

uint32_t String::GetLength(uint32_t byteLimit) const
{
    return CountCharacters(text_, byteLimit);
}

uint32_t String::GetByteLength(uint32_t count) const
{
    return CountCharacterBytes(text_, count);
}

uint32_t String::GetCapacity() const
{
    return text_ != nullptr ? static_cast<uint32_t>(GetPtrSize(text_)) - 1 : 0;
}

const char* String::At(uint32_t index) const
{
    const uint32_t offset = GetCharacterOffset(text_, index);
    if (text_ == nullptr || offset == kNone || text_[offset] == 0)
        throw std::out_of_range("");
    return text_ + offset;
}

char* String::At(uint32_t index)
{
    return const_cast<char*>(std::as_const(*this).At(index));
}

String String::GetSubString(uint32_t start, uint32_t count) const
{
    if (start == kNone)
        return String();
    return String(*this, start, count);
}

double String::GetLineLength(int16_t font, uint16_t face, double height, double size, int16_t value) const
{
    if (IsEmpty())
        return 0.0;
    acapi::TextLineLengthRecord record;
    std::memset(&record, 0, sizeof record);
    record.value = value;
    record.valueByte = static_cast<uint8_t>(value & 0xFF);
    record.font = font;
    record.face = face;
    record.height = height;
    record.size = size;
    record.text = text_;
    double width = 0.0;
    if (ACAPI_Goodies(acapi::kGetTextLineLength, &record, &width) != 0)
        return 0.0;
    return width;
}

// ---- Comparison ----------------------------------------------------------------------------------

int32_t String::Compare(const String& other) const
{
    if (IsEmpty())
        return other.IsEmpty() ? 0 : -1;
    if (other.IsEmpty())
        return 1;
    return CHCompareTexts(text_, -1, other.text_, -1, kCHCaseSensitive, kSystemCode);
}

bool String::operator==(const char* text) const
{
    if (text == nullptr || text[0] == 0)
        return IsEmpty();
    return !IsEmpty() && CHCompareTexts(text_, -1, text, -1, kCHCaseSensitive, kSystemCode) == 0;
}

// ---- Changing ------------------------------------------------------------------------------------

String& String::Append(const char* text, uint32_t count)
{
    const uint32_t bytes = CountCharacterBytes(text, count);
    if (bytes == 0)
        return *this;
    // Appending a String to itself: growing the block would free the source.
    std::string ownCopy;
    if (PointsInto(text_, text)) {
        ownCopy.assign(text, bytes);
        text = ownCopy.data();
    }
    const uint32_t oldBytes = GetByteLength();
    Resize(CheckedBlockLength(static_cast<uint64_t>(oldBytes) + bytes));
    std::memcpy(text_ + oldBytes, text, bytes);
    return *this;
}

String& String::Append(const String& other)
{
    return Append(other.text_, kNone);
}

String& String::operator+=(char c)
{
    const char single[2] = {c, 0};
    return Append(single, kNone);
}

String& String::Insert(uint32_t index, const String& source, uint32_t sourceStart, uint32_t sourceCount)
{
    return Replace(index, 0, source, sourceStart, sourceCount);
}

String& String::Erase(uint32_t start, uint32_t count)
{
    return Replace(start, count, String(), 0, kNone);
}

void String::SetLength(uint32_t byteLength, char c)
{
    const uint32_t oldBytes = GetByteLength();
    Resize(byteLength);
    if (oldBytes < byteLength)
        std::memset(text_ + oldBytes, c, byteLength - oldBytes);
}

void String::Reserve(uint32_t byteLength)
{
    if (byteLength == 0)
        return;
    const uint32_t blockSize = CheckedBlockLength(byteLength) + 1;
    if (text_ == nullptr)
        text_ = AllocatePtr(static_cast<GSSize>(blockSize));
    else if (byteLength > GetCapacity())
        ResizePtr(&text_, static_cast<GSSize>(blockSize));
}

String String::ToUpper() const
{
    String result(*this);
    if (!result.IsEmpty())
        CHtoUpper(result.text_, -1, kSystemCode);
    return result;
}

String String::ToLower() const
{
    String result(*this);
    if (!result.IsEmpty())
        CHtoLower(result.text_, -1, kSystemCode);
    return result;
}

String& String::Reverse()
{
    const uint32_t bytes = GetByteLength();
    if (bytes < 2)
        return *this;
    const CharStepper step;
    std::string reversed(bytes, '\0');
    for (uint32_t offset = 0, size; (size = step.Bytes(text_ + offset)) != 0; offset += size)
        std::memcpy(&reversed[bytes - offset - size], text_ + offset, size);
    std::memcpy(text_, reversed.data(), bytes);
    return *this;
}

void String::Split(const String& delimiter, std::vector<String>& items) const
{
    // The text or the delimiter may be one of the items: both are copied before the list is cleared.
    const String text(*this);
    const String ownDelimiter(delimiter);
    items.clear();
    const uint32_t delimiterLength = ownDelimiter.GetLength();
    TextPlace from;
    for (;;) {
        TextPlace found = from;
        if (!text.Find(ownDelimiter, found)) {
            items.push_back(text.GetSubString(from, found));
            return;
        }
        items.push_back(text.GetSubString(from, found));
        from = found;
        text.Advance(from, delimiterLength);
    }
}

// ---- Searching -----------------------------------------------------------------------------------

uint32_t String::Find(const char* text, uint32_t start, uint32_t count) const
{
    if (text == nullptr || IsEmpty() || start == kNone)
        return kNone;
    const uint32_t offset = GetCharacterOffset(text_, start);
    if (offset == kNone)
        return kNone;
    TextPlace place{start, offset};
    const CharStepper step;
    return FindPattern(text_, text, CountCharacterBytes(text, count), place, kNone, step) ? place.index : kNone;
}

uint32_t String::Find(const String& text, uint32_t start) const
{
    return Find(text.GetCString(), start, text.GetLength());
}

uint32_t String::Find(char c, uint32_t start) const
{
    if (IsEmpty() || c == 0)
        return kNone;
    const uint32_t startOffset = GetCharacterOffset(text_, start);
    if (startOffset == kNone)
        return kNone;
    const CharStepper step;
    uint32_t index = start;
    for (uint32_t offset = startOffset, bytes; (bytes = step.Bytes(text_ + offset)) != 0; offset += bytes, ++index) {
        if (bytes == 1 && text_[offset] == c)
            return index;
    }
    return kNone;
}

namespace {

// Moves the place to the first character before the limit that is (wanted true) or is not one of set
// (see StepUntil).
bool FindInSet(const char* text, const char* set, TextPlace& place, uint32_t limit, bool wanted)
{
    const bool empty = set == nullptr || set[0] == 0;
    const CharStepper step;
    const CharacterSet characters(empty ? "" : set, step);
    return StepUntil(text, place, limit, step, [&](const char* at, uint32_t bytes) {
        return !empty && characters.Holds(at, bytes) == wanted;
    });
}

// The first character at or after start that is (wanted true) or is not one of set.
uint32_t FindFirstMatch(const char* text, const char* set, uint32_t start, bool wanted)
{
    if (text == nullptr || text[0] == 0 || set == nullptr || set[0] == 0)
        return kNone;
    const uint32_t startOffset = GetCharacterOffset(text, start);
    if (startOffset == kNone)
        return kNone;
    TextPlace place{start, startOffset};
    return FindInSet(text, set, place, kNone, wanted) ? place.index : kNone;
}

// The last character at or before start (kNone: the last one) that is (wanted true) or is not one of
// set.
uint32_t FindLastMatch(const char* text, const char* set, uint32_t start, bool wanted)
{
    if (text == nullptr || text[0] == 0 || set == nullptr || set[0] == 0)
        return kNone;
    const std::vector<uint32_t> offsets = CharacterOffsets(text);
    const uint32_t length = static_cast<uint32_t>(offsets.size()) - 1;
    if (start == kNone)
        start = length - 1;
    else if (start >= length)
        return kNone;
    const CharStepper step;
    const CharacterSet characters(set, step);
    for (uint32_t index = start + 1; index-- > 0;) {
        const uint32_t bytes = offsets[index + 1] - offsets[index];
        if (characters.Holds(text + offsets[index], bytes) == wanted)
            return index;
    }
    return kNone;
}

}  // namespace

uint32_t String::FindFirstOf(const char* set, uint32_t start) const
{
    return FindFirstMatch(text_, set, start, true);
}

uint32_t String::FindFirstOf(const String& set, uint32_t start) const
{
    return FindFirstMatch(text_, set.GetCString(), start, true);
}

uint32_t String::FindFirstNotOf(const char* set, uint32_t start) const
{
    return FindFirstMatch(text_, set, start, false);
}

uint32_t String::FindFirstNotOf(const String& set, uint32_t start) const
{
    return FindFirstMatch(text_, set.GetCString(), start, false);
}

uint32_t String::FindLastOf(const char* set, uint32_t start) const
{
    return FindLastMatch(text_, set, start, true);
}

uint32_t String::FindLastOf(const String& set, uint32_t start) const
{
    return FindLastMatch(text_, set.GetCString(), start, true);
}

uint32_t String::FindLastNotOf(const char* set, uint32_t start) const
{
    return FindLastMatch(text_, set, start, false);
}

uint32_t String::FindLastNotOf(const String& set, uint32_t start) const
{
    return FindLastMatch(text_, set.GetCString(), start, false);
}

uint32_t String::ReverseFind(const char* text, uint32_t start, uint32_t count) const
{
    if (text == nullptr || IsEmpty())
        return kNone;
    const uint32_t patternLength = CountUpTo(text, count);
    if (patternLength == 0)
        return kNone;
    const uint32_t patternBytes = CountCharacterBytes(text, patternLength);
    const std::vector<uint32_t> offsets = CharacterOffsets(text_);
    const uint32_t length = static_cast<uint32_t>(offsets.size()) - 1;
    if (patternLength > length)
        return kNone;
    const uint32_t lastFit = length - patternLength;
    if (start == kNone || start > lastFit)
        start = lastFit;
    for (uint32_t index = start + 1; index-- > 0;) {
        const char* candidate = text_ + offsets[index];
        if (CountCharacterBytes(candidate, patternLength) == patternBytes &&
            std::memcmp(candidate, text, patternBytes) == 0)
            return index;
    }
    return kNone;
}

uint32_t String::ReverseFind(const String& text, uint32_t start) const
{
    return ReverseFind(text.GetCString(), start, text.GetLength());
}

uint32_t String::FindWord(const char* text, uint32_t start, uint32_t count) const
{
    const uint32_t patternBytes = CountCharacterBytes(text, count);
    if (patternBytes == 0 || IsEmpty() || start == kNone)
        return kNone;
    const uint32_t offset = GetCharacterOffset(text_, start);
    if (offset == kNone)
        return kNone;
    // The character before each one looked at, carried along the walk (none before the first).
    uint32_t before = start == 0 ? kNone : GetCharacterOffset(text_, start - 1);
    TextPlace place{start, offset};
    const CharStepper step;
    const bool found = StepUntil(text_, place, kNone, step, [&](const char* at, uint32_t) {
        const bool wordBefore = before != kNone && IsIdentifierCharacter(text_[before]);
        before = static_cast<uint32_t>(at - text_);
        // The byte after a match is the first of the next character, or the terminator.
        return !wordBefore && *at == *text && std::strncmp(at, text, patternBytes) == 0 &&
               EndsOnCharacter(at, patternBytes, step) && !IsIdentifierCharacter(at[patternBytes]);
    });
    return found ? place.index : kNone;
}

bool String::Find(const String& text, TextPlace& place, uint32_t byteLimit) const
{
    const CharStepper step;
    return FindPattern(GetCString(), text.GetCString(), text.GetByteLength(), place, byteLimit, step);
}

bool String::FindFirstOf(const char* set, TextPlace& place, uint32_t byteLimit) const
{
    return FindInSet(GetCString(), set, place, byteLimit, true);
}

bool String::FindFirstNotOf(const char* set, TextPlace& place, uint32_t byteLimit) const
{
    return FindInSet(GetCString(), set, place, byteLimit, false);
}

void String::Advance(TextPlace& place, uint32_t count) const
{
    const CharStepper step;
    const char* text = GetCString();
    for (uint32_t bytes; count > 0 && (bytes = step.Bytes(text + place.byte)) != 0; --count, ++place.index)
        place.byte += bytes;
}

TextPlace String::GetPlace(uint32_t index) const
{
    TextPlace place;
    Advance(place, index);
    return place;
}

String String::GetSubString(const TextPlace& from, const TextPlace& to) const
{
    String piece;
    if (to.byte > from.byte) {
        const uint32_t bytes = to.byte - from.byte;
        piece.Resize(bytes);
        std::memcpy(piece.text_, text_ + from.byte, bytes);
    }
    return piece;
}

// ---- Conversion ----------------------------------------------------------------------------------

char* String::CopyTo(char* buffer, uint32_t size) const
{
    if (buffer == nullptr || size == 0)
        return buffer;
    const char* text = GetCString();
    uint32_t bytes = 0;
    if (size == kNone) {
        bytes = GetByteLength();
    } else {
        const CharStepper step;
        for (uint32_t next; (next = step.Bytes(text + bytes)) != 0 && bytes + next <= size - 1;)
            bytes += next;
    }
    std::memcpy(buffer, text, bytes);
    buffer[bytes] = 0;
    return buffer;
}

GS::UniString& String::CopyTo(GS::UniString& target, uint32_t count) const
{
    target = GetSubString(0, count).GetCString();
    return target;
}

GS::UniChar* String::CopyToUnicode(GS::UniChar* buffer, uint32_t sizeBytes) const
{
    if (buffer == nullptr || sizeBytes < 2)
        return buffer;
    const uint32_t room = sizeBytes / 2 - 1;
    uint32_t units = 0;
    if (room > 0) {
        const GS::UniString converted(GetSubString(0, room).GetCString(), GS::kCharCodeDefault);
        units = std::min(converted.GetLength(), room);
        // A character beyond the basic plane takes two units: when only its first fits, it is left out
        // whole rather than written as half a character.
        const GS::UniChar last = units > 0 ? converted.ToUStr()[units - 1] : 0;
        if (units < converted.GetLength() && last >= 0xD800 && last < 0xDC00)
            --units;
        GS::ucsncpy(buffer, converted.ToUStr(), units);
    }
    buffer[units] = 0;
    return buffer;
}

GS::UniString String::ToUniString() const
{
    return GS::UniString(GetCString(), GS::kCharCodeDefault);
}

IO::Name String::ToName() const { return IO::Name(ToUniString()); }

String operator+(const String& a, const String& b)
{
    String result(a);
    result.Append(b);
    return result;
}

String operator+(const String& a, const char* b)
{
    String result(a);
    result.Append(b);
    return result;
}

String operator+(const char* a, const String& b)
{
    String result(a);
    result.Append(b);
    return result;
}

}  // namespace morvaine
