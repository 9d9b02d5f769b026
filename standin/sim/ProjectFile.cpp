// The project file's format and its reading and writing, as standin/sim/ProjectFile.h describes them.

#include "standin/sim/ProjectFile.h"

#include "standin/libs/FileWrites.h"
#include "standin/sim/ModuleData.h"
#include "host/gs/UniString.h"
#include "host/io/File.h"
#include "host/io/FileSystem.h"
#include "host/io/Folder.h"
#include "host/io/Location.h"
#include "host/io/Name.h"

#include <nlohmann/json.hpp>

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace sim {
namespace {

using Json = nlohmann::json;

// ReadProjectFile accepts exactly this number, so raising it alone would make every file saved
// before unreadable.
constexpr int kFormatVersion = 1;
// Shares the top level of the file with the sections' keys. No section may use this key, because
// WriteProjectFile sets it last and would overwrite the section.
constexpr char kFormatKey[] = "zexhostProject";
// A digit's position is its six-bit value, in both directions, so the order must not change.
constexpr char kBase64Digits[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Decides whether RecordToJson may store bytes as a readable string. A zero byte counts as binary,
// and empty data counts as text.
bool IsUtf8Text(const std::vector<uint8_t>& bytes)
{
    size_t i = 0;
    while (i < bytes.size()) {
        const uint8_t lead = bytes[i];
        size_t length = lead < 0x80             ? 1
                        : (lead & 0xE0) == 0xC0 ? 2
                        : (lead & 0xF0) == 0xE0 ? 3
                        : (lead & 0xF8) == 0xF0 ? 4
                                                : 0;
        // The length is checked before the loop below reads ahead: E2 82 at the end asks for three
        // bytes and has two. A two-byte lead under C2 is refused because it would encode a
        // character that fits in one byte.
        if (lead == 0 || length == 0 || (length == 2 && lead < 0xC2) || i + length > bytes.size())
            return false;
        for (size_t k = 1; k < length; ++k)
            if ((bytes[i + k] & 0xC0) != 0x80)
                return false;
        i += length;
    }
    return true;
}


// Writes the sign as two characters when both bytes are visible ASCII, otherwise as a number:
// 0x4142 becomes "AB", while 0x0041 has a zero high byte and becomes 65. PlatformFromJson takes
// both forms.
Json PlatformToJson(uint16_t platform)
{
    const char first = static_cast<char>(platform >> 8);
    const char second = static_cast<char>(platform & 0xFF);
    if (first >= 0x21 && first <= 0x7E && second >= 0x21 && second <= 0x7E)
        return std::string{first, second};
    return platform;
}

uint16_t PlatformFromJson(const Json& value)
{
    if (value.is_string()) {
        const std::string text = value.get<std::string>();
        if (text.size() != 2)
            throw std::runtime_error("a platform sign of other than two characters");
        // The high byte comes first, as in PlatformToJson. The casts to uint8_t keep a character
        // above 0x7F from being sign-extended into the other byte.
        return static_cast<uint16_t>(static_cast<uint8_t>(text[0]) << 8 | static_cast<uint8_t>(text[1]));
    }
    return value.get<uint16_t>();
}

}  // namespace

// Packs three bytes into 24 bits and writes them as four digits, with '=' for each byte missing at
// the end. The bytes 4D 61 form the group 0x4D6100, whose digits 19, 22 and 4 give "TWE=".
std::string Base64(const std::vector<uint8_t>& bytes)
{
    std::string text;
    for (size_t i = 0; i < bytes.size(); i += 3) {
        uint32_t group = static_cast<uint32_t>(bytes[i]) << 16;
        if (i + 1 < bytes.size())
            group |= static_cast<uint32_t>(bytes[i + 1]) << 8;
        if (i + 2 < bytes.size())
            group |= bytes[i + 2];
        text += kBase64Digits[(group >> 18) & 63];
        text += kBase64Digits[(group >> 12) & 63];
        text += i + 1 < bytes.size() ? kBase64Digits[(group >> 6) & 63] : '=';
        text += i + 2 < bytes.size() ? kBase64Digits[group & 63] : '=';
    }
    return text;
}

// Collects six bits a digit and gives out a byte whenever eight are there. For "TWE=", T and W
// make 12 bits: 4D goes out and 4 stay; E makes 10: 61 goes out and the 2 left over are dropped.
// Reading ends at the first '='; before it, any other character outside the alphabet throws, line
// breaks included.
std::vector<uint8_t> FromBase64(const std::string& text)
{
    std::vector<uint8_t> bytes;
    uint32_t group = 0;
    int bits = 0;
    for (char c : text) {
        if (c == '=')
            break;
        // The search is limited to the 64 digits, so a zero character in the text does not match
        // the array's terminator.
        const char* digit = std::char_traits<char>::find(kBase64Digits, 64, c);
        if (digit == nullptr)
            throw std::runtime_error("a character that is no base64 digit");
        group = (group << 6) | static_cast<uint32_t>(digit - kBase64Digits);
        bits += 6;
        if (bits >= 8) {
            bits -= 8;
            bytes.push_back(static_cast<uint8_t>((group >> bits) & 0xFF));
        }
    }
    return bytes;
}

Json RecordToJson(const ModuleDataRecord& record)
{
    Json json = {{"version", record.version}, {"platform", PlatformToJson(record.platform)}};
    if (IsUtf8Text(record.bytes))
        json["text"] = std::string(record.bytes.begin(), record.bytes.end());
    else
        json["base64"] = Base64(record.bytes);
    return json;
}

// Version and platform are required and throw when missing. "text" wins if both forms are present,
// and with neither the record has no bytes.
ModuleDataRecord RecordFromJson(const Json& json)
{
    ModuleDataRecord record;
    record.version = json.at("version").get<int32_t>();
    record.platform = PlatformFromJson(json.at("platform"));
    if (json.contains("text")) {
        const std::string text = json.at("text").get<std::string>();
        record.bytes.assign(text.begin(), text.end());
    } else if (json.contains("base64")) {
        record.bytes = FromBase64(json.at("base64").get<std::string>());
    }
    return record;
}

bool ReadProjectFile(const std::string& path, Json& file, std::string& error)
{
    IO::File source(IO::Location(GS::UniString(path.c_str(), GS::kCharCodeUTF8)));
    uint64_t length = 0;
    if (source.GetStatus() != 0) {
        error = "there is no such file";
        return false;
    }
    if (source.Open(IO::File::kReadMode) != 0 || source.GetDataLength(&length) != 0) {
        error = "the file cannot be read";
        return false;
    }
    std::string text(static_cast<size_t>(length), '\0');
    if (length > 0 && source.ReadBin(text.data(), static_cast<uint32_t>(length)) != 0) {
        error = "the file cannot be read";
        return false;
    }
    // An empty or blank file counts as a project without sections. Project::Open then hands each
    // section a null value to load.
    if (text.find_first_not_of(" \t\r\n") == std::string::npos) {
        file = Json{{kFormatKey, kFormatVersion}};
        return true;
    }
    try {
        file = Json::parse(text);
    } catch (const std::exception& problem) {
        error = std::string("the file holds no project: ") + problem.what();
        return false;
    }
    // The object check must come first, because value() throws on anything else. A missing key
    // reads as 0, which is not the format version.
    if (!file.is_object() || file.value(kFormatKey, 0) != kFormatVersion) {
        error = "the file holds no project: no project of this host";
        return false;
    }
    return true;
}

bool WriteProjectFile(const std::string& path, const Json& file, std::string& error)
{
    std::string text;
    try {
        // The text is built completely before the disk is touched, so content that dump() rejects,
        // such as invalid UTF-8, costs no file.
        Json whole = file;
        whole[kFormatKey] = kFormatVersion;
        text = whole.dump(2) + "\n";
    } catch (const std::exception& problem) {
        error = problem.what();
        return false;
    }
    // The project file is the host's own: its writing is not the module's to be told.
    const standin::HostFileWork ownFile;
    const IO::Location target(GS::UniString(path.c_str(), GS::kCharCodeUTF8));
    IO::Location folder = target;
    IO::Name name;
    // Splits the path: the folder loses its last part, and the name keeps it for the rename at the
    // end.
    if (target.GetLastLocalName(&name) != 0 || folder.DeleteLastLocalName() != 0) {
        error = "the path names no file";
        return false;
    }
    // The user saves where they like: missing folders are made. The project is written beside its file
    // and takes the file's place only when it was written whole.
    IO::Folder made(folder, IO::Folder::OnNotFound::Create);
    if (made.GetStatus() != 0) {
        error = "its folder cannot be made";
        return false;
    }
    // The suffix goes on the whole path, so the temporary file lies in the target's folder and a
    // rename is enough to put it in place.
    const IO::Location temporary(GS::UniString((path + ".saving").c_str(), GS::kCharCodeUTF8));
    IO::File written(temporary, IO::File::OnNotFound::Create);
    if (written.GetStatus() != 0 || written.Open(IO::File::kReadWriteMode) != 0) {
        error = "the file cannot be made in its folder";
        IO::fileSystem.Delete(temporary);
        return false;
    }
    // Emptied first, since a longer file left by an interrupted save would otherwise keep its
    // tail. Closing is checked too: a failure there also means the file cannot be relied on to be
    // whole.
    if (written.SetDataLength(0) != 0 || written.WriteBin(text.data(), static_cast<uint32_t>(text.size())) != 0 ||
        written.Close() != 0) {
        // Closed before deletion, because Windows can refuse to delete a file that is still open.
        written.Close();
        IO::fileSystem.Delete(temporary);
        error = "the file cannot be written";
        return false;
    }
    // Up to here only the temporary file was written, so each earlier failure leaves the
    // previously saved project as it was.
    if (IO::fileSystem.Rename(temporary, name) != 0) {
        IO::fileSystem.Delete(temporary);
        error = "the file written cannot take the place of the file there";
        return false;
    }
    return true;
}

}  // namespace sim
