// The one place where XML text is escaped for writing and where references are decoded on reading.
//
// The five entities are "amp", "apos", "gt", "lt" and "quot". Both directions scan bytes: the
// characters involved ('&', ';', '#', quotes, angle brackets) are all below 0x40, and no byte below
// 0x40 is ever the second byte of a double-byte character in any host page, so a byte scan finds the
// same characters that stepping through the text would.
#pragma once

#include "framework/foundation/String.h"
#include "host/gs/Types.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace morvaine {

class XMLEntities {
public:
    // What every reference that cannot be decoded becomes, and what a character stands as where the
    // code of the decoded text cannot hold it.
    static constexpr const char* kReplacement = "?";

    // Appends text with every '&', apostrophe, '>', '<' and double quote replaced by its entity
    // reference; no other character (line breaks and TABs included) is touched.
    static void Escape(const char* text, size_t length, std::string& escaped);

    // Whether the text is plain ASCII, which every code page holds alike, so that it is never converted.
    static bool IsAscii(std::string_view text);

    // Replaces each "&name;" by what it stands for, searching on after each replacement. An '&' without
    // a later ';' ends the decoding and leaves the rest of the text as it is; the answer is then false.
    // The text is in the system code page.
    static bool DecodeReferences(String& text);
    // The same for text held elsewhere, in the code given (the system page, or CodePage::kUTF8):
    // appends the decoded text to decoded, counting into replaced (when given) the characters of
    // references that the code cannot hold.
    static bool DecodeReferences(std::string_view text, std::string& decoded, GSCharCode code = GS::kCharCodeDefault,
                                 uint32_t* replaced = nullptr);

    // Appends what one reference stands for, given the name between '&' and ';', in the code given: an
    // entity's character; for "#x" and hexadecimal digits of either case, or "#" and decimal digits, the
    // character of that Unicode code point. A code point below 0x80 counts when it is a TAB, LF, CR or
    // from 0x14 up; one above is written as the code writes it, or as "?" counted into replaced where
    // the code has no such character. The value 0, a surrogate, a value beyond 0x10FFFF and any other
    // name give "?", which is no character of the document and is not counted.
    static void DecodeReference(const char* name, size_t length, std::string& decoded,
                                GSCharCode code = GS::kCharCodeDefault, uint32_t* replaced = nullptr);
};

}  // namespace morvaine
