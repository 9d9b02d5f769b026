// The one place where XML text is escaped for writing and where references are decoded on reading.
//
// The five entities are "amp", "apos", "gt", "lt" and "quot". Both directions scan bytes: the
// characters involved ('&', ';', '#', quotes, angle brackets) are all below 0x40, and no byte below
// 0x40 is ever the second byte of a double-byte character in any host page, so a byte scan finds the
// same characters that stepping through the text would.
#pragma once

#include "framework/foundation/String.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace morvaine {

class XMLEntities {
public:
    // What every reference that cannot be decoded becomes.
    static constexpr const char* kReplacement = "?";

    // Appends text with every '&', apostrophe, '>', '<' and double quote replaced by its entity
    // reference; no other character (line breaks and TABs included) is touched.
    static void Escape(const char* text, size_t length, std::string& escaped);

    // Whether the text is plain ASCII, which every code page holds alike, so that it is never converted.
    static bool IsAscii(std::string_view text);

    // Replaces each "&name;" by what it stands for, searching on after each replacement. An '&' without
    // a later ';' ends the decoding and leaves the rest of the text as it is; the answer is then false.
    static bool DecodeReferences(String& text);
    // The same for text held elsewhere: appends the decoded text to decoded.
    static bool DecodeReferences(std::string_view text, std::string& decoded);

    // Appends what one reference stands for, given the name between '&' and ';': an entity's
    // character; for "#x" and upper-case hexadecimal digits, or "#" and decimal digits, the value's
    // bytes from the most significant non-zero one down, when each is a TAB, LF, CR or in 0x14..0x7F;
    // else "?". Lower-case hexadecimal digits end the number ("#x4a" is 4, which gives "?").
    static void DecodeReference(const char* name, size_t length, std::string& decoded);
};

}  // namespace morvaine
