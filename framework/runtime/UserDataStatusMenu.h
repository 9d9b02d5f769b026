// The status filter of the user-data dialogs: a plain pop-up of three items, "All", "Current" and
// "Deleted", whose selected row is the status to show (0 all, 1 current, 2 deleted).
#pragma once

#include "framework/runtime/PopupMenu.h"

#include <cstdint>

namespace morvaine {

class UserDataStatusMenu : public PopupMenu {
public:
    // The string list of the three item texts (items 3, 4 and 5).
    static constexpr int16_t kStatusStrings = 32703;

    // A plain pop-up of the link's item with 3 items.
    explicit UserDataStatusMenu(const ControlVuve& link);
    UserDataStatusMenu(const UserDataStatusMenu& other) = default;
    ~UserDataStatusMenu() override;

    UserDataStatusMenu* Clone() const override;

    // The three texts into items 0, 1 and 2, then the selection's row is selected.
    void Fill(uint16_t selection);
    // The selected row when it is 0, 1 or 2; 0 (all) otherwise, also when none is selected.
    int32_t GetStatus() const;
};

}  // namespace morvaine
