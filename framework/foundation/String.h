// The framework's text: 8-bit, NUL-terminated text in the system code page, stepped through character by
// character so that double-byte pages work. Positions and counts are characters unless named bytes.
//
// Counts and indexes are unsigned 32-bit; kNone (-1) as a count means "to the end", as a backwards
// search start "from the end", and as a result "not found". A String without a block and a String whose
// block holds only the terminator are both empty and behave the same everywhere.
#pragma once

#include "host/gs/Types.h"
#include "host/gs/UniString.h"
#include "host/io/Name.h"

#include <cstdint>
#include <vector>

namespace morvaine {

constexpr uint32_t kNone = 0xFFFFFFFF;

// Bytes taken by the first count characters (kNone: the whole text); 0 for a null text.
uint32_t CountCharacterBytes(const char* text, uint32_t count);
// Byte offset of character index; 0 for index 0; kNone when the text is null or has no such character.
uint32_t GetCharacterOffset(const char* text, uint32_t index);
// Characters in the text (byteLimit kNone), or the characters that start at or before byteLimit.
uint32_t CountCharacters(const char* text, uint32_t byteLimit);
// The first count characters of both texts take the same bytes.
bool TextsEqual(const char* a, const char* b, uint32_t count);
// A letter or digit of the system page, or '_'.
bool IsIdentifierCharacter(char c);

// A place in a text: the index of a character and the byte offset at which it starts; at the end of the
// text, its length in characters and in bytes. A search from a place steps through the characters from
// there, never from the text's first character, so that a loop that carries its place forward walks the
// text once, however many pieces it finds. A place belongs to the text as it was when the place was
// found: a change of the text at or before it leaves it naming another character.
struct TextPlace {
    uint32_t index = 0;
    uint32_t byte = 0;
    friend bool operator==(const TextPlace&, const TextPlace&) = default;
};

class String {
public:
    String() = default;
    String(const char* text, uint32_t count = kNone);
    String(uint32_t count, char c);
    // The copy constructor and the substring constructor: a start that names no character gives an
    // empty String.
    String(const String& other, uint32_t start = 0, uint32_t count = kNone);
    // Takes over the other's block; the other is left empty without a block.
    String(String&& other) noexcept;
    String(const GS::UniString& text, uint32_t start = 0, uint32_t count = kNone);
    // The name's text in the system code page.
    explicit String(const IO::Name& name);
    virtual ~String();

    String& operator=(const String& other);
    String& operator=(const char* text);
    String& operator=(const GS::UniString& text);

    // The six operations a derived text may replace, in this order.
    // A plain String copy, also for a derived text that does not replace it.
    virtual String* Clone() const;
    // Grows the block to exactly byteLength + 1 bytes when it is smaller (it never shrinks), then
    // writes the terminator at byteLength.
    virtual void Resize(uint32_t byteLength);
    // The first count characters of text (kNone: all). Assigning the block's own start pointer changes
    // nothing; a text that lies further inside the block is copied out before the block changes.
    virtual void Assign(const char* text, uint32_t count);
    // Empties the text and keeps the block.
    virtual void Clear();
    // Replaces count characters from start (kNone, or past the end: to the end) by the piece
    // source.GetSubString(sourceStart, sourceCount); a start of kNone or past the end appends the piece.
    virtual String& Replace(uint32_t start, uint32_t count, const String& source, uint32_t sourceStart = 0,
                            uint32_t sourceCount = kNone);

    bool IsEmpty() const;
    // Never null: a shared empty text when there is no block.
    const char* GetCString() const;
    // Characters, as CountCharacters counts them.
    uint32_t GetLength(uint32_t byteLimit = kNone) const;
    uint32_t GetByteLength(uint32_t count = kNone) const;
    uint32_t GetCapacity() const;
    // The first byte of character index; throws std::out_of_range for an index that names no character.
    const char* At(uint32_t index) const;
    char* At(uint32_t index);
    // count characters from start; a count past the end takes the rest, a start past the end gives
    // nothing.
    String GetSubString(uint32_t start, uint32_t count = kNone) const;
    // The width of the text set in one line with the given font, face and sizes ('GTLL'); 0.0 for an
    // empty text or a host error.
    double GetLineLength(int16_t font, uint16_t face, double height, double size, int16_t value) const;

    // Case-sensitive, in the byte order of the system page; an empty text orders first. Every map
    // keyed by String uses this order.
    int32_t Compare(const String& other) const;
    bool operator==(const String& other) const { return Compare(other) == 0; }
    bool operator!=(const String& other) const { return Compare(other) != 0; }
    bool operator==(const char* text) const;
    bool operator!=(const char* text) const { return !(*this == text); }
    bool operator<(const String& other) const { return Compare(other) < 0; }
    bool operator>(const String& other) const { return Compare(other) > 0; }

