// The framework's text: 8-bit, NUL-terminated text in the system code page, stepped through character by
// character so that double-byte pages work. Positions and counts are characters unless named bytes.
//
// Counts and indexes are unsigned 32-bit; kNone (-1) as a count means "to the end", as a backwards
// search start "from the end", and as a result "not found". A String without a block and a String whose
// block holds only the terminator are both empty and behave the same everywhere.
#pragma once

#include <cstdint>
#include <vector>

#include "host/gs/Types.h"
#include "host/gs/UniString.h"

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
    virtual ~String();

    String& operator=(const String& other);
    String& operator=(const char* text);
    String& operator=(const GS::UniString& text);

    // The six operations a derived text may replace, in this order.
    virtual String* Clone() const;
    virtual void Resize(uint32_t byteLength);
    // The text may lie inside this String's own block: it is copied out before the block changes.
    virtual void Assign(const char* text, uint32_t count);
    virtual void Clear();
    virtual String& Replace(uint32_t start, uint32_t count, const String& source, uint32_t sourceStart = 0,
                            uint32_t sourceCount = kNone);

    bool IsEmpty() const;
    // Never null: a shared empty text when there is no block.
    const char* GetCString() const;
    uint32_t GetLength(uint32_t byteLimit = kNone) const;
    uint32_t GetByteLength(uint32_t count = kNone) const;
    uint32_t GetCapacity() const;
    // The first byte of character index; throws std::out_of_range for an index that names no character.
    const char* At(uint32_t index) const;
    char* At(uint32_t index);
    String GetSubString(uint32_t start, uint32_t count = kNone) const;
    // The width of the text set in one line with the given font, face and sizes ('GTLL'); 0.0 for an
    // empty text or a host error.
    double GetLineLength(int16_t font, uint16_t face, double height, double size, int16_t value) const;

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
    String& operator+=(char c);
    String& Insert(uint32_t index, const String& source, uint32_t sourceStart = 0, uint32_t sourceCount = kNone);
    String& Erase(uint32_t start, uint32_t count = kNone);
    void SetLength(uint32_t byteLength, char c);
    void Reserve(uint32_t byteLength);
    String ToUpper() const;
    String ToLower() const;
    String& Reverse();
    void Split(const String& delimiter, std::vector<String>& items) const;

    uint32_t Find(const char* text, uint32_t start = 0, uint32_t count = kNone) const;
    uint32_t Find(const String& text, uint32_t start = 0) const;
    uint32_t Find(char c, uint32_t start = 0) const;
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
    uint32_t ReverseFind(const char* text, uint32_t start = kNone, uint32_t count = kNone) const;
    uint32_t ReverseFind(const String& text, uint32_t start = kNone) const;
    uint32_t FindWord(const char* text, uint32_t start = 0, uint32_t count = kNone) const;

    // Whole characters that fit with the terminator (size kNone: the whole text); a null buffer, or
    // one of 0 bytes that has no room even for the terminator, is given back untouched.
    char* CopyTo(char* buffer, uint32_t size) const;
    GS::UniString& CopyTo(GS::UniString& target, uint32_t count = kNone) const;
    GS::UniChar* CopyToUnicode(GS::UniChar* buffer, uint32_t sizeBytes) const;
    GS::UniString ToUniString() const;

protected:
    char* text_ = nullptr;  // host pointer block: the characters and a terminator; null when empty
};

String operator+(const String& a, const String& b);
String operator+(const String& a, const char* b);
String operator+(const char* a, const String& b);

}  // namespace morvaine
