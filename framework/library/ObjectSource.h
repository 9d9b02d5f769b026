// An object part of the library (library-part type 4), and the base of the kinds placed like objects. A
// default object source is a new part still to be saved into the library.
#pragma once

#include "framework/library/ParametricSource.h"

namespace morvaine {

class ObjectSource : public ParametricSource {
public:
    // A new object part: type 4, index 0 and no library, to be saved as a new part.
    ObjectSource();
    using ParametricSource::ParametricSource;
    ObjectSource(const ObjectSource& other) = default;
    ~ObjectSource() override;

    ObjectSource* Clone() const override;
};

}  // namespace morvaine
