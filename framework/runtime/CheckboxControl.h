// A check box item; its value is its state as a BooleanSetting. It can carry the host's own item object
// (DG::CheckBox), made on request; a copy of the control starts without one.
#pragma once

#include "framework/runtime/SingleText.h"

#include <cstdint>
#include <memory>

namespace DG {
class CheckBox;
}

namespace morvaine {

class CheckboxControl : public SingleText {
public:
    explicit CheckboxControl(const ControlVuve& link);
    // Without the host's item object.
    CheckboxControl(const CheckboxControl& other);
    ~CheckboxControl() override;

    CheckboxControl* Clone() const override;
    // (0, 0): the box is checked; any other cell: false.
    bool IsSelected(uint16_t row, uint16_t column) const override;
    // (0, 0): a new BooleanSetting holding the state; any other cell: null.
    Setting* GetValue(uint16_t row, uint16_t column) const override;
    // (0, 0): checks the box when the setting's whole-number reading is not 0, clears it otherwise.
    void SetValue(const Setting* value, uint16_t row, uint16_t column) override;
    void CreateHostItem(const DG::Panel& panel) override;
    void ReleaseHostItem() override;
    // Checks or clears the box (the cell is not looked at: there is one).
    virtual void SetChecked(bool checked, uint16_t row, uint16_t column);

    // Null until CreateHostItem.
    const std::shared_ptr<DG::CheckBox>& GetHostItem() const { return hostItem_; }

private:
    std::shared_ptr<DG::CheckBox> hostItem_;
};

}  // namespace morvaine
