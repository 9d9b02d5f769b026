#include "framework/foundation/StringUtilities.h"

#include "framework/foundation/Numbers.h"

#include <algorithm>
#include <cstring>
#include <typeinfo>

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

// CR LF and LF CR are one break of two characters: whether the break character at the place is the
// first of such a pair. Both are single bytes in every page, so the pair is two bytes of the text.
bool IsBreakPair(const String& text, const TextPlace& at)
{
    const char* bytes = text.GetCString() + at.byte;
    return (bytes[0] == '\r' && bytes[1] == '\n') || (bytes[0] == '\n' && bytes[1] == '\r');
}

// A plain String is rebuilt once from its pieces; a derived text may keep more than its characters
// (a styled text's runs), so it is changed through its own Replace, piece by piece.
bool IsPlainString(const String& text) { return typeid(text) == typeid(String); }

// Replaces every piece of the text that the finder moves the place to (the finder answers whether it
// found one, and the piece's length in characters) by the replacement; the search goes on after each
// piece, in the text as it was.
template <typename Finder>
String& ReplacePieces(String& text, const String& replacement, Finder find)
{
    const uint32_t replacementLength = replacement.GetLength();
    const uint32_t replacementBytes = replacement.GetByteLength();
    TextPlace place;
    uint32_t pieceLength = 0;
    if (!IsPlainString(text)) {
        while (find(place, pieceLength)) {
            text.Replace(place.index, pieceLength, replacement, 0, kNone);
            place.index += replacementLength;
            place.byte += replacementBytes;
        }
        return text;
    }
    String result;
    TextPlace kept;
    bool changed = false;
    while (find(place, pieceLength)) {
        changed = true;
        result += text.GetSubString(kept, place);
        result += replacement;
        text.Advance(place, pieceLength);
        kept = place;
    }
    if (changed) {
        result += text.GetSubString(kept, place);
        text = result;
    }
    return text;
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
    const uint32_t searchedLength = searched.GetLength();
    if (searchedLength == 0) {
        return text;
    }
    return ReplacePieces(text, replacement, [&](TextPlace& place, uint32_t& length) {
        length = searchedLength;
        return text.Find(searched, place);
    });
}

String& ReplaceCharacters(String& text, const String& set, const String& replacement)
{
    return ReplacePieces(text, replacement, [&](TextPlace& place, uint32_t& length) {
        length = 1;
        return text.FindFirstOf(set.GetCString(), place);
    });
}

bool GetNextToken(const String& text, uint32_t& position, uint32_t& end, const String& quotes)
{
    const uint32_t offset = GetCharacterOffset(text.GetCString(), position);
    TextPlace place{position, offset};
    if (offset == kNone || !text.FindFirstOf(quotes.GetCString(), place)) {
        position = kNone;
        return false;
    }
    TextPlace after = place;
    text.Advance(after, 1);
    const String quote = text.GetSubString(place, after);
    position = after.index;
    end = text.Find(quote, after) ? after.index : kNone;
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
    TextPlace place = text.GetPlace(start);
    if (place.index != start || !text.FindFirstOf(kLineBreakCharacters, place) || place.index >= end) {
        return {kNone, kNone};
    }
    const uint32_t p = place.index;
    if (p + 1 >= end) {
        return {p, kNone};
    }
    return {p, IsBreakPair(text, place) ? p + 2 : p + 1};
}

uint32_t SplitLines(const String& text, std::vector<LineRange>& lines, uint32_t start, uint32_t end)
{
    if (end <= start) {
        return 0;
    }
    // The breaks are searched for before the range's end only, each search going on from the line
    // before; a break character is one byte in every page.
    TextPlace lineStart = text.GetPlace(start);
    if (lineStart.index != start) {
        return 0;
    }
    uint32_t limit = static_cast<uint32_t>(std::strlen(text.GetCString()));
    if (end != kNone) {
        TextPlace rangeEnd = lineStart;
        text.Advance(rangeEnd, end - start);
        limit = rangeEnd.byte;
    }
    if (lineStart.byte >= limit) {
        return 0;
    }
    uint32_t appended = 0;
    while (true) {
        TextPlace found = lineStart;
        if (!text.FindFirstOf(kLineBreakCharacters, found, limit)) {
            // The search ended at the range's end.
            lines.push_back({lineStart.index, found.index - lineStart.index});
            return appended + 1;
        }
        lines.push_back({lineStart.index, found.index - lineStart.index});
        ++appended;
        if (found.byte + 1 >= limit) {
            return appended;
        }
        const uint32_t breakLength = IsBreakPair(text, found) ? 2 : 1;
        lineStart = {found.index + breakLength, found.byte + breakLength};
    }
}

}  // namespace morvaine
