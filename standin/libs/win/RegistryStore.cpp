/*
 * Holds registry keys in a map ordered by root, view and folded path, and moves them to and from a
 * line-based text file. In the file a header comes first, then key lines, each followed by the
 * lines of its values, so a value belongs to the nearest key line above it. Folded names serve for
 * lookup, while the first spelling is kept beside them for writing. Names and bytes of values pass
 * through the quoting functions, which keep arbitrary bytes on one line.
 */
#include "standin/libs/win/RegistryStore.h"

#include <cstdio>
#include <fstream>
#include <sstream>
#include <unistd.h>

namespace standin {
namespace {

// Load compares the whole first line with this text, so changing it makes files already written
// unreadable.
constexpr const char* kHeader = "ZEX host registry 1";

const char* RootName(RegistryRoot root)
{
    return root == RegistryRoot::CurrentUser ? "HKEY_CURRENT_USER" : "HKEY_LOCAL_MACHINE";
}

bool ReadRoot(const std::string& word, RegistryRoot& root)
{
    if (word == "HKEY_CURRENT_USER")
        root = RegistryRoot::CurrentUser;
    else if (word == "HKEY_LOCAL_MACHINE")
        root = RegistryRoot::LocalMachine;
    else
        return false;
    return true;
}

bool ReadView(const std::string& word, RegistryView& view)
{
    if (word == "64")
        view = RegistryView::View64;
    else if (word == "32")
        view = RegistryView::View32;
    else
        return false;
    return true;
}

int HexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// Reads "key <root> <view> <path>" after the word "key".
bool ReadKeyLine(const std::string& line, RegistryRoot& root, RegistryView& view, std::string& path)
{
    // Skips "key ", whose presence the caller has checked.
    std::istringstream words(line.substr(4));
    std::string rootWord;
    std::string viewWord;
    if (!(words >> rootWord >> viewWord) || !ReadRoot(rootWord, root) || !ReadView(viewWord, view))
        return false;
    // The rest of the line is the path, so names may contain blanks. With nothing left, path stays
    // empty as the caller passed it, which is how a root's own entry is read back.
    words >> std::ws;
    std::getline(words, path);
    return true;
}

// Reads "value "<name>" <type> "<bytes>"" after the word "value".
bool ReadValueLine(const std::string& line, std::string& name, RegistryValue& value)
{
    // The first position after "value ", which the caller has checked.
    size_t position = 6;
    while (position < line.size() && line[position] == ' ')
        ++position;
    if (!UnquoteRegistryBytes(line, position, name))
        return false;
    size_t typeStart = position;
    while (position < line.size() && line[position] == ' ')
        ++position;
    if (position == typeStart)
        return false;
    uint64_t type = 0;
    size_t digits = 0;
    while (position < line.size() && line[position] >= '0' && line[position] <= '9') {
        type = type * 10 + static_cast<uint64_t>(line[position] - '0');
        // Tested after each digit, so the 64-bit sum cannot overflow however long the number is:
        // 4294967295 is accepted, 4294967296 refused.
        if (type > 0xFFFFFFFF)
            return false;
        ++position;
        ++digits;
    }
    if (digits == 0 || position >= line.size() || line[position] != ' ')
        return false;
    while (position < line.size() && line[position] == ' ')
        ++position;
    value.type = static_cast<uint32_t>(type);
    if (!UnquoteRegistryBytes(line, position, value.bytes))
        return false;
    while (position < line.size() && line[position] == ' ')
        ++position;
    // Only blanks may follow the closing quote; anything else makes the line malformed.
    return position == line.size();
}

}  // namespace

std::string FoldRegistryName(const std::string& name)
{
    std::string folded = name;
    for (char& c : folded)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return folded;
}

std::string QuoteRegistryBytes(const std::string& bytes)
{
    static const char kHex[] = "0123456789ABCDEF";
    std::string text = "\"";
    for (char c : bytes) {
        // Where char is signed, a byte such as 0xE9 would be negative and its shift would index
        // outside kHex. As unsigned it is written as \xE9.
        auto byte = static_cast<unsigned char>(c);
        if (c == '\\' || c == '"') {
            text += '\\';
            text += c;
        } else if (byte >= 0x20 && byte <= 0x7E) {
            text += c;
        } else {
            // Control bytes take this form too, so a line feed becomes \x0A and cannot split the
            // line.
            text += "\\x";
            text += kHex[byte >> 4];
            text += kHex[byte & 0xF];
        }
    }
    text += '"';
    return text;
}

// Position must be at the opening quote and ends just past the closing one, so the caller can go
// on reading the line. On failure, bytes may hold the part decoded so far.
bool UnquoteRegistryBytes(const std::string& text, size_t& position, std::string& bytes)
{
    bytes.clear();
    if (position >= text.size() || text[position] != '"')
        return false;
    ++position;
    while (position < text.size()) {
        char c = text[position++];
        if (c == '"')
            return true;
        if (c != '\\') {
            bytes += c;
            continue;
        }
        if (position >= text.size())
            return false;
        char escaped = text[position++];
        if (escaped == '\\' || escaped == '"') {
            bytes += escaped;
        } else if (escaped == 'x' && position + 1 < text.size() && HexDigit(text[position]) >= 0 &&
                   HexDigit(text[position + 1]) >= 0) {
            // For \x41 this gives 4 * 16 + 1 = 65, the letter A.
            bytes += static_cast<char>(HexDigit(text[position]) * 16 + HexDigit(text[position + 1]));
            position += 2;
        } else {
            return false;
        }
    }
    return false;
}

RegistryStore::KeyId RegistryStore::MakeId(RegistryRoot root, RegistryView view, const std::string& path)
{
    return {root, view, FoldRegistryName(path)};
}

bool RegistryStore::Load(const std::filesystem::path& file)
{
    keys_.clear();
    std::error_code error;
    // exists also returns false when the check itself fails; only a file that is really absent
    // counts as an empty registry.
    if (!std::filesystem::exists(file, error))
        return !error;
    std::ifstream in(file, std::ios::binary);
    if (!in)
        return false;
    std::string line;
    if (!std::getline(in, line) || line != kHeader)
        return false;
    // Stays null until the first key line, so a value line before it is rejected.
    Key* current = nullptr;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (line.empty() || line[0] == '#')
            continue;
        if (line.rfind("key ", 0) == 0) {
            RegistryRoot root;
            RegistryView view;
            std::string path;
            if (!ReadKeyLine(line, root, view, path)) {
                keys_.clear();
                return false;
            }
            // CreateKey also adds missing parents but ignores an empty path; the indexing below
            // then makes the root's entry. The pointer stays valid as more keys arrive, because a
            // map does not move its elements.
            CreateKey(root, view, path);
            current = &keys_[MakeId(root, view, path)];
        } else if (line.rfind("value ", 0) == 0 && current != nullptr) {
            std::string name;
            RegistryValue value;
            if (!ReadValueLine(line, name, value)) {
                keys_.clear();
                return false;
            }
            // If a name occurs twice under one key, the later line wins, spelling included.
            current->values[FoldRegistryName(name)] = Value{name, value};
        } else {
            keys_.clear();
            return false;
        }
    }
    return !in.bad();
}

