// The real-number parameter (type code 4, value kind 3); lengths, angles and intensities are kinds of
// it.
#pragma once

#include "framework/runtime/ParameterForm.h"

#include <cstdint>
#include <memory>

namespace morvaine {

class RealParameter : public ParameterForm<double> {
public:
    RealParameter(const String& name, const String& description, double initial, uint16_t flags, uint64_t rows,
                  uint64_t columns, bool array);
    // The record's name and value.
    explicit RealParameter(const API_MDCLParameter& record);
    explicit RealParameter(const API_AddParType& record);
    RealParameter(const RealParameter& other);
    ~RealParameter() override;

    RealParameter* Clone() const override;
    // The value in general format with six significant digits.
    String GetValueText(uint64_t row, uint64_t column) override;
    std::unique_ptr<Setting> GetSetting(uint64_t row, uint64_t column) override;
    int32_t GetType() const override { return 4; }
    int32_t GetValueKind() const override { return kRealValue; }
    // The text read as a double (0 when it is none).
    void SetValueText(const String& text, uint64_t row, uint64_t column) override;
};

}  // namespace morvaine
