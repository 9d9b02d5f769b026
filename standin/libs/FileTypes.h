// Test controls of the stand-in's file-type manager.
#pragma once

#include <string>

#include "host/io/FileTypeManager.h"

namespace standin {

// The name of the manager that registered the type; empty for an unknown id.
std::string GetFileTypeManagerName(FTM::TypeID id);

}  // namespace standin
