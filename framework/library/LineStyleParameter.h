// The line-type parameter of library parts (type code 8): the index of one of the project's line types.
#pragma once

#include "framework/library/IntegerParameter.h"

#include <cstdint>

namespace morvaine {

class LineStyleParameter : public IntegerParameter {
public:
    LineStyleParameter(const String& name, const String& description, int16_t initial, uint16_t flags, uint64_t rows,
                       uint64_t columns, bool array);
    explicit LineStyleParameter(const API_AddParType& record);
    LineStyleParameter(const LineStyleParameter& other);
    ~LineStyleParameter() override;

    LineStyleParameter* Clone() const override;
    int32_t GetType() const override { return 8; }
};

}  // namespace morvaine
