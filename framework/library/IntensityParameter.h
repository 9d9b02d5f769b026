// The light-intensity parameter of library parts (type code 7), a real.
#pragma once

#include "framework/runtime/RealParameter.h"

#include <cstdint>

namespace morvaine {

// Value handling is all inherited from RealParameter; this class adds its own type code and a
// Clone that preserves it.
class IntensityParameter : public RealParameter {
public:
    IntensityParameter(const String& name, const String& description, double initial, uint16_t flags, uint64_t rows,
                       uint64_t columns, bool array);
    explicit IntensityParameter(const API_AddParType& record);
    IntensityParameter(const IntensityParameter& other);
    ~IntensityParameter() override;

    IntensityParameter* Clone() const override;
    // Tells this kind apart from LengthParameter, which is also a RealParameter but answers 2.
    int32_t GetType() const override { return 7; }
};

}  // namespace morvaine
