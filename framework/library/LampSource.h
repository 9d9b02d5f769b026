// A lamp part of the library (library-part type 5).
#pragma once

#include "framework/library/ObjectSource.h"

namespace morvaine {

class LampSource : public ObjectSource {
public:
    using ObjectSource::ObjectSource;
    LampSource(const LampSource& other) = default;
    ~LampSource() override;

    LampSource* Clone() const override;
};

}  // namespace morvaine
