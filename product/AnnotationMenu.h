// The product's menu "ZEX Annotation": registered with the host from the product's menu and prompt
// lists, it turns the user's choice of an entry into the product command event of the tool that
// carries it out.
#pragma once

#include "framework/runtime/Forward.h"
#include "framework/runtime/MenuSubscriber.h"

#include <cstdint>

namespace zexlink {

class AnnotationMenu : public morvaine::MenuSubscriber {
public:
    // Where the host puts the menu, and its flags.
    static constexpr uint32_t kPosition = 17;
    static constexpr uint32_t kFlags = 0;
    // The entries, separators counted.
    static constexpr uint32_t kEntryCount = 14;

    AnnotationMenu();
    ~AnnotationMenu() override;

    // The command of the entry (1 to kEntryCount); 0 for a separator and for any other number.
    static uint32_t GetCommand(uint32_t entry);

    // An entry of the menu with a command: publishes the command event through the add-on and answers
    // whether a tool took it. False for another menu, a separator, an entry out of range, or without an
    // add-on.
    bool Handle(morvaine::MenuEvent& event) override;
};

}  // namespace zexlink
