// The stand-in Annotator as a program: the module starts it with the command file's path, it answers
// and ends (standin/annotator/Annotator.h). Its root folder is the host's: ZEXHOST_ROOT, else
// $HOME/.zexhost.

#include "standin/annotator/Annotator.h"

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

int main(int argc, char** argv)
{
    std::filesystem::path root;
    if (const char* given = std::getenv("ZEXHOST_ROOT"); given != nullptr && *given != '\0') {
        root = given;
    } else {
        const char* home = std::getenv("HOME");
        root = std::filesystem::path(home != nullptr ? home : ".") / ".zexhost";
    }
    std::vector<std::string> arguments;
    for (int i = 1; i < argc; ++i)
        arguments.emplace_back(argv[i]);
    return annotator::Run(root, arguments);
}
