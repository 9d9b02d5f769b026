// The length parameter of library parts (type code 2), a real in model units.
#pragma once

#include "framework/runtime/RealParameter.h"

#include <cstdint>

namespace morvaine {

class LengthParameter : public RealParameter {
public:
    LengthParameter(const String& name, const String& description, double initial, uint16_t flags, uint64_t rows,
                    uint64_t columns, bool array);
    explicit LengthParameter(const API_AddParType& record);
    LengthParameter(const LengthParameter& other);
    ~LengthParameter() override;

    LengthParameter* Clone() const override;
    int32_t GetType() const override { return 2; }
};

}  // namespace morvaine
