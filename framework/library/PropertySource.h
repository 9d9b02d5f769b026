// A property part of the library (library-part type 7): the parameters and scripts that give elements their
// listed properties.
#pragma once

#include "framework/library/ParametricSource.h"

namespace morvaine {

class PropertySource : public ParametricSource {
public:
    using ParametricSource::ParametricSource;
    PropertySource(const PropertySource& other) = default;
    ~PropertySource() override;

    PropertySource* Clone() const override;
};

}  // namespace morvaine
