/*
 * Reads and writes a dialog check box through the host's dialog calls, addressed by dialog id and
 * the item number of cell 0. The control keeps no copy of the state, so IsSelected and GetValue
 * ask the host on each call and SetValue ends in SetChecked, which writes to it. The optional host
 * item object lives apart from this path.
 */
#include "framework/runtime/CheckboxControl.h"

#include "framework/foundation/BooleanSetting.h"
#include "host/dg/Items.h"
#include "host/dg/Panel.h"

namespace morvaine {

CheckboxControl::CheckboxControl(const ControlVuve& link) : SingleText(link) {}

// The host's item object is the original's: a copy makes its own when asked.
CheckboxControl::CheckboxControl(const CheckboxControl& other) : SingleText(other) {}

CheckboxControl::~CheckboxControl() { hostItem_.reset(); }

CheckboxControl* CheckboxControl::Clone() const { return new CheckboxControl(*this); }

bool CheckboxControl::IsSelected(uint16_t row, uint16_t column) const
{
    // The cell is tested first, so a wrong cell costs no host call.
    if (!IsValidCell(static_cast<int16_t>(row), static_cast<int16_t>(column)))
        return false;
    return DGGetItemValLong(static_cast<int16_t>(GetDialogId()), static_cast<int16_t>(GetItemId(0))) != 0;
}

Setting* CheckboxControl::GetValue(uint16_t row, uint16_t column) const
{
    if (!IsValidCell(static_cast<int16_t>(row), static_cast<int16_t>(column)))
        return nullptr;
    // Allocated anew on each call; the setting is a snapshot and does not follow later clicks.
    return new BooleanSetting(
        DGGetItemValLong(static_cast<int16_t>(GetDialogId()), static_cast<int16_t>(GetItemId(0))) != 0);
}

void CheckboxControl::SetValue(const Setting* value, uint16_t row, uint16_t column)
{
    if (value == nullptr || !IsValidCell(static_cast<int16_t>(row), static_cast<int16_t>(column)))
        return;
    // Starts at 0, so a setting that writes no number clears the box. A reading of -3 or 7 checks
    // it.
    int32_t number = 0;
    value->GetInt32(number);
    SetChecked(number != 0, 0, 0);
}

void CheckboxControl::CreateHostItem(const DG::Panel& panel)
{
    // A second call replaces the object held here; whoever shares the earlier one keeps it alive.
    hostItem_ = std::make_shared<DG::CheckBox>(panel, static_cast<int16_t>(GetItemId(0)));
}

void CheckboxControl::ReleaseHostItem() { hostItem_.reset(); }

void CheckboxControl::SetChecked(bool checked, uint16_t, uint16_t)
{
    DGSetItemValLong(static_cast<int16_t>(GetDialogId()), static_cast<int16_t>(GetItemId(0)), checked ? 1 : 0);
}

}  // namespace morvaine
