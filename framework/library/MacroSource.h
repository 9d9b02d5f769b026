// A macro part of the library (library-part type 10).
#pragma once

#include "framework/library/ComponentSource.h"

namespace morvaine {

class MacroSource : public ComponentSource {
public:
    using ComponentSource::ComponentSource;
    MacroSource(const MacroSource& other) = default;
    ~MacroSource() override;

    MacroSource* Clone() const override;
};

}  // namespace morvaine