    // The text may be this String's own (s += s): it is copied out before the block grows.
    String& Append(const char* text, uint32_t count = kNone);
    String& Append(const String& other);
    String& operator+=(const String& other) { return Append(other); }
    String& operator+=(const char* text) { return Append(text); }
    // Appends the single byte; the zero byte appends nothing.
    String& operator+=(char c);
    String& Insert(uint32_t index, const String& source, uint32_t sourceStart = 0, uint32_t sourceCount = kNone);
    String& Erase(uint32_t start, uint32_t count = kNone);
    // Resizes to byteLength bytes; the bytes beyond the old end become c.
    void SetLength(uint32_t byteLength, char c);
    // Grows the block like Resize without touching the text; a new block reads as empty.
    void Reserve(uint32_t byteLength);
    // Case-changed copies, through the host's case tables of the system page.
    String ToUpper() const;
    String ToLower() const;
    // The characters in reverse order; a double-byte character keeps its own byte order.
    String& Reverse();
    // Replaces items by the pieces between the delimiters, empty pieces included: "a,b,,c" gives four
    // items, an empty text one empty item, an empty delimiter the whole text.
    void Split(const String& delimiter, std::vector<String>& items) const;

    // The searches compare whole characters byte for byte (so case counts) and answer a character
    // index, or kNone. Find answers the first occurrence at or after start of the first count
    // characters of text; an empty or null text is never found.
    uint32_t Find(const char* text, uint32_t start = 0, uint32_t count = kNone) const;
    uint32_t Find(const String& text, uint32_t start = 0) const;
    // The first character at or after start that is the single byte c.
    uint32_t Find(char c, uint32_t start = 0) const;
    // The first character at or after start that is (is not) one of the characters of set; a start
    // past the last character or an empty set finds nothing.
    uint32_t FindFirstOf(const char* set, uint32_t start = 0) const;
    uint32_t FindFirstOf(const String& set, uint32_t start = 0) const;
    uint32_t FindFirstNotOf(const char* set, uint32_t start = 0) const;
    uint32_t FindFirstNotOf(const String& set, uint32_t start = 0) const;
    // The backwards searches start at character start (kNone: the last character); a start past the
    // last character finds nothing.
    uint32_t FindLastOf(const char* set, uint32_t start = kNone) const;
    uint32_t FindLastOf(const String& set, uint32_t start = kNone) const;
    uint32_t FindLastNotOf(const char* set, uint32_t start = kNone) const;
    uint32_t FindLastNotOf(const String& set, uint32_t start = kNone) const;
    // The last occurrence at or before start; kNone, or a start from which the text would run past the
    // end, starts at the last place where it fits.
    uint32_t ReverseFind(const char* text, uint32_t start = kNone, uint32_t count = kNone) const;
    uint32_t ReverseFind(const String& text, uint32_t start = kNone) const;
    // As Find, counting only occurrences with no identifier character right before or after them.
    uint32_t FindWord(const char* text, uint32_t start = 0, uint32_t count = kNone) const;

    // The searches from a place (see TextPlace) look at the characters that start at or after the place
    // and before the byte limit (kNone: the end of the text). When one is found, the place moves to it
    // and the answer is true; otherwise the place moves to the first character at or past the limit (the
    // end of the text when there is none) and the answer is false. Find compares whole characters byte
    // for byte, as the searches by index do, and never finds an empty text.
    bool Find(const String& text, TextPlace& place, uint32_t byteLimit = kNone) const;
    bool FindFirstOf(const char* set, TextPlace& place, uint32_t byteLimit = kNone) const;
    bool FindFirstNotOf(const char* set, TextPlace& place, uint32_t byteLimit = kNone) const;
    // Moves the place on by count characters, or to the end of the text when fewer follow it.
    void Advance(TextPlace& place, uint32_t count) const;
    // The place of character index; the end of the text for an index at or past it.
    TextPlace GetPlace(uint32_t index) const;
    // The characters from one place of this text up to another (nothing when to is not after from).
    String GetSubString(const TextPlace& from, const TextPlace& to) const;

    // Whole characters that fit with the terminator (size kNone: the whole text); a null buffer, or
    // one of 0 bytes that has no room even for the terminator, is given back untouched.
    char* CopyTo(char* buffer, uint32_t size) const;
    // Replaces target by the first count characters (kNone: all).
    GS::UniString& CopyTo(GS::UniString& target, uint32_t count = kNone) const;
    // As much of the text as fits a buffer of sizeBytes bytes with a 16-bit terminator, in whole
    // characters (never one unit of a pair); a null buffer or one below 2 bytes is given back untouched.
    GS::UniChar* CopyToUnicode(GS::UniChar* buffer, uint32_t sizeBytes) const;
    GS::UniString ToUniString() const;
    // The host's file or folder name of this text.
    IO::Name ToName() const;

protected:
    char* text_ = nullptr;  // host pointer block: the characters and a terminator; null when empty
};

String operator+(const String& a, const String& b);
String operator+(const String& a, const char* b);
String operator+(const char* a, const String& b);

}  // namespace morvaine
