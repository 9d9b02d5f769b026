// What the benchmarks that read files or switch the system page share: a host drive C of their own, and
// the system code page of one run.
#pragma once

#include "framework/foundation/String.h"
#include "standin/libs/CodePages.h"
#include "standin/libs/RootFolder.h"
#include "host/gs/Types.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

namespace benchhost {

// The host's drive C in a fresh folder of its own, installed as the host's root for the object's
// lifetime and removed with it.
class TemporaryDrive {
public:
    TemporaryDrive()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "bench-drive-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr)
            std::abort();
        root_ = pattern;
        std::filesystem::create_directories(root_ / "drive_c");
        rootFolder_ = std::make_unique<standin::FixedRootFolder>(root_);
        previous_ = standin::InstallRootFolder(rootFolder_.get());
    }
    ~TemporaryDrive()
    {
        standin::InstallRootFolder(previous_);
        std::error_code ignored;
        std::filesystem::remove_all(root_, ignored);
    }
    TemporaryDrive(const TemporaryDrive&) = delete;
    TemporaryDrive& operator=(const TemporaryDrive&) = delete;

    // Writes the bytes as the file of that name on drive C and answers its host path.
    morvaine::String WriteFile(const char* name, const std::string& bytes) const
    {
        std::ofstream(root_ / "drive_c" / name, std::ios::binary) << bytes;
        return morvaine::String("C:\\") + name;
    }

private:
    std::filesystem::path root_;
    std::unique_ptr<standin::FixedRootFolder> rootFolder_;
    const standin::RootFolder* previous_ = nullptr;
};

// The system code page for one run, Windows-1252 again after it; a page that cannot be set fails the
// run.
class PageScope {
public:
    PageScope(benchmark::State& state, GSCharCode page) : set_(standin::SetSystemCodePage(page))
    {
        if (!set_)
            state.SkipWithError("the code page cannot be set");
    }
    ~PageScope() { standin::SetSystemCodePage(GS::kCharCodeWestern); }
    PageScope(const PageScope&) = delete;
    PageScope& operator=(const PageScope&) = delete;

    bool IsSet() const { return set_; }

private:
    bool set_;
};

}  // namespace benchhost
