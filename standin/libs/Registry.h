// Test controls of the stand-in's registry.
//
// The registry lives in one text file, "registry.txt" in the root folder (beside the virtual drives),
// read at every registry call and rewritten after every change, so that an installer script or a test
// can write values before the module runs. Its lines:
//
//   ZEX host registry 1
//   key <root> <view> <path>
//   value "<name>" <type> "<bytes>"
//
// <root> is HKEY_CURRENT_USER or HKEY_LOCAL_MACHINE, <view> 64 or 32 (always 64 for the current user),
// <path> the key's path to the end of the line ("SOFTWARE\Acme\Tool"). Each value line belongs to the
// key line above it; <type> is the value type's number (1 for REG_SZ). Names and bytes are quoted:
// printable ASCII stands for itself, except that a backslash is written \\ and a double quote \", and
// every other byte is written \xHH (so a string's terminator reads \x00). Blank lines and lines starting
// with '#' are ignored.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace standin {

enum class RegistryRoot : uint8_t { CurrentUser, LocalMachine };
enum class RegistryView : uint8_t { View64, View32 };

struct RegistryValue {
    uint32_t type = 0;
    std::string bytes;  // exactly the bytes stored, a string's terminator included
};

// The registry file of the current root.
std::filesystem::path GetRegistryFile();

// Writes a value directly, making its key (and the keys above it) when missing. The current user's
// keys are kept in the 64-bit view whatever view is given. False when the file cannot be written.
bool SetRegistryValue(RegistryRoot root, RegistryView view, const std::string& path, const std::string& name,
                      const RegistryValue& value);
// The value, when its key and the value exist.
std::optional<RegistryValue> FindRegistryValue(RegistryRoot root, RegistryView view, const std::string& path,
                                               const std::string& name);
bool HasRegistryKey(RegistryRoot root, RegistryView view, const std::string& path);

// Key handles opened and not yet closed.
int64_t OpenRegistryKeys();

}  // namespace standin
