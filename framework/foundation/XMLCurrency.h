// A money amount held to the cent: written with two decimals, and rounded to the cent on reading
// (halves up), so "12.345" stores 12.35 and "1.005" stores 1.01.
#pragma once

#include "framework/foundation/XMLNumber.h"

#include <cstdint>

namespace morvaine {

class XMLCurrency : public XMLNumber {
public:
    using XMLNumber::XMLNumber;

    uint16_t GetDecimals() const override { return 2; }
    // Parses the number and stores it rounded to the cent; always true.
    bool ReadText(const String& text) override;

    // The amount rounded to the cent, halves up (toward the greater amount), from its decimal digits:
    // the digits of the shortest text that reads back as it, which are those of the text it was read
    // from. A zero is stored without a sign.
    static double RoundToCent(double amount);
};

}  // namespace morvaine
