// One cell of a library-part parameter to push through the host's parameter editing: the parameter by
// its name (or, with an empty name, by its index), a row and a column, where -1 stands for every row or
// every column.
#pragma once

#include "framework/foundation/String.h"

#include <cstdint>
#include <vector>

namespace morvaine {

class ParameterVuve {
public:
    static constexpr int32_t kEvery = -1;

    ParameterVuve() = default;
    ParameterVuve(const String& name, int32_t row = kEvery, int32_t column = kEvery, uint16_t index = 0);
    ParameterVuve(const ParameterVuve& other) = default;
    ParameterVuve& operator=(const ParameterVuve& other) = default;
    virtual ~ParameterVuve();

    virtual ParameterVuve* Clone() const;

    const String& GetName() const { return name_; }
    int32_t GetRow() const { return row_; }
    int32_t GetColumn() const { return column_; }
    // Used only when the name is empty; 0 names no parameter.
    uint16_t GetIndex() const { return index_; }

private:
    String name_;
    int32_t row_ = kEvery;
    int32_t column_ = kEvery;
    uint16_t index_ = 0;
};

// Parameter links, pushed in their order.
using ParameterVuveList = std::vector<ParameterVuve>;

}  // namespace morvaine
