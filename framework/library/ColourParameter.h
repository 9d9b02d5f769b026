// The colour parameter of library parts (type code 6), held as an integer like its base.
#pragma once

#include "framework/library/IntegerParameter.h"

#include <cstdint>

namespace morvaine {

class ColourParameter : public IntegerParameter {
public:
    ColourParameter(const String& name, const String& description, int16_t initial, uint16_t flags, uint64_t rows,
                    uint64_t columns, bool array);
    explicit ColourParameter(const API_AddParType& record);
    ColourParameter(const ColourParameter& other);
    ~ColourParameter() override;

    ColourParameter* Clone() const override;
    int32_t GetType() const override { return 6; }
};

}  // namespace morvaine
