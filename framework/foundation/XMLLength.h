// A length whose number of decimals follows a unit kind (0 metre, 1 centimetre, 2 millimetre, 3 foot,
// 4 inch): the decimals that show the accuracy in that unit.
#pragma once

#include "framework/foundation/Units.h"
#include "framework/foundation/XMLNumber.h"

#include <cstdint>

namespace morvaine {

class XMLLength : public XMLNumber {
public:
    // The accuracy of a tenth of a millimetre: 2 decimals for kind 1, 1 for kind 2, 3 for kind 3, 2 for
    // kind 4 and 4 for any other kind.
    XMLLength(double* target, int32_t unitKind, const char* name, bool attribute = false,
              const char* prefix = nullptr)
        : XMLLength(target, unitKind, 0.0001, name, attribute, prefix)
    {
    }
    // The accuracy is a step in metres.
    XMLLength(double* target, int32_t unitKind, double accuracy, const char* name, bool attribute = false,
              const char* prefix = nullptr)
        : XMLNumber(target, name, attribute, prefix),
          decimals_(static_cast<uint16_t>(GetDecimalsForUnit(unitKind, accuracy)))
    {
    }

    uint16_t GetDecimals() const override { return decimals_; }

private:
    uint16_t decimals_;
};

}  // namespace morvaine
