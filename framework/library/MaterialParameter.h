// The material parameter of library parts (type code 9): the index of one of the project's surfaces.
#pragma once

#include "framework/library/IntegerParameter.h"

#include <cstdint>

namespace morvaine {

class MaterialParameter : public IntegerParameter {
public:
    MaterialParameter(const String& name, const String& description, int16_t initial, uint16_t flags, uint64_t rows,
                      uint64_t columns, bool array);
    explicit MaterialParameter(const API_AddParType& record);
    MaterialParameter(const MaterialParameter& other);
    ~MaterialParameter() override;

    MaterialParameter* Clone() const override;
    int32_t GetType() const override { return 9; }
};

}  // namespace morvaine
