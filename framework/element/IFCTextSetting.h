// A text value of IFC data that keeps the host's text whole: the setting holds the text as the system
// code page shows it, and while that is unchanged the host's own text is what goes back, so that a value
// such as "Ωmega" read under a page without 'Ω' is written back as it was, and two values the page shows
// alike stay two.
#pragma once

#include "framework/foundation/StringSetting.h"
#include "host/gs/UniString.h"

namespace morvaine {

class IFCTextSetting : public StringSetting {
public:
    IFCTextSetting() = default;
    // The host's text.
    explicit IFCTextSetting(const GS::UniString& host);
    IFCTextSetting(const IFCTextSetting& other) = default;

    IFCTextSetting* Clone() const override;
    // The value of the source; from another IFC text its host's text as well.
    Setting& Assign(const Setting& source) override;

    // The value becomes the host's text, as the page shows it, and the host's text is kept.
    void SetHostText(const GS::UniString& host);
    // The kept host's text while the value still reads as it; otherwise the value's text.
    GS::UniString GetHostText() const;

private:
    GS::UniString host_;
};

}  // namespace morvaine
