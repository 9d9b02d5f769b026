/*
 * Wraps Windows and host calls for the clock, monitor, opening of files, registry strings and
 * special folders. The methods share no state: each asks the system directly and turns a failure
 * code into false, null or a default value. The registry methods build path, root key and access
 * mask through the same helpers, so a value must be read with the same user flag and view it was
 * written with. Folders are returned as new Directory objects that nothing here keeps or deletes.
 */
#include "framework/foundation/Platform.h"

#include "framework/foundation/Directory.h"
#include "host/acapi/Api.h"
#include "host/acapi/Requests.h"
#include "host/dg/Monitor.h"
#include "host/gs/Time.h"
#include "host/io/FileSystem.h"
#include "host/io/Location.h"
#include "host/win/Folders.h"
#include "host/win/Registry.h"
#include "host/win/Shell.h"

namespace morvaine {
namespace {

// The WOW64 flags choose the 64-bit or 32-bit registry view regardless of the bitness of the
// running process.
constexpr REGSAM kWriteAccess64 = KEY_ALL_ACCESS | KEY_WOW64_64KEY;  // 0xF013F
constexpr REGSAM kWriteAccess32 = KEY_ALL_ACCESS | KEY_WOW64_32KEY;  // 0xF023F
constexpr REGSAM kReadAccess64 = KEY_READ | KEY_WOW64_64KEY;  // 0x20119
constexpr REGSAM kReadAccess32 = KEY_READ | KEY_WOW64_32KEY;  // 0x20219

// Values longer than this are not read.
constexpr uint32_t kRegistryReadLimit = 1024;

String RegistryPath(const String& company, const String& key) { return "SOFTWARE\\" + company + "\\" + key; }

// Writing below the machine root normally needs administrator rights, while the user root does
// not.
HKEY RegistryRoot(bool currentUser) { return currentUser ? HKEY_CURRENT_USER : HKEY_LOCAL_MACHINE; }

REGSAM RegistryAccess(int32_t view, bool write)
{
    switch (view) {
    case Platform::kRegistryView64:
        return write ? kWriteAccess64 : kReadAccess64;
    case Platform::kRegistryView32:
        return write ? kWriteAccess32 : kReadAccess32;
    // Any other view adds no flag, so Windows uses the view that matches the process.
    default:
        return write ? KEY_ALL_ACCESS : KEY_READ;
    }
}

Directory* ShellFolder(int32_t folder)
{
    char path[MAX_PATH] = {};
    if (SHGetFolderPathA(nullptr, folder, nullptr, 0, path) != S_OK)
        return nullptr;
    // Windows gives the path without a closing backslash, so one is appended.
    return new Directory(String(path) + "\\", false);
}

}  // namespace

DateTime Platform::GetClockTime() const
{
    GSTimeRecord record{};
    // Zero means success; on failure the caller gets a default DateTime, not an error.
    if (TIGetTimeRecord(0, &record, kTILocalTime) != 0)
        return DateTime();
    return DateTime(record);
}

DG::Rect Platform::GetMonitorRect() const { return DGGetMonitorRectFromRect(DG::Rect{}); }

bool Platform::OpenDocument(const String& file, const String& parameters) const
{
    HINSTANCE result =
        ShellExecuteA(nullptr, "open", file.GetCString(), parameters.GetCString(), nullptr, SW_SHOWNORMAL);
    // ShellExecute answers a number disguised as a handle, and only values above 32 mean success.
    // A missing file gives 2, hence false.
    return ShellResult(result) > 32;
}

bool Platform::OpenDocument(const String& file) const
{
    HINSTANCE result = ShellExecuteA(nullptr, "open", file.GetCString(), nullptr, nullptr, SW_SHOWNORMAL);
    return ShellResult(result) > 32;
}

bool Platform::IsProgram(const String& path) const
{
    uint32_t kind = 0;
    // Windows judges the file itself, not its extension, and a DLL does not count. The kind it
    // reports is required by the call but not used.
    return !path.IsEmpty() && GetBinaryTypeA(path.GetCString(), &kind) != 0;
}

bool Platform::WriteRegistryString(const String& company, const String& key, const String& valueName,
                                   const String& value, bool currentUser, int32_t view) const
{
    HKEY handle = nullptr;
    // Opens the key, or creates it when it does not exist yet.
    if (RegCreateKeyExA(RegistryRoot(currentUser), RegistryPath(company, key).GetCString(), 0, "REG_SZ", 0,
                        RegistryAccess(view, true), nullptr, &handle, nullptr) != ERROR_SUCCESS)
        return false;
    // The size includes the terminating zero, as REG_SZ expects: "abc" is stored as 4 bytes.
    const bool set = RegSetValueExA(handle, valueName.GetCString(), 0, REG_SZ,
                                    reinterpret_cast<const uint8_t*>(value.GetCString()),
                                    value.GetByteLength() + 1) == ERROR_SUCCESS;
    // The outcome is already held in set, so the key is closed whether or not the write succeeded.
    RegCloseKey(handle);
    return set;
}

bool Platform::ReadRegistryString(const String& company, const String& key, const String& valueName, String& value,
                                  bool currentUser, int32_t view) const
{
    // Twice the room offered, all zero, so that a value stored without its terminator still ends.
    char buffer[2 * kRegistryReadLimit] = {};
    // On entry this is the room offered, on return the size of the value. A value of 1025 bytes
    // does not fit, so the query fails and the answer is false.
    uint32_t size = kRegistryReadLimit;
    HKEY handle = nullptr;
    if (RegOpenKeyExA(RegistryRoot(currentUser), RegistryPath(company, key).GetCString(), 0,
                      RegistryAccess(view, false), &handle) != ERROR_SUCCESS)
        return false;
    const bool read = RegQueryValueExA(handle, valueName.GetCString(), nullptr, nullptr,
                                       reinterpret_cast<uint8_t*>(buffer), &size) == ERROR_SUCCESS;
    // On failure value stays as it was, so a caller can preset a default.
    if (read)
        value = buffer;
    RegCloseKey(handle);
    return read;
}

// The roaming application data of the current user, whereas the common folder below is shared by
// all users.
Directory* Platform::GetUserDataFolder() const { return ShellFolder(CSIDL_APPDATA); }

Directory* Platform::GetCommonDataFolder() const { return ShellFolder(CSIDL_COMMON_APPDATA); }

Directory* Platform::GetSpecialFolder(FolderForm form) const
{
    IO::Location location;
    // A nonzero code means the host has no such location, and the caller gets null.
    if (IO::fileSystem.GetSpecialLocation(form == FolderForm::First ? 4 : 6, &location) != 0)
        return nullptr;
    return new Directory(location, false);
}

Directory* Platform::GetEnvironmentFolder(FolderForm form) const
{
    // The host call takes its arguments by address, so the id needs a variable of its own.
    int32_t id = form == FolderForm::First ? 6 : 7;
    IO::Location location;
    if (ACAPI_Environment(acapi::kGetSpecialFolder, &id, &location) != 0)
        return nullptr;
    return new Directory(location, false);
}

}  // namespace morvaine
