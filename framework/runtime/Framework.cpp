/*
 * Starts and stops the framework around a list of steps that other layers install beforehand. The
 * start brings up the memory manager and the dialog-event tables before any installed step runs,
 * and the stop unwinds in the opposite order. The list survives a stop, so a later start runs the
 * same steps again until ForgetModuleState clears it.
 */
#include "framework/runtime/Framework.h"

#include "framework/runtime/DialogEvents.h"
#include "framework/runtime/HostEnvironment.h"
#include "framework/runtime/ModuleSubscriber.h"
#include "framework/runtime/ProjectSubscriber.h"
#include "framework/runtime/Projector.h"
#include "host/gs/Memory.h"

#include <vector>

namespace morvaine {
namespace {

struct Steps {
    FrameworkStartStep start;
    FrameworkStopStep stop;
};

std::vector<Steps>& InstalledSteps()
{
    static auto* steps = new std::vector<Steps>;  // never destroyed: the module's end is FreeData
    return *steps;
}

// The memory manager's options when the framework starts it.
constexpr int32_t kMemoryManagerValue = 64;

}  // namespace

void InstallFrameworkSteps(FrameworkStartStep start, FrameworkStopStep stop)
{
    std::vector<Steps>& steps = InstalledSteps();
    for (Steps& installed : steps) {
        // A start step identifies its entry; without one, the stop step does. Installing (A, X)
        // and then (A, Y) leaves the single entry (A, Y), and (null, X) given twice is kept once.
        if (start != nullptr ? installed.start == start : installed.start == nullptr && installed.stop == stop) {
            installed.stop = stop;
            return;
        }
    }
    steps.push_back(Steps{start, stop});
}

int32_t InitializeFramework()
{
    BMInit(nullptr, kMemoryManagerValue);
    InitializeDialogEvents();
    for (const Steps& steps : InstalledSteps()) {
        if (steps.start == nullptr)
            continue;
        // A failing step ends the start at once, and nothing already started is undone here.
        if (int32_t code = steps.start(); code != 0)
            return code;
    }
    return 0;
}

int32_t TerminateFramework()
{
    // The project's objects go first, while everything they might still use exists.
    HostEnvironment::Get().Release();
    const std::vector<Steps>& steps = InstalledSteps();
    // Every installed stop step runs, whether or not its start step did.
    for (auto step = steps.rbegin(); step != steps.rend(); ++step)
        if (step->stop != nullptr)
            step->stop();
    TerminateDialogEvents();
    BMExit();
    return 0;
}

void ForgetModuleState()
{
    HostEnvironment::Get().Release();
    InstalledSteps().clear();
    ProjectSubscriber::ForgetRequest();
    ModuleSubscriber::ForgetCalls();
    ForgetProjector();
}

}  // namespace morvaine
