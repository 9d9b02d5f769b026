// A title over a group of a library part's parameters in the host's list (type code 15). It holds no
// value and keeps its shape; any two titles are equal.
#pragma once

#include "framework/runtime/Parameter.h"

#include <cstdint>

namespace morvaine {

class TitleParameter : public Parameter {
public:
    // A scalar with index 0.
    TitleParameter(const String& name, const String& description, uint16_t flags);
    explicit TitleParameter(const API_AddParType& record);
    TitleParameter(const TitleParameter& other);
    ~TitleParameter() override;

    TitleParameter* Clone() const override;
    // Empty.
    String GetValueText(uint64_t row, uint64_t column) override;
    int32_t GetType() const override { return 15; }
    int32_t GetValueKind() const override { return kIntegerValue; }
    // False: the shape does not change.
    bool SetRows(uint64_t count) override;
    bool SetColumns(uint64_t count) override;
    bool AddRows(uint64_t count) override;
    // Ignored.
    void SetValueText(const String& text, uint64_t row, uint64_t column) override;
    // True when the other has the same type code.
    bool CopyValuesFrom(const Parameter& other, bool rowsMayDiffer, bool columnsMayDiffer) override;
    // Empties the name and the description.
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
