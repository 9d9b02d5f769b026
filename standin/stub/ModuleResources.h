// The module's resource table, made by the resource compiler from the files of resources/.
#pragma once

#include "standin/libs/Resources.h"

const standin::ResourceTable& ModuleResources();
