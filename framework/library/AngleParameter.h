// The angle parameter of library parts (type code 3), a real.
#pragma once

#include "framework/runtime/RealParameter.h"

#include <cstdint>

namespace morvaine {

class AngleParameter : public RealParameter {
public:
    AngleParameter(const String& name, const String& description, double initial, uint16_t flags, uint64_t rows,
                   uint64_t columns, bool array);
    explicit AngleParameter(const API_AddParType& record);
    AngleParameter(const AngleParameter& other);
    ~AngleParameter() override;

    AngleParameter* Clone() const override;
    int32_t GetType() const override { return 3; }
};

}  // namespace morvaine
