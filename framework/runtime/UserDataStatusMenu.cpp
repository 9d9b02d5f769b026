/*
 * Loads three pop-up rows from host string resources and reads the selected row back as the
 * status, so row order in Fill fixes what GetStatus means.
 */
#include "framework/runtime/UserDataStatusMenu.h"

#include "framework/runtime/HostEnvironment.h"

namespace morvaine {

UserDataStatusMenu::UserDataStatusMenu(const ControlVuve& link) : PopupMenu(link, 3, kHostPopUp) {}

UserDataStatusMenu::~UserDataStatusMenu() = default;

UserDataStatusMenu* UserDataStatusMenu::Clone() const { return new UserDataStatusMenu(*this); }

void UserDataStatusMenu::Fill(uint16_t selection)
{
    for (uint16_t row = 0; row < 3; ++row) {
        String text;
        // String items start at 3: row 2 reads item 5.
        HostEnvironment::Get().GetResourceString(text, kStatusStrings, static_cast<int16_t>(row + 3));
        SetText(text, row, 0);
    }
    SelectItem(selection);
}

int32_t UserDataStatusMenu::GetStatus() const
{
    uint16_t row = FindSelected(0);
    // Row 3 or above becomes 0, keeping the result within 0 to 2.
    return row <= 2 ? row : 0;
}

}  // namespace morvaine
