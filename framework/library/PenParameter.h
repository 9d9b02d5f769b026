// The pen parameter of library parts (type code 11): the number of one of the project's pens.
#pragma once

#include "framework/library/IntegerParameter.h"

#include <cstdint>

namespace morvaine {

class PenParameter : public IntegerParameter {
public:
    PenParameter(const String& name, const String& description, int16_t initial, uint16_t flags, uint64_t rows,
                 uint64_t columns, bool array);
    explicit PenParameter(const API_AddParType& record);
    PenParameter(const PenParameter& other);
    ~PenParameter() override;

    PenParameter* Clone() const override;
    int32_t GetType() const override { return 11; }
};

}  // namespace morvaine
