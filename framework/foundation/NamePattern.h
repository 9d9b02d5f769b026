// A name pattern with one wildcard text ("*" as a rule): the text before the first wildcard must
// begin the name, the text after the last one must end it, and the text between them must occur in
// what lies between. The empty pattern matches every name.
#pragma once

#include "framework/foundation/String.h"

namespace morvaine {

class NamePattern {
public:
    explicit NamePattern(const String& pattern = String(), const String& wildcard = "*");

    // Splits the text at the first and the last wildcard: 'a*b*c' gives the prefix 'a', the middle
    // 'b' and the suffix 'c'; a text without a wildcard is all middle.
    void SetPattern(const String& text);
    NamePattern& operator=(const String& text);

    // Letter case counts. The prefix and the suffix may overlap: 'ab*ba' matches 'aba'.
    bool Matches(const String& name) const;
    // The pattern as text: the middle alone without a wildcard, else prefix, wildcard, the middle and
    // a wildcard after it when there is a middle, then the suffix.
    String GetText() const;

    const String& GetWildcard() const { return wildcard_; }
    const String& GetPrefix() const { return prefix_; }
    const String& GetMiddle() const { return middle_; }
    const String& GetSuffix() const { return suffix_; }
    bool HasNoWildcard() const { return noWildcard_; }
    bool IsEmpty() const { return empty_; }

private:
    String wildcard_;
    String prefix_;
    String middle_;
    String suffix_;
    bool noWildcard_ = true;
    bool empty_ = true;
};

}  // namespace morvaine
