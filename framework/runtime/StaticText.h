// A static text item; its value is its text as a StringSetting.
#pragma once

#include "framework/runtime/SingleText.h"

namespace morvaine {

class StaticText : public SingleText {
public:
    explicit StaticText(const ControlVuve& link);
    StaticText(const StaticText& other);
    ~StaticText() override;

    StaticText* Clone() const override;
    // (0, 0): a new StringSetting holding the text; any other cell: null.
    Setting* GetValue(uint16_t row, uint16_t column) const override;
    // (0, 0): the setting's text becomes the item's.
    void SetValue(const Setting* value, uint16_t row, uint16_t column) override;
};

}  // namespace morvaine
