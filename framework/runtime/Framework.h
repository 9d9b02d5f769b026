// The framework's start and stop. The layers above the runtime install their start and stop steps
// (filling and emptying their creator registries) before the product starts the framework; the start
// runs the runtime's own steps, then the installed start steps in the order installed; the stop runs the
// installed stop steps in the reverse order, then the runtime's own.
#pragma once

#include <cstdint>

namespace morvaine {

// A step of a layer: a start step answers 0 or the code that stops the start.
using FrameworkStartStep = int32_t (*)();
using FrameworkStopStep = void (*)();

// Adds a layer's steps (either may be null). Steps installed before keep their place: a start step
// installed again takes the stop step given now.
void InstallFrameworkSteps(FrameworkStartStep start, FrameworkStopStep stop);

// 1. starts the host memory manager, 2. makes the dialog-event tables, 3. runs the installed start
// steps in order, stopping at the first that answers a code other than 0, which is then the answer.
// 0 when all ran.
int32_t InitializeFramework();
// 1. releases the host environment's project and current user, 2. runs the installed stop steps in the
// reverse order, 3. deletes the dialog-event tables, 4. stops the host memory manager. Answers 0.
int32_t TerminateFramework();

// The module is loaded once and never unloaded: what it keeps from its first start (the installed
// steps, the host environment, the requests it makes of the host once) outlives FreeData. This drops all
// of it, as loading the module afresh would; for a program that runs the module again and again in one
// process with a new host each time (the tests), between the runs.
void ForgetModuleState();

}  // namespace morvaine
