// The 32-bit integer parameter: the kind that add-on command parameters of value kind 2 become. It
// reports the integer type code 1.
#pragma once

#include "framework/runtime/ParameterForm.h"

#include <cstdint>
#include <memory>

namespace morvaine {

class LongParameter : public ParameterForm<int32_t> {
public:
    // A scalar of that name holding the value.
    LongParameter(const String& name, int32_t value);
    LongParameter(const String& name, const String& description, int32_t initial, uint16_t flags, uint64_t rows,
                  uint64_t columns, bool array);
    // The record's name and value.
    explicit LongParameter(const API_MDCLParameter& record);
    explicit LongParameter(const API_AddParType& record);
    LongParameter(const LongParameter& other);
    ~LongParameter() override;

    LongParameter* Clone() const override;
    // Decimal text of the value.
    String GetValueText(uint64_t row, uint64_t column) override;
    std::unique_ptr<Setting> GetSetting(uint64_t row, uint64_t column) override;
    int32_t GetType() const override { return 1; }
    int32_t GetValueKind() const override { return kIntegerValue; }
    // The text read as a 32-bit integer (0 when it is none).
    void SetValueText(const String& text, uint64_t row, uint64_t column) override;
};

}  // namespace morvaine
