// The Windows shell: opening a program, document or URL the way a double click would.
#pragma once

#include <cstdint>

#include "host/win/Types.h"

struct HINSTANCE__;
using HINSTANCE = HINSTANCE__*;

// Show modes of the window a program opens.
constexpr int32_t SW_HIDE = 0;
constexpr int32_t SW_SHOWNORMAL = 1;

// ShellExecuteA's failures; any answer above 32 is success.
constexpr intptr_t SE_ERR_FNF = 2;  // the file was not found
constexpr intptr_t SE_ERR_PNF = 3;  // the working folder was not found
constexpr intptr_t SE_ERR_ACCESSDENIED = 5;  // the program could not be started
constexpr intptr_t SE_ERR_OOM = 8;
constexpr intptr_t SE_ERR_BAD_FORMAT = 11;  // the file is no program the system can run
constexpr intptr_t SE_ERR_NOASSOC = 31;  // nothing is registered for the verb
constexpr intptr_t kShellSuccess = 33;

// Carries out the verb (null or "open"; any other verb answers SE_ERR_NOASSOC) on the file: a program
// is started with the parameters as its command line, in the given folder (null: the current one);
// a document or URL is handed to what the system has for it. The answer, a code and not a real module
// handle, is above 32 when the program started or the document was handed on.
//
// The stand-in never runs a command line through a shell: the parameter text is split into arguments
// by the rules of the Windows C runtime (blanks and tabs separate, double quotes group, a backslash
// escapes only before a quote), and the program is the file itself. A file that exists on a virtual
// drive and is executable is a program; any other file, a folder, or a URL ("scheme:...") is recorded
// and answers success; a path that names nothing answers SE_ERR_FNF.
HINSTANCE ShellExecuteA(HWND window, const char* verb, const char* file, const char* parameters,
                        const char* directory, int32_t showCommand);

// ShellExecuteA's answer as a number.
inline intptr_t ShellResult(HINSTANCE result) { return reinterpret_cast<intptr_t>(result); }
