// A skylight part of the library (library-part type 13).
#pragma once

#include "framework/library/OpeningSource.h"

namespace morvaine {

class SkylightSource : public OpeningSource {
public:
    using OpeningSource::OpeningSource;
    SkylightSource(const SkylightSource& other) = default;
    ~SkylightSource() override;

    SkylightSource* Clone() const override;
};

}  // namespace morvaine
