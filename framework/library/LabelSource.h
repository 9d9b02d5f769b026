// A label part of the library (library-part type 9).
#pragma once

#include "framework/library/ObjectSource.h"

namespace morvaine {

class LabelSource : public ObjectSource {
public:
    using ObjectSource::ObjectSource;
    LabelSource(const LabelSource& other) = default;
    ~LabelSource() override;

    LabelSource* Clone() const override;
};

}  // namespace morvaine
