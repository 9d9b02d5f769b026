// The question the annotation palette asks before it updates, replaces or ignores annotations: a small
// modal dialog with the message of the action and scope, OK, Cancel and "Don't ask next time".
//
//   ActionQueryDialog query(kUpdateAllQuery);
//   if (query.Open(true) == ActionQueryDialog::kOK && query.GetDontAsk())
//       prefs->isUpdateAllWarned = false;
#pragma once

#include "framework/runtime/ActionSubscriber.h"
#include "framework/runtime/Dialog.h"
#include "framework/runtime/Forward.h"

#include <cstdint>

namespace zexlink {

class ActionQueryDialog : public morvaine::Dialog {
public:
    // The dialog's items (kActionQueryDialog).
    static constexpr uint16_t kOKItem = 1;
    static constexpr uint16_t kCancelItem = 2;
    static constexpr uint16_t kMessageItem = 3;
    static constexpr uint16_t kDontAskItem = 4;
    // The answer of the OK button.
    static constexpr int16_t kOK = 1;

    // Closed; the message is the item of the product's questions (kQuestionStrings) shown in place of
    // the static text.
    explicit ActionQueryDialog(uint16_t messageItem);
    ~ActionQueryDialog() override;

    // Shows the message and clears the check box.
    void OnInitialize() override;
    // Keeps the check box's state as the answer.
    void OnAccept(morvaine::InterfaceEvent& event) override;
    void OnClose() override;

    uint16_t GetMessageItem() const { return messageItem_; }
    // Whether "Don't ask next time" was ticked when the dialog was accepted; false otherwise.
    bool GetDontAsk() const { return dontAsk_; }

private:
    // A click on the check box only ticks it: the dialog's clicks end a modal dialog with the item's
    // number unless answered otherwise.
    class KeepOpen : public morvaine::ActionSubscriber {
    public:
        bool Handle(morvaine::ActionEvent& event) override;
    };

    KeepOpen keepOpen_;
    uint16_t messageItem_;
    morvaine::CheckboxControl* checkbox_ = nullptr;
    bool dontAsk_ = false;
};

}  // namespace zexlink
