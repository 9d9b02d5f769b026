// What separators and titles share: a parameter of a library part's list that holds no value. It keeps
// its shape, reads and writes no value, and equals any parameter of its own type code.
#pragma once

#include "framework/runtime/Parameter.h"

#include <cstdint>

namespace morvaine {

class ValuelessParameter : public Parameter {
public:
    // Empty.
    String GetValueText(uint64_t row, uint64_t column) override;
    int32_t GetValueKind() const override { return kIntegerValue; }
    // False: the shape does not change.
    bool SetRows(uint64_t count) override;
    bool SetColumns(uint64_t count) override;
    bool AddRows(uint64_t count) override;
    // Ignored.
    void SetValueText(const String& text, uint64_t row, uint64_t column) override;
    // True when the other has the same type code.
    bool CopyValuesFrom(const Parameter& other, bool rowsMayDiffer, bool columnsMayDiffer) override;
    // Nothing: there is no value to reset.
    void ResetValues() override;
    bool IsEqual(const Parameter& other) const override;
    // True, writing no value.
    bool WriteCommandValue(API_MDCLParameter& record) const override;
    bool WriteChangeValue(API_ChangeParamType& record) override;
    bool WriteLibraryValue(API_AddParType& record) const override;
    // True, reading no value.
    bool AppendValue(const API_MDCLParameter& record) override;
    bool ReadLibraryValues(const API_AddParType& record) override;

protected:
    // A scalar with index 0.
    ValuelessParameter(const String& name, const String& description, uint16_t flags);
    explicit ValuelessParameter(const API_AddParType& record);
    ValuelessParameter(const ValuelessParameter& other);
    ~ValuelessParameter() override;
};

}  // namespace morvaine
