// The stand-in's root folder: the real folder under which the host's virtual Windows drives live.
// "X:\a\b" is the file <root>/drive_x/a/b. Tests install a fresh temporary root each.
#pragma once

#include <filesystem>

namespace standin {

class RootFolder {
public:
    virtual ~RootFolder() = default;
    virtual std::filesystem::path GetPath() const = 0;
};

// The installed root, or, when none is installed, the one the environment names: ZEXHOST_ROOT, else
// $HOME/.zexhost (read at every call).
const RootFolder& GetRootFolder();
// Installs a root (not owned; it must outlive its installation); null puts the environment's root
// back. Answers the root installed before (null: the environment's).
const RootFolder* InstallRootFolder(const RootFolder* root);

// A root at a given folder.
class FixedRootFolder : public RootFolder {
public:
    explicit FixedRootFolder(std::filesystem::path path) : path_(std::move(path)) {}
    std::filesystem::path GetPath() const override { return path_; }

private:
    std::filesystem::path path_;
};

}  // namespace standin
