// The user chose an entry of one of the add-on's menus (key ('HOST', 'MENU'), code 0): which menu, by
// the id of the string list it was built from, and which entry.
#pragma once

#include "framework/runtime/HostEvent.h"

#include <cstdint>

namespace morvaine {

class MenuEvent : public HostEvent {
public:
    // The menu's id as the host reports it, sign-extended from its 16 bits; the entry's index, 1 for the
    // first entry after the title, separators counted.
    MenuEvent(uint32_t menuResourceId, uint32_t itemIndex, Receiver* source = nullptr);
    MenuEvent(const MenuEvent& other) = default;
    MenuEvent& operator=(const MenuEvent& other) = default;
    ~MenuEvent() override;

    uint32_t GetMenuResourceId() const { return menuResourceId_; }
    uint32_t GetItemIndex() const { return itemIndex_; }

private:
    uint32_t menuResourceId_;
    uint32_t itemIndex_;
};

}  // namespace morvaine
