// Free functions that clean and take apart text: trimming, replacing, quoted sections, padding, a
// trailing number, line breaks and lines. They work in characters through String, so they step through
// multibyte text correctly, and change the String they are given in place.
#pragma once

#include "framework/foundation/String.h"

#include <cstdint>
#include <vector>

namespace morvaine {

constexpr const char* kLineBreakCharacters = "\r\n";
constexpr const char* kWhiteSpaceCharacters = " \t\r\n";

// One line of a text: its first character and its length in characters.
struct LineRange {
    uint32_t start;
    uint32_t length;
    friend bool operator==(const LineRange&, const LineRange&) = default;
};

// One line break: its first character and the first character after it; kNone where there is none.
struct LineBreak {
    uint32_t first;
    uint32_t next;
    friend bool operator==(const LineBreak&, const LineBreak&) = default;
};

// Removes the characters of set from the start and/or the end. With a replacement, each removed
// character becomes one copy of it (so "  ab  " trimmed of " " with "_" gives "__ab__"); a text made
// only of set characters becomes empty either way. An empty set trims nothing.
String& Trim(String& text, const String& set = kWhiteSpaceCharacters, const String& replacement = String(),
             bool trimStart = true, bool trimEnd = true);

// Every occurrence of searched, left to right; the search resumes after each replacement, so a
// replacement that contains searched does not loop. An empty searched text changes nothing.
String& ReplaceAll(String& text, const String& searched, const String& replacement);

// Every character that is one of set replaced by the whole replacement.
String& ReplaceCharacters(String& text, const String& set, const String& replacement);

// Finds the next section enclosed in a pair of the same quote character, from position on. On success
// position is the section's first character and end its closing quote. When no quote follows,
// position becomes kNone and the answer is false; an unclosed quote gives false with end kNone.
bool GetNextToken(const String& text, uint32_t& position, uint32_t& end, const String& quotes);

// Fill the text up to width characters with copies of fill, on the left or on the right ("7" to width
// 4 with "ab" on the left gives "bab7"). False, changing nothing, when the fill is empty or the text is
// longer than width.
bool PadLeft(String& text, uint32_t width, const String& fill);
bool PadRight(String& text, uint32_t width, const String& fill);

// The number written after the last non-digit of the characters (start, count): 12 for "Wall 12".
// kNone when the part does not end in digits, is only digits, or the number does not fit.
uint32_t GetTrailingNumber(const String& text, uint32_t start = 0, uint32_t count = kNone);

// The first line break at or after start and before end (kNone: the end of the text). LF, CR, CR LF
// and LF CR each count as one break; next is kNone when the break ends the range.
LineBreak FindLineBreak(const String& text, uint32_t start = 0, uint32_t end = kNone);

// Appends the lines of the characters from start to end (kNone: the end of the text) and answers how
// many it appended. A final break ends the last line without starting an empty one, except after a
// CR LF or LF CR pair; an empty range has no line.
uint32_t SplitLines(const String& text, std::vector<LineRange>& lines, uint32_t start = 0, uint32_t end = kNone);

}  // namespace morvaine
