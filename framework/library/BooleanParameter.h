// The boolean parameter of library parts (type code 13, value kind 2); its values are packed as bits.
#pragma once

#include "framework/runtime/ParameterForm.h"

#include <cstdint>
#include <memory>

namespace morvaine {

class BooleanParameter : public ParameterForm<bool> {
public:
    BooleanParameter(const String& name, const String& description, bool initial, uint16_t flags, uint64_t rows,
                     uint64_t columns, bool array);
    explicit BooleanParameter(const API_AddParType& record);
    BooleanParameter(const BooleanParameter& other);
    ~BooleanParameter() override;

    BooleanParameter* Clone() const override;
    // "1" or "0".
    String GetValueText(uint64_t row, uint64_t column) override;
    std::unique_ptr<Setting> GetSetting(uint64_t row, uint64_t column) override;
    int32_t GetType() const override { return 13; }
    int32_t GetValueKind() const override { return kIntegerValue; }
    // Only "0" sets false; every other text, "false" included, sets true.
    void SetValueText(const String& text, uint64_t row, uint64_t column) override;
};

}  // namespace morvaine
