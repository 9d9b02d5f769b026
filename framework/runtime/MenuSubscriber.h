// One menu of the add-on (key ('HOST', 'MENU')): it registers the menu with the host from its two
// string lists, installs the framework's one menu callback for it, and passes the MenuEvents of its
// menu to Handle, which the concrete menu turns into the add-on's commands.
//
// The menu list holds the menu's title (item 1) and one item per entry, "-" for a separator line;
// an entry may carry the host's option suffix ("^" and letters and digits). The prompt list holds one
// prompt per item of the menu list, in the same order.
#pragma once

#include "framework/runtime/Forward.h"
#include "framework/runtime/Subscriber.h"
#include "host/gs/Types.h"

#include <cstdint>
#include <vector>

struct API_MenuParams;

namespace morvaine {

class MenuSubscriber : public virtual Subscriber {
public:
    // Priority 0.
    MenuSubscriber(int16_t menuListId, int16_t promptListId, uint32_t positionCode, uint32_t flags);
    MenuSubscriber(const MenuSubscriber& other) = default;
    MenuSubscriber& operator=(const MenuSubscriber& other) = default;
    ~MenuSubscriber() override;

    void GetEventKeys(std::vector<EventKey>& keys) const override;
    // A MenuEvent of this subscriber's menu: Handle's answer; anything else: false.
    bool Receive(Event& event) override;
    // Registers the menu with the host; true when the host accepts.
    bool RegisterInterface() override;
    // Installs the framework's menu callback for the menu; true when the host accepts.
    bool Initialize() override;
    virtual bool Handle(MenuEvent& event) = 0;

    int16_t GetMenuListId() const { return menuListId_; }
    int16_t GetPromptListId() const { return promptListId_; }
    uint32_t GetPositionCode() const { return positionCode_; }
    uint32_t GetFlags() const { return flags_; }

    // The framework's menu callback, shared by every menu of the add-on: posts the choice as a top-level
    // MenuEvent through the add-on (nothing without one) and answers 0, also when nobody took it.
    static GSErrCode HandleMenu(const API_MenuParams* params);

private:
    int16_t menuListId_;
    int16_t promptListId_;
    uint32_t positionCode_;
    uint32_t flags_;
};

}  // namespace morvaine
