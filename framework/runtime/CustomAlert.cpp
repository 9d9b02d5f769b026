/*
 * Shows a caution alert with the texts kept since construction, and returns the host's button
 * number.
 */
#include "framework/runtime/CustomAlert.h"

#include "host/dg/Alert.h"

namespace morvaine {

CustomAlert::CustomAlert(const String& title, const String& first, const String& second, const String& third)
    : Alert(kCaution, title), first_(first), second_(second), third_(third)
{
}

CustomAlert::~CustomAlert() = default;

int16_t CustomAlert::Ask(const String& largeText, const String& smallText)
{
    // Resolved into a local, so first_ stays as given. The other two pass unchanged, since empty
    // means no button.
    String first = OrFrameworkText(first_, 5);
    return DGAlert(kind_, title_.ToUniString(), largeText.ToUniString(), smallText.ToUniString(),
                   first.ToUniString(), second_.ToUniString(), third_.ToUniString());
}

}  // namespace morvaine
