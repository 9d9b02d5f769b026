// The three hooks through which the framework's entry functions reach the product: they are declared
// here and defined by the product (a test of the runtime defines its own).
#pragma once

#include <cstdint>

namespace morvaine {

// The product's start: runs the layers' installs (Install<Layer>Layer, in layer order) and
// InitializeFramework (answering its code when that is not 0), then makes the add-on object, sets it as
// the add-on (SetAddon) and has it make its tools. 0 on success. CheckEnvironment calls it only while
// there is no add-on.
int32_t CreateAddon();
// The product's stop: deletes the add-on object (when there is one), clears the add-on, then runs
// TerminateFramework and answers its result.
int32_t DestroyAddon();
// Shows the add-on's internal-error alert.
void ShowInternalErrorAlert();

}  // namespace morvaine
