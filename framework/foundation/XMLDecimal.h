// A double written in plain fixed notation with six decimals ("1.500000"); read like any double.
#pragma once

#include "framework/foundation/XMLTypeProxy.h"

namespace morvaine {

class XMLDecimal : public XMLTypeProxy<double> {
public:
    using XMLTypeProxy<double>::XMLTypeProxy;

    bool GetText(String& text) const override
    {
        XMLValueText::ToFixedText(*GetTarget(), 6, text);
        return true;
    }
};

}  // namespace morvaine
