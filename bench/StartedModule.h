// The module as the benchmarks of the product's exchanges start it: by a host of its own over a fresh
// root folder, with the stand-in Annotator run in this process. A benchmark that includes this header
// links the product's own entry hooks.
#pragma once

#include "product/ZEXVuvePrefs.h"
#include "standin/annotator/InProcessAnnotator.h"
#include "standin/libs/Clock.h"
#include "standin/libs/RootFolder.h"
#include "standin/sim/Host.h"
#include "standin/sim/Module.h"
#include "host/acapi/Entry.h"
#include "host/acapi/FunctionTable.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <stdlib.h>
#include <string>
#include <system_error>

namespace benchmodule {

// The module started, for the lifetime of the object. With a clock, the clock is the module's for that
// time; without the call log, the host keeps no log from the start on.
class StartedModule {
public:
    explicit StartedModule(standin::Clock* clock = nullptr, bool logging = true) : clock_(clock)
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "zexhost-bench-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr) {
            std::perror("mkdtemp");
            std::exit(1);
        }
        root_ = pattern;
        setenv("ZEXHOST_ROOT", root_.c_str(), 1);
        rootFolder_ = std::make_unique<standin::FixedRootFolder>(root_);
        previousRoot_ = standin::InstallRootFolder(rootFolder_.get());
        if (clock_ != nullptr)
            previousClock_ = standin::InstallClock(clock_);
        host_.Install();
        if (!logging)
            host_.SetLogging(false);
        SetImportedFuncAddrs(&host_.GetTable());
        if (!module_.Attach(host_) || module_.CheckEnvironment() == 0 || module_.RegisterInterface() != 0 ||
            module_.Initialize() != 0) {
            std::fprintf(stderr, "the module did not start\n");
            std::exit(1);
        }
        annotator_ = std::make_unique<annotator::InProcessAnnotator>();
    }
    ~StartedModule()
    {
        annotator_.reset();
        module_.FreeData();
        module_.Detach();
        SetImportedFuncAddrs(nullptr);
        if (clock_ != nullptr)
            standin::InstallClock(previousClock_);
        standin::InstallRootFolder(previousRoot_);
        std::error_code ignored;
        std::filesystem::remove_all(root_, ignored);
    }
    StartedModule(const StartedModule&) = delete;
    StartedModule& operator=(const StartedModule&) = delete;

    sim::Host& GetHost() { return host_; }
    annotator::InProcessAnnotator& GetAnnotator() { return *annotator_; }

    // Writes the Annotator's catalogue as "C:\Specs\Office.spec" and chooses it as the specification.
    void ChooseSpecification(const std::string& catalogue)
    {
        const std::filesystem::path file = root_ / "drive_c/Specs/Office.spec";
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << catalogue;
        zexlink::ZEXVuvePrefs* prefs = zexlink::ZEXVuvePrefs::Find();
        prefs->isSpecification = true;
        prefs->specificationPath = "C:\\Specs\\Office.spec";
    }

private:
    std::filesystem::path root_;
    std::unique_ptr<standin::FixedRootFolder> rootFolder_;
    const standin::RootFolder* previousRoot_ = nullptr;
    standin::Clock* clock_;
    standin::Clock* previousClock_ = nullptr;
    sim::Host host_;
    sim::Module module_{&GetExportedFuncAddrs, &SetImportedFuncAddrs};
    std::unique_ptr<annotator::InProcessAnnotator> annotator_;
};

}  // namespace benchmodule
