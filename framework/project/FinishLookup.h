// Where the surface of a 3D face comes from: a face names its surface either by a material of the 3D
// model it belongs to or by the index of a surface attribute of the project. The 3D window's model and
// the bodies of elements answer both.
#pragma once

#include "framework/project/Finish.h"
#include "framework/runtime/AttributeIndex.h"

#include <cstdint>

namespace morvaine {

class FinishLookup {
public:
    virtual ~FinishLookup();

    // The project's surface of the index, or a default surface when there is none.
    virtual Finish GetFinish(AttributeIndex index) = 0;
    // The surface of the model's material of that index (from 1), with its texture; the surface
    // attribute of the same index when the model has no such material.
    virtual Finish GetFinish(int32_t materialIndex) = 0;

protected:
    FinishLookup() = default;
    FinishLookup(const FinishLookup&) = default;
    FinishLookup& operator=(const FinishLookup&) = default;
};

}  // namespace morvaine
