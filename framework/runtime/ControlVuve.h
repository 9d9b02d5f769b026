// The address of a dialog item in the framework: the host's item number and the panel whose dialog holds
// it. A control and every interface event carry one. The panel is not owned; the link is valid as long
// as the panel lives.
#pragma once

#include "framework/runtime/Forward.h"

#include <cstdint>

namespace morvaine {

class ControlVuve {
public:
    // The item number of a link (or a control) not yet attached to an item.
    static constexpr uint16_t kNoItem = 65535;

    explicit ControlVuve(uint16_t item = kNoItem, InterfacePanel* panel = nullptr);
    ControlVuve(const ControlVuve& other) = default;
    ControlVuve& operator=(const ControlVuve& other) = default;
    virtual ~ControlVuve();

    uint16_t GetItem() const { return item_; }
    InterfacePanel* GetPanel() const { return panel_; }
    void SetItem(uint16_t item) { item_ = item; }
    void SetPanel(InterfacePanel* panel) { panel_ = panel; }

    // The dialog id of the panel (0 while it is not open); 0 without a panel.
    uint16_t GetDialogId() const;

    // Item and panel both equal.
    bool operator==(const ControlVuve& other) const { return item_ == other.item_ && panel_ == other.panel_; }
    bool operator!=(const ControlVuve& other) const { return !(*this == other); }
    // By item number as a signed 16-bit value, so that a link without an item (-1) comes first.
    bool operator<(const ControlVuve& other) const
    {
        return static_cast<int16_t>(item_) < static_cast<int16_t>(other.item_);
    }

private:
    uint16_t item_;
    InterfacePanel* panel_;
};

}  // namespace morvaine
