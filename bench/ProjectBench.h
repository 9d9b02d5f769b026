// What the benchmarks of the project layer share: a simulated host with the module's project over it,
// and the counter and reporter of RunReport.h. Each benchmark program is one file and includes this
// header once: the module's entry hooks are defined here.
#pragma once

#include "bench/RunReport.h"
#include "framework/project/ElementCreators.h"
#include "framework/project/Project.h"
#include "framework/project/ProjectLayer.h"
#include "framework/runtime/AddonHooks.h"
#include "framework/runtime/HostEnvironment.h"
#include "standin/sim/Host.h"
#include "host/acapi/FunctionTable.h"

#include <cstdint>

// The module's entry hooks, which the runtime declares and a benchmark never calls.
namespace morvaine {
int32_t CreateAddon() { return 0; }
int32_t DestroyAddon() { return 0; }
void ShowInternalErrorAlert() {}
}  // namespace morvaine

namespace projectbench {

// The simulated host, installed as the module's host, and the project layer over it, for the lifetime
// of the object. A benchmark's fixture derives from it and fills the host's project.
class ProjectHost {
public:
    ProjectHost()
    {
        host_.Install();
        SetImportedFuncAddrs(&host_.GetTable());
        morvaine::InstallProjectLayer();
    }
    ~ProjectHost()
    {
        morvaine::ReleaseElementCreators();
        morvaine::HostEnvironment::Get().Release();
        morvaine::InstallProjectFactory(nullptr);
        SetImportedFuncAddrs(nullptr);
    }
    ProjectHost(const ProjectHost&) = delete;
    ProjectHost& operator=(const ProjectHost&) = delete;

    sim::Host& GetHost() { return host_; }
    morvaine::Project& TheProject()
    {
        return dynamic_cast<morvaine::Project&>(morvaine::HostEnvironment::Get().GetProject());
    }

private:
    sim::Host host_;
};

}  // namespace projectbench