bool RegistryStore::Save(const std::filesystem::path& file) const
{
    std::error_code error;
    // A failure here is not checked separately; it shows when the temporary file cannot be opened.
    std::filesystem::create_directories(file.parent_path(), error);
    std::filesystem::path temporary = file;
    // The process id keeps two processes that save at once from writing the same temporary file.
    temporary += ".tmp" + std::to_string(getpid());
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        if (!out)
            return false;
        out << kHeader << '\n';
        for (const auto& [id, key] : keys_) {
            out << "key " << RootName(std::get<0>(id)) << ' '
                << (std::get<1>(id) == RegistryView::View64 ? "64" : "32") << ' ' << key.path << '\n';
            for (const auto& [folded, value] : key.values)
                out << "value " << QuoteRegistryBytes(value.name) << ' ' << value.value.type << ' '
                    << QuoteRegistryBytes(value.value.bytes) << '\n';
        }
        // Buffered output may fail only when it is flushed, so the stream is tested afterwards.
        // The block then closes the file before the rename.
        out.flush();
        if (!out) {
            out.close();
            std::filesystem::remove(temporary, error);
            return false;
        }
    }
    std::filesystem::rename(temporary, file, error);
    if (error) {
        std::filesystem::remove(temporary, error);
        return false;
    }
    return true;
}

bool RegistryStore::HasKey(RegistryRoot root, RegistryView view, const std::string& path) const
{
    // An empty path is the root, which exists even without an entry in the map.
    return path.empty() || keys_.count(MakeId(root, view, path)) != 0;
}

bool RegistryStore::CreateKey(RegistryRoot root, RegistryView view, const std::string& path)
{
    if (path.empty())
        return false;
    bool created = false;
    // Walks the path from the top: for A\B\C it tries A, then A\B, then A\B\C. The last search
    // finds no backslash, so the prefix is the whole path and the loop ends. Keys already present
    // keep their values and first spelling.
    size_t end = 0;
    while (end != std::string::npos) {
        end = path.find('\\', end + 1);
        std::string prefix = path.substr(0, end);
        auto [entry, inserted] = keys_.try_emplace(MakeId(root, view, prefix));
        if (inserted) {
            entry->second.path = prefix;
            created = true;
        }
    }
    return created;
}

const RegistryValue* RegistryStore::FindValue(RegistryRoot root, RegistryView view, const std::string& path,
                                              const std::string& name) const
{
    auto key = keys_.find(MakeId(root, view, path));
    if (key == keys_.end())
        return nullptr;
    auto value = key->second.values.find(FoldRegistryName(name));
    // The pointer leads into the map and is valid only while the store and this value remain.
    return value == key->second.values.end() ? nullptr : &value->second.value;
}

bool RegistryStore::SetValue(RegistryRoot root, RegistryView view, const std::string& path, const std::string& name,
                             const RegistryValue& value)
{
    auto key = keys_.find(MakeId(root, view, path));
    if (key == keys_.end() && path.empty())
        key = keys_.try_emplace(MakeId(root, view, path)).first;  // the root itself always exists
    if (key == keys_.end())
        return false;
    auto [entry, inserted] = key->second.values.try_emplace(FoldRegistryName(name));
    // An existing value keeps its first spelling; its type and bytes are replaced.
    if (inserted)
        entry->second.name = name;
    entry->second.value = value;
    return true;
}

}  // namespace standin
