// The texts of library-part records, library-part identifiers, and parts as files keep them.

#include "standin/sim/LibraryRecords.h"

#include "standin/sim/Library.h"
#include "standin/sim/ProjectFile.h"
#include "host/acapi/Errors.h"
#include "host/gs/Memory.h"
#include "host/gs/UniString.h"
#include "host/io/Location.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstring>
#include <stdexcept>
#include <string_view>

namespace sim::libpart {
namespace {

using Json = nlohmann::json;

// A Guid's text form of at most 38 characters (braces allowed), read without copying it to the heap.
std::optional<GS::Guid> ReadGuid(std::string_view text)
{
    // Room for 36 characters, two braces and the closing zero byte, so a text of 38 characters
    // still fits and one of 39 is refused before anything is copied.
    char buffer[GS::Guid::kTextLength + 3];
    if (text.size() >= sizeof buffer)
        return std::nullopt;
    // A string_view need not end in a zero byte, and ConvertFromString takes no length, so the
    // text is copied and ended here.
    std::memcpy(buffer, text.data(), text.size());
    buffer[text.size()] = '\0';
    GS::Guid guid;
    if (guid.ConvertFromString(buffer) != acapi::kNoError)
        return std::nullopt;
    return guid;
}

// The result is 38 characters long, braces included. ReadId counts on that length to find the two
// halves of a full identifier.
std::string Braced(const GS::Guid& guid)
{
    char buffer[GS::Guid::kTextLength + 1];
    guid.ConvertToString(buffer);
    std::string text(1, '{');
    text += buffer;
    text += '}';
    return text;
}

std::string NewBracedGuid()
{
    GS::Guid guid;
    guid.Generate();
    return Braced(guid);
}

}  // namespace

// The search for the zero byte stops at the capacity, so a field filled to its last unit, with no
// zero byte, is read whole and not beyond.
std::string Utf8(const GS::UniChar* text, size_t capacity)
{
    size_t length = 0;
    while (length < capacity && text[length] != 0)
        ++length;
    return GS::UniString(text, static_cast<uint32_t>(length)).ToCStr(0, GS::UniString::kToEnd, GS::kCharCodeUTF8);
}

// Cuts to capacity - 1 UTF-16 units and zeroes the rest, so the field ends in a zero and keeps
// nothing of its old content. With a capacity of 32, a text of 40 units leaves 31 units and one
// zero. The capacity must be at least 1, since capacity - 1 would wrap round at 0.
void CopyUnicode(GS::UniChar* target, size_t capacity, const std::string& utf8)
{
    GS::UniString text(utf8.c_str(), GS::kCharCodeUTF8);
    const size_t length = std::min<size_t>(text.GetLength(), capacity - 1);
    std::copy_n(text.ToUStr(), length, target);
    std::fill(target + length, target + capacity, 0);
}

std::string Ascii(const char* text, size_t capacity) { return std::string(text, strnlen(text, capacity)); }

// The 8-bit counterpart of CopyUnicode: the cut is counted in bytes, the rest of the field is
// zeroed, and the capacity must be at least 1 here too.
void CopyAscii(char* target, size_t capacity, const std::string& text)
{
    const size_t length = std::min(text.size(), capacity - 1);
    std::memcpy(target, text.data(), length);
    std::memset(target + length, 0, capacity - length);
}

std::string PathOf(const IO::Location& location)
{
    GS::UniString path;
    location.ToPath(&path);
    return path.ToCStr(0, GS::UniString::kToEnd, GS::kCharCodeUTF8);
}

std::optional<std::vector<uint8_t>> BytesOf(GSConstHandle handle)
{
    if (handle == nullptr)
        return std::vector<uint8_t>();
    // BMError tells about the call just before it, so it has to be read before any other memory
    // call. It is what parts a dead handle (nullopt) from a live one of size 0 (an empty vector).
    const auto size = static_cast<size_t>(BMGetHandleSize(handle));
    if (BMError() != 0)
        return std::nullopt;
    if (size == 0)
        return std::vector<uint8_t>();
    const auto* bytes = reinterpret_cast<const uint8_t*>(*handle);
    return std::vector<uint8_t>(bytes, bytes + size);
}

// The handle passes to the caller. Empty input still asks for a handle, of size 0, with nothing
// copied into it, so a null result means a failed allocation and not an empty input.
GSHandle NewHandle(const std::vector<uint8_t>& bytes)
{
    GSHandle handle = BMAllocateHandle(static_cast<GSSize>(bytes.size()), 0, 0);
    if (handle != nullptr && !bytes.empty())
        std::memcpy(*handle, bytes.data(), bytes.size());
    return handle;
}

std::vector<uint8_t> SystemText(const std::string& utf8)
{
    // ToCStr without arguments writes the system code page, where the other calls in this file
    // name UTF-8. The zero byte is part of the result, so even an empty text gives one byte.
    const std::string text = GS::UniString(utf8.c_str(), GS::kCharCodeUTF8).ToCStr();
    std::vector<uint8_t> bytes(text.begin(), text.end());
    bytes.push_back(0);
    return bytes;
}

std::string TextOfSystemBytes(const std::vector<uint8_t>& bytes)
{
    // Without a zero byte find returns the end, and all the bytes are taken as text.
    const auto end = std::find(bytes.begin(), bytes.end(), uint8_t{0});
    const std::string text(bytes.begin(), end);
    return GS::UniString(text.c_str()).ToCStr(0, GS::UniString::kToEnd, GS::kCharCodeUTF8);
}

void Fill(API_LibPart& record, const LibraryPart& part, int32_t index)
{
    record.typeID = part.type;
    record.index = index;
    CopyUnicode(record.docu_UName, std::size(record.docu_UName), part.name);
    CopyUnicode(record.file_UName, std::size(record.file_UName), part.fileName);
    record.creator = part.creator;
    record.recordWord = part.recordWord;
    record.missingDef = part.missingDef;
    record.flag2 = part.flag2;
    record.flag3 = part.flag3;
    record.flag4 = part.flag4;
    CopyAscii(record.ownUnID, sizeof record.ownUnID, part.ownId);
    CopyAscii(record.parentUnID, sizeof record.parentUnID, part.parentId);
    // Allocated anew on each call and kept nowhere else, so the record's holder has the only
    // pointer to it.
    record.location = new IO::Location(GS::UniString(part.path.c_str(), GS::kCharCodeUTF8));
}

std::optional<LibPartId> ReadId(std::string_view id)
{
    // Without a zero byte find gives npos, and substr then keeps the whole text.
    id = id.substr(0, id.find('\0'));
    LibPartId result;
    // A single GUID is tried first; ReadGuid refuses anything over 38 characters, so a full
    // identifier falls through to the next branch. That one expects 38 + 1 + 38 = 77 characters:
    // the main GUID at 0 to 37, the hyphen at 38, the revision from 39 on. Two GUIDs without
    // braces, 73 characters, are therefore no identifier.
    if (auto single = ReadGuid(id)) {
        result.main = *single;
    } else if (id.size() == 77 && id[0] == '{' && id[38] == '-') {
        auto main = ReadGuid(id.substr(0, 38));
        auto revision = ReadGuid(id.substr(39));
        if (!main || !revision)
            return std::nullopt;
        result.main = *main;
        result.revision = *revision;
    } else {
        return std::nullopt;
    }
    return result;
}

// Going through a Guid and back gives one spelling, whether the identifier came with braces,
// without them or with a revision, so results can be compared as plain text.
std::string MainId(const std::string& id)
{
    const std::optional<GS::Guid> main = MainGuid(id);
    return main ? Braced(*main) : std::string();
}

std::optional<GS::Guid> MainGuid(std::string_view id)
{
    const std::optional<LibPartId> read = ReadId(id);
    return read ? std::optional<GS::Guid>(read->main) : std::nullopt;
}

// Two braced GUIDs and a hyphen make the 77 characters ReadId expects.
std::string NewLibraryPartId() { return NewBracedGuid() + "-" + NewBracedGuid(); }

std::string CodeText(uint32_t code)
{
    // The highest byte becomes the first character: the shifts are 24, 16, 8 and 0, so 0x31445343
    // gives "1DSC".
    std::string text(4, ' ');
    for (int i = 0; i < 4; ++i)
        text[static_cast<size_t>(i)] = static_cast<char>((code >> (24 - 8 * i)) & 0xFF);
    return text;
}

std::optional<uint32_t> CodeOfText(const std::string& text)
{
    if (text.size() != 4)
        return std::nullopt;
    uint32_t code = 0;
    // The cast to uint8_t keeps a character above 0x7F from being sign-extended, which would set
    // all the higher bits of the code.
    for (char c : text)
        code = code << 8 | static_cast<uint8_t>(c);
    return code;
}

Json SavePart(const LibraryPart& part)
{
    // The details are kept as the raw bytes of the record, so a change to its layout changes what
    // older files mean; LoadPart can only check the size.
    std::vector<uint8_t> details(sizeof part.details);
    std::memcpy(details.data(), &part.details, sizeof part.details);
    Json sections = Json::array();
    for (const PartSection& section : part.sections) {
        Json entry = {{"code", CodeText(section.code)}};
        // A section without text gets its bytes written even when there are none. Otherwise
        // LoadPart would rebuild them from the empty text and give the section one zero byte.
        if (!section.text.empty())
            entry["text"] = section.text;
        // The bytes are kept unless they are what the text gives.
        if (section.text.empty() || section.bytes != SystemText(section.text))
            entry["base64"] = Base64(section.bytes);
        if (section.unavailable)
            entry["unavailable"] = true;
        sections.push_back(std::move(entry));
    }
    Json dependents = Json::array();
    for (const auto& [first, second] : part.dependents)
        dependents.push_back(Json::array({first, second}));
    // LoadPart reads these same keys, and the four flags by their position in the array, so a
    // change here needs its match there.
    return Json{{"type", part.type},
                {"name", part.name},
                {"file", part.fileName},
                {"path", part.path},
                {"creator", CodeText(part.creator)},
                {"recordWord", part.recordWord},
                {"flags", Json::array({part.missingDef, part.flag2, part.flag3, part.flag4})},
                {"ownId", part.ownId},
                {"parentId", part.parentId},
                {"details", Base64(details)},
                {"a", part.a},
                {"b", part.b},
                {"parameters", SaveParameters(part.parameters)},
                {"sections", std::move(sections)},
                {"dependents", std::move(dependents)},
                {"readOnly", part.readOnly},
                {"hostFile", part.hostFile}};
}

// Only "type" and "name" must be there; at() throws without them. Other missing keys fall back to
// defaults, while a malformed value throws, so the caller gets a whole part or an exception.
LibraryPart LoadPart(const Json& json)
{
    LibraryPart part;
    part.type = json.at("type").get<int32_t>();
    part.name = json.at("name").get<std::string>();
    part.fileName = json.value("file", std::string());
    part.path = json.value("path", std::string());
    // The default is four zero bytes, which reads as code 0. An empty default would fail the
    // length check and make a missing creator an error.
    const std::optional<uint32_t> creator = CodeOfText(json.value("creator", std::string(4, '\0')));
    if (!creator)
        throw std::runtime_error("a part's creator that is no four-character code");
    part.creator = *creator;
    part.recordWord = json.value("recordWord", uint16_t{0});
    if (json.contains("flags")) {
        const Json& flags = json.at("flags");
        part.missingDef = flags.at(0).get<bool>();
        part.flag2 = flags.at(1).get<bool>();
        part.flag3 = flags.at(2).get<bool>();
        part.flag4 = flags.at(3).get<bool>();
    }
    part.ownId = json.value("ownId", std::string());
    part.parentId = json.value("parentId", std::string());
    if (json.contains("details")) {
        const std::vector<uint8_t> details = FromBase64(json.at("details").get<std::string>());
        // Checked before the copy, which reads exactly the record's size from the bytes.
        if (details.size() != sizeof part.details)
            throw std::runtime_error("a part's details that are not a details record");
        std::memcpy(&part.details, details.data(), sizeof part.details);
    }
    part.a = json.value("a", 1.0);
    part.b = json.value("b", 1.0);
    if (json.contains("parameters"))
        part.parameters = LoadParameters(json.at("parameters"));
    for (const Json& entry : json.value("sections", Json::array())) {
        const std::optional<uint32_t> code = CodeOfText(entry.at("code").get<std::string>());
        if (!code)
            throw std::runtime_error("a section code that is no four-character code");
        PartSection section;
        section.code = *code;
        section.text = entry.value("text", std::string());
        // Stored bytes win over the text. They are absent only where SavePart found them equal to
        // SystemText of the text, so the rebuilt bytes match as long as the system code page is
        // the same.
        section.bytes = entry.contains("base64") ? FromBase64(entry.at("base64").get<std::string>())
                                                 : SystemText(section.text);
        section.unavailable = entry.value("unavailable", false);
        part.sections.push_back(std::move(section));
    }
    for (const Json& pair : json.value("dependents", Json::array()))
        part.dependents.emplace_back(pair.at(0).get<std::string>(), pair.at(1).get<std::string>());
    part.readOnly = json.value("readOnly", false);
    part.hostFile = json.value("hostFile", false);
    return part;
}

}  // namespace sim::libpart
