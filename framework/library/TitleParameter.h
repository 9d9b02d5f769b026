// A title over a group of a library part's parameters in the host's list (type code 15). It holds no
// value and keeps its shape; any two titles are equal.
#pragma once

#include "framework/library/ValuelessParameter.h"

#include <cstdint>

namespace morvaine {

class TitleParameter : public ValuelessParameter {
public:
    // A scalar with index 0.
    TitleParameter(const String& name, const String& description, uint16_t flags);
    explicit TitleParameter(const API_AddParType& record);
    TitleParameter(const TitleParameter& other);
    ~TitleParameter() override;

    TitleParameter* Clone() const override;
    int32_t GetType() const override { return 15; }
    // Empties the name and the description.
    void ResetValues() override;
};

}  // namespace morvaine
