#include "framework/foundation/StringUtilities.h"

#include "framework/foundation/Numbers.h"

#include <algorithm>

namespace morvaine {

namespace {

String Repeat(const String& piece, uint32_t times)
{
    String result;
    for (uint32_t i = 0; i < times; ++i) {
        result += piece;
    }
    return result;
}

// CR LF and LF CR are one break of two characters.
bool IsBreakPair(const String& text, uint32_t position)
{
    String pair = text.GetSubString(position, 2);
    return pair == "\r\n" || pair == "\n\r";
}

// The end of a range: kNone, or any end past the text, is the text's length.
uint32_t RangeEnd(const String& text, uint32_t end)
{
    return std::min(end, text.GetLength());
}

}  // namespace

String& Trim(String& text, const String& set, const String& replacement, bool trimStart, bool trimEnd)
{
    // FindFirstNotOf answers "none" for an empty set, which would read as a text made only of set
    // characters and empty it.
    if (set.IsEmpty()) {
        return text;
    }
    uint32_t length = text.GetLength();
    uint32_t first = trimStart ? text.FindFirstNotOf(set, 0) : 0;
    uint32_t last = trimEnd ? text.FindLastNotOf(set, kNone) : kNone;

    bool keepsNothing = first == kNone || (trimEnd && last == kNone) || length == 0;
    if (keepsNothing) {
        text.Clear();
        return text;
    }
    uint32_t keptEnd = trimEnd ? last + 1 : length;
    // Most texts have nothing to trim: they are left as they are rather than copied onto themselves.
    if (first == 0 && keptEnd == length) {
        return text;
    }
    String kept = text.GetSubString(first, keptEnd - first);
    if (replacement.IsEmpty()) {
        text = kept;
        return text;
    }
    text = Repeat(replacement, first) + kept + Repeat(replacement, length - keptEnd);
    return text;
}

String& ReplaceAll(String& text, const String& searched, const String& replacement)
{
    uint32_t searchedLength = searched.GetLength();
    if (searchedLength == 0) {
        return text;
    }
    uint32_t replacementLength = replacement.GetLength();
    uint32_t p = text.Find(searched, 0);
    while (p != kNone) {
        text.Replace(p, searchedLength, replacement, 0, kNone);
        p = text.Find(searched, p + replacementLength);
    }
    return text;
}

String& ReplaceCharacters(String& text, const String& set, const String& replacement)
{
    uint32_t replacementLength = replacement.GetLength();
    uint32_t p = text.FindFirstOf(set, 0);
    while (p != kNone) {
        text.Replace(p, 1, replacement, 0, kNone);
        p = text.FindFirstOf(set, p + replacementLength);
    }
    return text;
}

bool GetNextToken(const String& text, uint32_t& position, uint32_t& end, const String& quotes)
{
    uint32_t p = text.FindFirstOf(quotes, position);
    if (p == kNone) {
        position = kNone;
        return false;
    }
    position = p + 1;
    end = text.Find(text.GetSubString(p, 1), p + 1);
    return end != kNone;
}

namespace {

// Repeats the fill on one side until the text is width characters long.
bool Pad(String& text, uint32_t width, const String& fill, bool onTheLeft)
{
    uint32_t length = text.GetLength();
    if (width == length) {
        return true;
    }
    uint32_t fillLength = fill.GetLength();
    if (fillLength == 0 || length > width) {
        return false;
    }
    uint32_t times = (width - length + fillLength - 1) / fillLength;
    if (onTheLeft) {
        String padded = Repeat(fill, times) + text;
        text = padded.GetSubString(padded.GetLength() - width, width);
    } else {
        text = (text + Repeat(fill, times)).GetSubString(0, width);
    }
    return true;
}

}  // namespace

bool PadLeft(String& text, uint32_t width, const String& fill) { return Pad(text, width, fill, true); }

bool PadRight(String& text, uint32_t width, const String& fill) { return Pad(text, width, fill, false); }

uint32_t GetTrailingNumber(const String& text, uint32_t start, uint32_t count)
{
    String part = text.GetSubString(start, count);
    uint32_t p = part.FindLastNotOf("0123456789", kNone);
    if (p == kNone || p + 1 >= part.GetLength()) {
        return kNone;
    }
    ParsedNumber<uint32_t> number = ParseUInt32(part.GetSubString(p + 1));
    return number.ok ? number.value : kNone;
}

LineBreak FindLineBreak(const String& text, uint32_t start, uint32_t end)
{
    end = RangeEnd(text, end);
    uint32_t p = text.FindFirstOf(kLineBreakCharacters, start);
    if (p == kNone || p >= end) {
        return {kNone, kNone};
    }
    if (p + 1 >= end) {
        return {p, kNone};
    }
    return {p, IsBreakPair(text, p) ? p + 2 : p + 1};
}

uint32_t SplitLines(const String& text, std::vector<LineRange>& lines, uint32_t start, uint32_t end)
{
    end = RangeEnd(text, end);
    if (start >= end) {
        return 0;
    }
    uint32_t appended = 0;
    uint32_t lineStart = start;
    while (true) {
        uint32_t p = lineStart < end ? text.FindFirstOf(kLineBreakCharacters, lineStart) : kNone;
        if (p == kNone || p >= end) {
            lines.push_back({lineStart, end - lineStart});
            return appended + 1;
        }
        lines.push_back({lineStart, p - lineStart});
        ++appended;
        if (p == end - 1) {
            return appended;
        }
        lineStart = IsBreakPair(text, p) ? p + 2 : p + 1;
    }
}

}  // namespace morvaine
