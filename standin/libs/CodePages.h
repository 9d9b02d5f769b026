// Test controls of the stand-in's code pages.
#pragma once

#include "host/gs/Types.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

namespace standin {

// Makes the given host code the system page (what codes 0 and 2 mean). The stand-in starts with
// Windows-1252 (code 11); tests switch to the double-byte Japanese page (code 32) or to UTF-8 (code 99,
// one to four bytes a character) to exercise multibyte stepping. Answers false for a code the stand-in
// does not know.
bool SetSystemCodePage(GSCharCode code);

// The host code of the page Windows numbers so ("1252", "65001", "932"); none for a text that is no
// such number or names a page the stand-in does not know. zexhost takes its system page from the
// environment variable ZEXHOST_CODEPAGE this way.
std::optional<GSCharCode> CodeOfWindowsPage(std::string_view number);
// The number Windows gives the page of the host code (0 and 2: the system page); 0 for a code the
// stand-in does not know.
uint32_t WindowsPageOf(GSCharCode code);

// The bytes of the well-formed UTF-8 character the text starts with (1 to 4); 0 when it starts with
// none: an empty text, a byte that begins no character, a sequence cut short, an overlong form, a
// surrogate or a code beyond U+10FFFF. The UTF-8 page reads a character by this rule, and zexhost takes
// a session's lines as UTF-8 by it.
size_t Utf8CharLength(std::string_view text);

}  // namespace standin
