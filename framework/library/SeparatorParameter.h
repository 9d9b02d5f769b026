// A separator line between a library part's parameters in the host's list (type code 14). It holds no
// value and keeps its shape; any two separators are equal.
#pragma once

#include "framework/runtime/Parameter.h"

#include <cstdint>

namespace morvaine {

class SeparatorParameter : public Parameter {
public:
    // A scalar with index 0.
    SeparatorParameter(const String& name, const String& description, uint16_t flags);
    explicit SeparatorParameter(const API_AddParType& record);
    SeparatorParameter(const SeparatorParameter& other);
    ~SeparatorParameter() override;

    SeparatorParameter* Clone() const override;
    // Empty.
    String GetValueText(uint64_t row, uint64_t column) override;
    int32_t GetType() const override { return 14; }
    int32_t GetValueKind() const override { return kIntegerValue; }
    // False: the shape does not change.
    bool SetRows(uint64_t count) override;
    bool SetColumns(uint64_t count) override;
    bool AddRows(uint64_t count) override;
    // Ignored.
    void SetValueText(const String& text, uint64_t row, uint64_t column) override;
    // True when the other has the same type code.
    bool CopyValuesFrom(const Parameter& other, bool rowsMayDiffer, bool columnsMayDiffer) override;
    // Nothing: a separator has nothing to reset.
    void ResetValues() override;
    bool IsEqual(const Parameter& other) const override;
    // True, writing no value.
    bool WriteCommandValue(API_MDCLParameter& record) const override;
    bool WriteChangeValue(API_ChangeParamType& record) override;
    bool WriteLibraryValue(API_AddParType& record) const override;
    // True, reading no value.
    bool AppendValue(const API_MDCLParameter& record) override;
    bool ReadLibraryValues(const API_AddParType& record) override;
};

}  // namespace morvaine
