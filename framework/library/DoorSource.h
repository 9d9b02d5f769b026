// A door part of the library (library-part type 3).
#pragma once

#include "framework/library/OpeningSource.h"

namespace morvaine {

class DoorSource : public OpeningSource {
public:
    using OpeningSource::OpeningSource;
    DoorSource(const DoorSource& other) = default;
    ~DoorSource() override;

    DoorSource* Clone() const override;
};

}  // namespace morvaine
