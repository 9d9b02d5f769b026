/*
 * Splits a pattern once into prefix, middle and suffix, then tests names against these parts.
 * SetPattern writes the parts and both flags together, and Matches and GetText rely on them
 * agreeing. The wildcard text is set at construction and has to be there before the first split.
 */
#include "framework/foundation/NamePattern.h"

namespace morvaine {

NamePattern::NamePattern(const String& pattern, const String& wildcard) : wildcard_(wildcard) { SetPattern(pattern); }

void NamePattern::SetPattern(const String& pattern)
{
    // The pattern may be one of this pattern's own parts (GetMiddle, GetSuffix), which the clearing
    // below would empty before it is read.
    const String text(pattern);
    prefix_.Clear();
    middle_.Clear();
    suffix_.Clear();
    empty_ = text.IsEmpty();
    // An empty wildcard is not searched for; the whole pattern is then a literal name.
    const uint32_t first = wildcard_.IsEmpty() ? kNone : text.Find(wildcard_);
    noWildcard_ = first == kNone;
    if (empty_)
        return;
    if (noWildcard_) {
        middle_ = text;
        return;
    }
    const uint32_t width = wildcard_.GetLength();
    const uint32_t length = text.GetLength();
    prefix_ = text.GetSubString(0, first);
    const uint32_t afterLast = text.ReverseFind(wildcard_) + width;
    if (afterLast != length)
        suffix_ = text.GetSubString(afterLast);
    const uint32_t middleStart = first + width;
    // For "a*b*c" the middle runs from 2 to 3, giving "b". For "a*c" the start is 2 and the end 1,
    // so the test below leaves the middle empty and keeps the unsigned subtraction from wrapping.
    const uint32_t middleEnd = afterLast - width;
    if (middleStart < middleEnd)
        middle_ = text.GetSubString(middleStart, middleEnd - middleStart);
}

NamePattern& NamePattern::operator=(const String& text)
{
    SetPattern(text);
    return *this;
}

bool NamePattern::Matches(const String& name) const
{
    // Must come first: an empty pattern also has noWildcard_ set and would otherwise match only an
    // empty name.
    if (empty_)
        return true;
    if (noWildcard_)
        return name == middle_;
    const uint32_t length = name.GetLength();
    const uint32_t prefixLength = prefix_.GetLength();
    const uint32_t suffixLength = suffix_.GetLength();
    // Keeps length - suffixLength from wrapping below zero. Each end is measured alone, which is
    // what lets the two overlap.
    if (prefixLength > length || suffixLength > length)
        return false;
    const uint32_t suffixStart = length - suffixLength;
    if (prefixLength > 0 && name.GetSubString(0, prefixLength) != prefix_)
        return false;
    if (suffixLength > 0 && name.GetSubString(suffixStart) != suffix_)
        return false;
    if (middle_.IsEmpty())
        return true;
    // The middle must lie between the prefix and the suffix; overlapping ends leave no room for it.
    if (suffixStart <= prefixLength)
        return false;
    // For "a*b*c" and the name "axbyc" the search covers "xby", from 1 up to 4. Further wildcards
    // inside the middle are literal text: "a*b*c*d" looks for "b*c".
    return name.GetSubString(prefixLength, suffixStart - prefixLength).Find(middle_) != kNone;
}

String NamePattern::GetText() const
{
    if (noWildcard_)
        return middle_;
    String text = prefix_ + wildcard_;
    // Adjacent wildcards leave no middle, so "a**b" comes back as "a*b".
    if (!middle_.IsEmpty())
        text += middle_ + wildcard_;
    text += suffix_;
    return text;
}

}  // namespace morvaine
