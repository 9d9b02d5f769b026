// The Windows shell on the stand-in's virtual drives. A command line is never run through a command
// interpreter: the parameter text is split into arguments by the rules of the Windows C runtime
// (standin/libs/win/CommandLine.h) and the program is the file itself, started by the installed shell
// (standin/libs/Shell.h). A file that exists on a virtual drive and is executable is a program; a file
// named ".exe" that is no program cannot be started and answers SE_ERR_BAD_FORMAT; any other file, a
// folder, or a URL ("scheme:...") is recorded and answers success; a path that names nothing answers
// SE_ERR_FNF.
//
// The programs GetBinaryTypeA knows are those ShellExecuteA starts: files on a virtual drive that the
// system may execute. It tells no kinds apart and answers SCS_32BIT_BINARY for each.

#include "host/win/Shell.h"

#include "standin/libs/Shell.h"
#include "standin/libs/WindowsFaults.h"
#include "standin/libs/io/HostPath.h"
#include "standin/libs/win/CommandLine.h"
#include "host/gs/UniString.h"
#include "host/io/Location.h"

#include <cerrno>
#include <string>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// "scheme:..." with a scheme of two or more characters (one letter and a colon is a drive).
bool IsUrl(const std::u16string& text)
{
    size_t colon = text.find(u':');
    if (colon == std::u16string::npos || colon < 2)
        return false;
    auto isLetter = [](char16_t c) { return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z'); };
    if (!isLetter(text[0]))
        return false;
    for (size_t i = 1; i < colon; ++i) {
        char16_t c = text[i];
        if (!isLetter(c) && !(c >= u'0' && c <= u'9') && c != u'+' && c != u'-' && c != u'.')
            return false;
    }
    return true;
}

bool IsOpenVerb(const std::string& verb)
{
    std::string lower = verb;
    for (char& c : lower)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return lower == "open";
}

std::string Utf8(const std::u16string& text) { return standin::ToUtf8(GS::UniString(text)); }

// The real file behind a Windows path on a virtual drive; empty for a text that names no location.
std::filesystem::path HostFile(const std::u16string& path)
{
    IO::Location location{GS::UniString(path)};
    if (location.IsEmpty())
        return {};
    return standin::ToHostPath(location);
}

// A program is a regular file the system may execute; the stand-in reads nothing else of it.
bool IsProgramFile(const std::filesystem::path& file, const struct stat& status)
{
    return S_ISREG(status.st_mode) && access(file.c_str(), X_OK) == 0;
}

// Whether the file's name ends in ".exe", letter case aside: the shell starts such a file or fails, and
// never hands it to a program of documents.
bool NamesProgram(const std::u16string& file)
{
    static constexpr std::u16string_view kExtension = u".exe";
    if (file.size() < kExtension.size())
        return false;
    for (size_t i = 0; i < kExtension.size(); ++i) {
        char16_t c = file[file.size() - kExtension.size() + i];
        if (c >= u'A' && c <= u'Z')
            c = static_cast<char16_t>(c - u'A' + u'a');
        if (c != kExtension[i])
            return false;
    }
    return true;
}

intptr_t ResultOfErrno(int error)
{
    switch (error) {
    case ENOENT:
    case ENOTDIR:
        return SE_ERR_FNF;
    case ENOMEM:
        return SE_ERR_OOM;
    case ENOEXEC:
        return SE_ERR_BAD_FORMAT;
    default:
        return SE_ERR_ACCESSDENIED;
    }
}

HINSTANCE Answer(standin::Launch& launch, intptr_t result)
{
    launch.result = result;
    standin::RecordLaunch(launch);
    return reinterpret_cast<HINSTANCE>(result);
}

}  // namespace

HINSTANCE ShellExecuteA(HWND, const char* verb, const char* file, const char* parameters, const char* directory,
                        int32_t)
{
    using standin::Launch;
    Launch launch;
    std::u16string fileText = standin::Unquote(GS::UniString(file != nullptr ? file : "").GetText());
    std::u16string parameterText = GS::UniString(parameters != nullptr ? parameters : "").GetText();
    std::u16string folderText = standin::Unquote(GS::UniString(directory != nullptr ? directory : "").GetText());
    launch.verb = Utf8(GS::UniString(verb != nullptr ? verb : "").GetText());
    launch.file = Utf8(fileText);
    launch.parameters = Utf8(parameterText);
    launch.folder = Utf8(folderText);
    for (const std::u16string& argument : standin::SplitCommandLine(parameterText))
        launch.arguments.push_back(Utf8(argument));

    int32_t fault = 0;
    if (standin::TakeWindowsFault(standin::WindowsCall::ShellExecute, &fault))
        return Answer(launch, fault);
    if (!launch.verb.empty() && !IsOpenVerb(launch.verb))
        return Answer(launch, SE_ERR_NOASSOC);
    if (fileText.empty())
        return Answer(launch, SE_ERR_FNF);
    if (IsUrl(fileText)) {
        launch.kind = Launch::Kind::Url;
        return Answer(launch, kShellSuccess);
    }

    std::filesystem::path folder;
    if (!folderText.empty()) {
        folder = HostFile(folderText);
        std::error_code error;
        if (folder.empty() || !std::filesystem::is_directory(folder, error))
            return Answer(launch, SE_ERR_PNF);
    }
    std::filesystem::path target = HostFile(fileText);
    struct stat status {};
    if (target.empty() || stat(target.c_str(), &status) != 0)
        return Answer(launch, SE_ERR_FNF);
    if (!IsProgramFile(target, status)) {
        if (S_ISREG(status.st_mode) && NamesProgram(fileText))
            return Answer(launch, SE_ERR_BAD_FORMAT);
        launch.kind = Launch::Kind::Document;
        return Answer(launch, kShellSuccess);
    }

    launch.kind = Launch::Kind::Program;
    launch.program = target;
    std::vector<std::string> argv;
    argv.push_back(launch.file);
    argv.insert(argv.end(), launch.arguments.begin(), launch.arguments.end());
    pid_t process = -1;
    int error = standin::GetShell().StartProgram(target, argv, folder, &process);
    if (error != 0)
        return Answer(launch, ResultOfErrno(error));
    launch.process = process;
    return Answer(launch, kShellSuccess);
}

int32_t GetBinaryTypeA(const char* applicationName, uint32_t* binaryType)
{
    if (applicationName == nullptr || binaryType == nullptr)
        return 0;
    const std::filesystem::path file = HostFile(GS::UniString(applicationName).GetText());
    struct stat status {};
    if (file.empty() || stat(file.c_str(), &status) != 0 || !IsProgramFile(file, status))
        return 0;
    *binaryType = SCS_32BIT_BINARY;
    return 1;
}
