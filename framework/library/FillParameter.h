// The fill parameter of library parts (type code 10): the index of one of the project's fills.
#pragma once

#include "framework/library/IntegerParameter.h"

#include <cstdint>

namespace morvaine {

class FillParameter : public IntegerParameter {
public:
    FillParameter(const String& name, const String& description, int16_t initial, uint16_t flags, uint64_t rows,
                  uint64_t columns, bool array);
    explicit FillParameter(const API_AddParType& record);
    FillParameter(const FillParameter& other);
    ~FillParameter() override;

    FillParameter* Clone() const override;
    int32_t GetType() const override { return 10; }
};

}  // namespace morvaine
