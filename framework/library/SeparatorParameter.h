// A separator line between a library part's parameters in the host's list (type code 14). It holds no
// value and keeps its shape; any two separators are equal.
#pragma once

#include "framework/library/ValuelessParameter.h"

#include <cstdint>

namespace morvaine {

class SeparatorParameter : public ValuelessParameter {
public:
    // A scalar with index 0.
    SeparatorParameter(const String& name, const String& description, uint16_t flags);
    explicit SeparatorParameter(const API_AddParType& record);
    SeparatorParameter(const SeparatorParameter& other);
    ~SeparatorParameter() override;

    SeparatorParameter* Clone() const override;
    int32_t GetType() const override { return 14; }
};

}  // namespace morvaine
