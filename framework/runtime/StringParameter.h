// The text parameter (type code 12, value kind 1): the kind that add-on command parameters of value
// kind 1 become.
#pragma once

#include "framework/runtime/ParameterForm.h"

#include <cstdint>
#include <memory>

namespace morvaine {

class StringParameter : public ParameterForm<String> {
public:
    StringParameter(const String& name, const String& description, const String& initial, uint16_t flags,
                    uint64_t rows, uint64_t columns, bool array);
    // The record's name and text.
    explicit StringParameter(const API_MDCLParameter& record);
    explicit StringParameter(const API_AddParType& record);
    StringParameter(const StringParameter& other);
    ~StringParameter() override;

    StringParameter* Clone() const override;
    // The value itself.
    String GetValueText(uint64_t row, uint64_t column) override;
    std::unique_ptr<Setting> GetSetting(uint64_t row, uint64_t column) override;
    int32_t GetType() const override { return 12; }
    int32_t GetValueKind() const override { return kTextValue; }
    void SetValueText(const String& text, uint64_t row, uint64_t column) override;
};

}  // namespace morvaine
