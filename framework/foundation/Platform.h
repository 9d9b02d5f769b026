// What depends on the operating system and the host outside the file classes: the platform sign of
// stored data, the clock, the monitor, telling programs and opening documents and URLs through the
// shell, string values in the registry, and the special folders. The one instance, `platform`, holds no
// state.
#pragma once

#include "framework/foundation/DateTime.h"
#include "framework/foundation/Forward.h"
#include "framework/foundation/String.h"
#include "host/dg/Rect.h"

#include <cstdint>

namespace morvaine {

class Platform {
public:
    // The sign of this platform, stamped into module data and element user data.
    static constexpr uint16_t kPlatformSign = 0x5757;

    // Registry views: the 64-bit one, the 32-bit one; any other value asks for the default view.
    static constexpr int32_t kRegistryView64 = 0;
    static constexpr int32_t kRegistryView32 = 1;

    // Which of the host's two special folders of each kind.
    enum class FolderForm : uint8_t { First, Second };

    uint16_t GetPlatformSign() const { return kPlatformSign; }

    // The host clock in local time; the default DateTime when the host fails.
    DateTime GetClockTime() const;

    // The monitor that holds the origin.
    DG::Rect GetMonitorRect() const;

    // Opens the file, program or URL through the shell's "open", with the parameters as the program's
    // command line. True when the program started or the shell took the document or URL.
    bool OpenDocument(const String& file, const String& parameters) const;
    bool OpenDocument(const String& file) const;
    // Whether the file at the path (a full path, without quotes) is a program the system can run. It is
    // looked at, never started.
    bool IsProgram(const String& path) const;

    // The string value under "SOFTWARE\<company>\<key>" of HKEY_CURRENT_USER (currentUser) or
    // HKEY_LOCAL_MACHINE, in the registry view given (kRegistryView64, kRegistryView32, other: the
    // default). Writing creates the key when missing and stores the text with its terminator; true when
    // the value was set.
    bool WriteRegistryString(const String& company, const String& key, const String& valueName, const String& value,
                             bool currentUser, int32_t view) const;
    // Reads a value of at most 1024 bytes (any type, taken as text). True only when the value was read;
    // value is left untouched otherwise.
    bool ReadRegistryString(const String& company, const String& key, const String& valueName, String& value,
                            bool currentUser, int32_t view) const;

    // New heap Directories (not created) for the user's and the common application-data folders, their
    // paths ending with "\"; null when the shell fails. The caller owns them.
    Directory* GetUserDataFolder() const;
    Directory* GetCommonDataFolder() const;
    // A new heap Directory for the file system's special location 4 (Second: 6); null on failure.
    Directory* GetSpecialFolder(FolderForm form = FolderForm::First) const;
    // A new heap Directory for the host environment's special folder 6 (Second: 7); null on failure.
    Directory* GetEnvironmentFolder(FolderForm form = FolderForm::First) const;
};

inline const Platform platform;

}  // namespace morvaine
