/*
 * Shows a message through the host's alert and supplies a framework text where a caller's own is
 * empty.
 */
#include "framework/runtime/Alert.h"

#include "framework/runtime/ResourceText.h"
#include "host/dg/Alert.h"

namespace morvaine {

Alert::Alert(int16_t kind, const String& title) : kind_(kind), title_(title) {}

Alert::~Alert() = default;

int16_t Alert::Show(const String& message)
{
    // Only the first button has a label; the empty strings leave the rest unused.
    DGAlert(kind_, title_.ToUniString(), message.ToUniString(), GS::UniString(), GS::UniString("OK"),
            GS::UniString(), GS::UniString());
    return 0;
}

String Alert::OrFrameworkText(const String& text, int16_t item)
{
    if (!text.IsEmpty())
        return text;
    return FrameworkText(item);
}

}  // namespace morvaine
