// The registry's keys and values as the stand-in keeps them, and their text file. Private to the host
// libraries; standin/libs/Registry.h describes the file.
#pragma once

#include "standin/libs/Registry.h"

#include <filesystem>
#include <map>
#include <string>
#include <tuple>
#include <vector>

namespace standin {

class RegistryStore {
public:
    // Reads the file; a missing file is an empty registry. False (and an empty store) when the file
    // cannot be read or a line is malformed.
    bool Load(const std::filesystem::path& file);
    // Writes the whole store to a temporary file beside the target and renames it over the target.
    bool Save(const std::filesystem::path& file) const;

    // Paths are names joined by single backslashes, already checked; names match without regard to
    // ASCII letter case.
    bool HasKey(RegistryRoot root, RegistryView view, const std::string& path) const;
    // Makes the key and every missing key above it; false when it existed.
    bool CreateKey(RegistryRoot root, RegistryView view, const std::string& path);
    const RegistryValue* FindValue(RegistryRoot root, RegistryView view, const std::string& path,
                                   const std::string& name) const;
    // The key must exist.
    bool SetValue(RegistryRoot root, RegistryView view, const std::string& path, const std::string& name,
                  const RegistryValue& value);

private:
    struct Value {
        std::string name;  // as first written
        RegistryValue value;
    };
    struct Key {
        std::string path;  // as first written
        std::map<std::string, Value> values;  // by folded name
    };
    using KeyId = std::tuple<RegistryRoot, RegistryView, std::string>;  // the path folded

    static KeyId MakeId(RegistryRoot root, RegistryView view, const std::string& path);

    std::map<KeyId, Key> keys_;
};

// ASCII letters in lower case; every other byte as it is.
std::string FoldRegistryName(const std::string& name);

// The quoted form of a name or of value bytes, and back; false for a malformed text.
std::string QuoteRegistryBytes(const std::string& bytes);
bool UnquoteRegistryBytes(const std::string& text, size_t& position, std::string& bytes);

}  // namespace standin
