// The stand-in Annotator: the outside specification program the module talks to through files.
//
// Started with the command file's path (a Windows path) as its one argument, a run reads the command
// file, answers each command from the clause catalogue the command names (standin/annotator/Catalogue.h)
// and from what the person at the Annotator does (its script, standin/annotator/Script.h), writes the
// result file and then the flag file beside the command file, and ends. It logs every command it was
// given, one line each.
//
// Its script and its log are files of the root folder (beside the virtual drives): a session or a test
// writes the script before the module starts the program, and reads the log afterwards. Windows paths
// lie under the same root as the host maps them: "X:\a\b" is <root>/drive_x/a/b.
//
// How it answers:
// - selectSpecification: the specification file the person chooses (the next script line, "choose").
// - selectAnnotation: the clause the person picks (the next line, "pick"), as an "annotation" holding the
//   clause's texts (its text as originalDisplayTitle, no modelDisplayTitle) and hasBeenReassigned 0.
// - retrieveClause: for each annotation sent, the catalogue's clause of its hidden number as it is now;
//   a clause the catalogue no longer has is left out.
// - displayClause, displayGuidance, displayManufacturerInfo: logged; nothing is written.
// - displayReport: the report beside the specification (the specification file's name, trailing dots
//   left out, and ".zexrpt") is read and logged with the project it reports on and the number of its
//   annotations; a report that is missing or unreadable is a problem. Nothing is written.
// A run that needs the person (the two selections) takes the next answer line; a run that answers
// (retrieveClause too) takes the next line also when it is "nothing" or "bad". A selection that finds
// no line answers userCancelled and logs that nobody scripted it. Revision lines at the top of the
// script change the catalogue at the start of the next run that names one.
#pragma once

#include "standin/annotator/Script.h"

#include <filesystem>
#include <string>
#include <vector>

namespace annotator {

// Where the installer puts the program, and the registry value (REG_SZ, HKEY_LOCAL_MACHINE, 32-bit view)
// that names it.
inline constexpr const char* kProgramPath = "C:\\Program Files (x86)\\QOR Ltd\\ZEX Annotator\\ZEX Annotator.exe";
inline constexpr const char* kRegistryKey = "SOFTWARE\\QOR Ltd.\\ZEX Tools\\ZEX Annotator";
inline constexpr const char* kRegistryValueName = "WinAPIInstallPath";

// The exchange files beside the command file.
inline constexpr const char* kResultFileName = "ZEXResult.xml";
inline constexpr const char* kFlagFileName = "ZEXFlag.txt";

// A log line that starts with this marks something the session or test got wrong: a selection nobody
// scripted, an answer that does not fit the question, a command file that cannot be read.
inline constexpr const char* kProblemMark = "problem: ";

// The file under the root of a Windows path, as the host maps it: '\' and '/' separate names, empty
// names and "." are dropped and ".." takes one name back, never beyond the drive; the drive letter is
// taken in lower case. Empty for a text that is no absolute path with a drive, or holds a NUL.
std::filesystem::path MapWindowsPath(const std::filesystem::path& root, const std::string& windowsPath);

std::filesystem::path GetScriptFile(const std::filesystem::path& root);  // <root>/annotator/script.txt
std::filesystem::path GetLogFile(const std::filesystem::path& root);  // <root>/annotator/log.txt

// Appends the answers to the script (the folder is made when missing); false when it cannot be written.
bool AppendToScript(const std::filesystem::path& root, const std::vector<Answer>& answers);
// Empties the script: the answers an earlier session left are not the next one's. False when a script
// is there and cannot be removed.
bool EmptyScript(const std::filesystem::path& root);
// The script lines no run has taken yet, without its blank lines and comments.
std::vector<std::string> ReadScript(const std::filesystem::path& root);
// Every line logged so far, in order.
std::vector<std::string> ReadLog(const std::filesystem::path& root);

// One run of the program with its arguments (the program's own name left out). Answers its exit status:
// 0 when it answered, 2 when it could not (its arguments or the command file unusable).
int Run(const std::filesystem::path& root, const std::vector<std::string>& arguments);

}  // namespace annotator
