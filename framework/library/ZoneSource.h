// A zone stamp part of the library (library-part type 6).
#pragma once

#include "framework/library/ObjectSource.h"

namespace morvaine {

class ZoneSource : public ObjectSource {
public:
    using ObjectSource::ObjectSource;
    ZoneSource(const ZoneSource& other) = default;
    ~ZoneSource() override;

    ZoneSource* Clone() const override;
};

}  // namespace morvaine
