// A RealSetting holding a length in metres, whose text is the host's length format: the value in the
// working length unit, without the unit.
#pragma once

#include "framework/foundation/RealSetting.h"

namespace morvaine {

class LengthSetting : public RealSetting {
public:
    explicit LengthSetting(double length = 0.0) : RealSetting(length) {}
    LengthSetting(const LengthSetting& other) = default;

    LengthSetting* Clone() const override;
    void GetText(String& text) const override;
    SettingKind GetKind() const override;
    // The host's reading of a length in the working unit, or 0 when the host cannot read the text.
    void SetText(const String& text) override;
};

}  // namespace morvaine
