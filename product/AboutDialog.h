// The product's About box: a small modal dialog with the product's name and version, opened by the
// product command 'ABDL'. The add-on that makes it gives it the version's text.
#pragma once

#include "framework/runtime/Dialog.h"
#include "framework/runtime/EventKey.h"
#include "framework/runtime/Forward.h"
#include "framework/runtime/Subscriber.h"
#include "framework/foundation/String.h"

#include <cstdint>
#include <vector>

namespace zexlink {

class AboutDialog : public morvaine::Dialog, public virtual morvaine::Subscriber {
public:
    // The item of the dialog (kAboutDialog) whose text the version number completes ("Version ").
    static constexpr uint16_t kVersionItem = 4;

    // Closed; it keeps its size and opens where the host puts it, and shows the version ("1.14").
    explicit AboutDialog(const morvaine::String& version);
    // Closes the dialog when it is open.
    ~AboutDialog() override;

    // ---- Subscriber ----
    void GetEventKeys(std::vector<morvaine::EventKey>& keys) const override;
    // Shows the dialog until the user closes it; true.
    bool Receive(morvaine::Event& event) override;

    // ---- Dialog ----
    // Completes the version item with the product's version number. The dialog's items come from the
    // resource each time it opens, so the number is never added twice.
    void OnInitialize() override;

private:
    morvaine::String version_;
};

}  // namespace zexlink
