#include "framework/project/ProjectLayer.h"

#include "framework/project/AttributeCreators.h"
#include "framework/project/Project.h"
#include "framework/runtime/Framework.h"
#include "framework/runtime/HostEnvironment.h"
#include "framework/runtime/ProjectServices.h"
#include "framework/foundation/Units.h"

namespace morvaine {
namespace {

ProjectServices* MakeProject() { return new Project; }

// The host has a project open.
bool ProjectIsOpen() { return HostEnvironment::Get().HasProjectInfo(); }

}  // namespace

void InstallProjectLayer()
{
    InstallProjectFactory(&MakeProject);
    InstallProjectExistsHook(&ProjectIsOpen);
    InstallFrameworkSteps(&RegisterBuiltInAttributeCreators, &ReleaseAttributeCreators);
}

}  // namespace morvaine
