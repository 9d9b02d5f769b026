// The on/off switch parameter of library parts (type code 5), a boolean shown as a switch.
#pragma once

#include "framework/library/BooleanParameter.h"

#include <cstdint>

namespace morvaine {

class SwitchParameter : public BooleanParameter {
public:
    SwitchParameter(const String& name, const String& description, bool initial, uint16_t flags, uint64_t rows,
                    uint64_t columns, bool array);
    explicit SwitchParameter(const API_AddParType& record);
    SwitchParameter(const SwitchParameter& other);
    ~SwitchParameter() override;

    SwitchParameter* Clone() const override;
    int32_t GetType() const override { return 5; }
};

}  // namespace morvaine
