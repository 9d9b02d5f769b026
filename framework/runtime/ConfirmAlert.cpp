/*
 * Fills empty texts with the framework's own and shows a two-button caution alert, passing the
 * host's answer back unchanged.
 */
#include "framework/runtime/ConfirmAlert.h"

#include "host/dg/Alert.h"

namespace morvaine {

ConfirmAlert::ConfirmAlert(const String& title) : Alert(kCaution, OrFrameworkText(title, 4)) {}

ConfirmAlert::~ConfirmAlert() = default;

int16_t ConfirmAlert::Ask(const String& message, const String& okText, const String& cancelText)
{
    String ok = OrFrameworkText(okText, 5);
    String cancel = OrFrameworkText(cancelText, 6);
    // The empty strings fill the small text and the third button, which this alert does not use.
    return DGAlert(kind_, title_.ToUniString(), message.ToUniString(), GS::UniString(), ok.ToUniString(),
                   cancel.ToUniString(), GS::UniString());
}

}  // namespace morvaine
