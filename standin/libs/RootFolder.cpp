/*
 * Answers the installed root folder, or one read from the environment when none is installed. The
 * installed pointer is only borrowed; handing back the previous one lets a caller restore it.
 */
#include "standin/libs/RootFolder.h"

#include <cstdlib>

namespace standin {
namespace {

class EnvironmentRootFolder : public RootFolder {
public:
    std::filesystem::path GetPath() const override
    {
        // A variable that is set but empty counts as unset.
        if (const char* root = std::getenv("ZEXHOST_ROOT"); root != nullptr && *root != '\0')
            return root;
        const char* home = std::getenv("HOME");
        return std::filesystem::path(home != nullptr ? home : ".") / ".zexhost";
    }
};

const RootFolder* gInstalled = nullptr;

}  // namespace

const RootFolder& GetRootFolder()
{
    static EnvironmentRootFolder environmentRoot;
    return gInstalled != nullptr ? *gInstalled : environmentRoot;
}

const RootFolder* InstallRootFolder(const RootFolder* root)
{
    const RootFolder* previous = gInstalled;
    gInstalled = root;
    return previous;
}

}  // namespace standin
