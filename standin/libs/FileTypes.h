// Test controls of the stand-in's file-type manager.
#pragma once

#include "host/io/FileTypeManager.h"

#include <string>

namespace standin {

// The name of the manager that registered the type; empty for an unknown id.
std::string GetFileTypeManagerName(FTM::TypeID id);
// Forgets the types registered since the start: the host knows its own again, and nothing else.
void ForgetAddedFileTypes();

}  // namespace standin
