// What the library's files share: the texts of API_LibPart records, library-part identifiers, and a
// part's description as the project file keeps it. Private to the library area of the host.
#pragma once

#include "host/acapi/Library.h"
#include "host/gs/Guid.h"
#include "host/gs/Types.h"

#include <nlohmann/json_fwd.hpp>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace sim {

struct LibraryPart;

namespace libpart {

// A UTF-16 field of a record (never past its end) as UTF-8, and back (cut to the field).
std::string Utf8(const GS::UniChar* text, size_t capacity);
void CopyUnicode(GS::UniChar* target, size_t capacity, const std::string& utf8);
// An 8-bit field of a record (never past its end), and back (cut to the field).
std::string Ascii(const char* text, size_t capacity);
void CopyAscii(char* target, size_t capacity, const std::string& text);

std::string PathOf(const IO::Location& location);
// The bytes of a handle; empty for a null handle. Nullopt for a handle that is no live handle.
std::optional<std::vector<uint8_t>> BytesOf(GSConstHandle handle);
// A new handle of the bytes; null when memory runs out.
GSHandle NewHandle(const std::vector<uint8_t>& bytes);
// A text as the system code page writes it, with its zero byte; and bytes in the system code page, up to
// the first zero byte, as UTF-8.
std::vector<uint8_t> SystemText(const std::string& utf8);
std::string TextOfSystemBytes(const std::vector<uint8_t>& bytes);

// Fills the whole record from the part (a new location included).
void Fill(API_LibPart& record, const LibraryPart& part, int32_t index);

// Library-part identifiers: "{MAIN}-{REVISION}", each a GUID in braces; a single GUID, with or without
// braces, is a main identifier with a null revision. The text ends at its first zero byte.
struct LibPartId {
    GS::Guid main;
    GS::Guid revision;
};
std::optional<LibPartId> ReadId(std::string_view text);
// The main identifier "{MAIN}" of an identifier, upper-cased; empty for a text that is none.
std::string MainId(const std::string& id);
// The main identifier of an identifier as a Guid; none for a text that is no identifier.
std::optional<GS::Guid> MainGuid(std::string_view id);
// A new identifier of random Guids.
std::string NewLibraryPartId();

// "1DSC" for the code FourCC("1DSC"), and back (nullopt for a text that is not four characters).
std::string CodeText(uint32_t code);
std::optional<uint32_t> CodeOfText(const std::string& text);

// The part as the project file and the part's own file keep it (standin/sim/Library.h).
nlohmann::json SavePart(const LibraryPart& part);
LibraryPart LoadPart(const nlohmann::json& json);

}  // namespace libpart
}  // namespace sim
