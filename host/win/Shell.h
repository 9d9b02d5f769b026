// Starting programs: whether a file is a program the system can run, and the Windows shell's opening a
// program, document or URL the way a double click would.
#pragma once

#include "host/win/Types.h"

#include <cstdint>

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
// handle, is above 32 when the program started or the document was handed on; SE_ERR_BAD_FORMAT for a
// program file (".exe") the system cannot run, SE_ERR_FNF for a path that names nothing. The program
// receives the parameter text split into arguments by the rules of the Windows C runtime (blanks and
// tabs separate, double quotes group, a backslash escapes only before a quote).
HINSTANCE ShellExecuteA(HWND window, const char* verb, const char* file, const char* parameters,
                        const char* directory, int32_t showCommand);

// The kinds of program GetBinaryTypeA tells.
constexpr uint32_t SCS_32BIT_BINARY = 0;
constexpr uint32_t SCS_64BIT_BINARY = 6;

// Whether the file (a full path, without quotes) is a program the system can run: nonzero, with its kind
// in *binaryType, when it is; 0, leaving *binaryType, for a file that is no program, a folder or a path
// that names nothing. It looks at the file without starting it.
int32_t GetBinaryTypeA(const char* applicationName, uint32_t* binaryType);

// ShellExecuteA's answer as a number.
inline intptr_t ShellResult(HINSTANCE result) { return reinterpret_cast<intptr_t>(result); }
