// A double written in fixed notation with a set number of decimals; read like any double.
#pragma once

#include "framework/foundation/XMLTypeProxy.h"

#include <cstdint>

namespace morvaine {

class XMLNumber : public XMLTypeProxy<double> {
public:
    using XMLTypeProxy<double>::XMLTypeProxy;

    bool GetText(String& text) const override
    {
        XMLValueText::ToFixedText(*GetTarget(), GetDecimals(), text);
        return true;
    }

    virtual uint16_t GetDecimals() const = 0;
};

}  // namespace morvaine
