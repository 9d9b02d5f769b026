// A money amount held to the cent: written with two decimals, and rounded to the cent on reading
// (halves up), so "12.345" stores 12.35.
#pragma once

#include "framework/foundation/Numbers.h"
#include "framework/foundation/XMLNumber.h"

#include <cmath>
#include <cstdint>

namespace morvaine {

class XMLCurrency : public XMLNumber {
public:
    using XMLNumber::XMLNumber;

    uint16_t GetDecimals() const override { return 2; }
    bool ReadText(const String& text) override
    {
        const double value = ParseDouble(text).value;
        SetValue(std::floor(value / 0.01 + 0.5) * 0.01);
        return true;
    }
};

}  // namespace morvaine
