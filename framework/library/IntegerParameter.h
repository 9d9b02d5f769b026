// The 16-bit integer parameter of library parts (type code 1, value kind 2), and the base of the kinds
// that hold colours and attribute indexes.
#pragma once

#include "framework/runtime/ParameterForm.h"

#include <cstdint>
#include <memory>

namespace morvaine {

class IntegerParameter : public ParameterForm<int16_t> {
public:
    IntegerParameter(const String& name, const String& description, int16_t initial, uint16_t flags, uint64_t rows,
                     uint64_t columns, bool array);
    explicit IntegerParameter(const API_AddParType& record);
    IntegerParameter(const IntegerParameter& other);
    ~IntegerParameter() override;

    IntegerParameter* Clone() const override;
    // Decimal text of the signed value.
    String GetValueText(uint64_t row, uint64_t column) override;
    // An Int32Setting of the value widened with its sign.
    std::unique_ptr<Setting> GetSetting(uint64_t row, uint64_t column) override;
    int32_t GetType() const override { return 1; }
    int32_t GetValueKind() const override { return kIntegerValue; }
    // The text read as a 32-bit integer (0 when it is none), of which the low 16 bits are kept: "70000"
    // gives 4464.
    void SetValueText(const String& text, uint64_t row, uint64_t column) override;
};

}  // namespace morvaine
