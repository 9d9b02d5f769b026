// Test controls: making the stand-in's Windows services fail on demand, as the simulated host's requests
// can (sim::Host::FailCall), so that the module's failure paths can be exercised.
#pragma once

#include "standin/libs/Faults.h"

#include <cstdint>

namespace standin {

enum class WindowsCall : uint8_t {
    ShellExecute,
    RegCreateKeyEx,
    RegOpenKeyEx,
    RegSetValueEx,
    RegQueryValueEx,
    SHGetFolderPath,
};

// The next `times` calls (kAlwaysFail: every call) answer code without doing anything. For
// ShellExecuteA the code is the number it answers (at most 32); the call is still recorded.
void FailWindowsCall(WindowsCall call, int32_t code, int32_t times = 1);
void ClearWindowsFaults();

// For the services themselves: whether the call is to fail now, and with which code.
bool TakeWindowsFault(WindowsCall call, int32_t* code);

}  // namespace standin
