/*
 * Reads and writes the text of the control's first item directly through the host's dialog calls,
 * keeping no copy.
 */
#include "framework/runtime/SingleText.h"

#include "host/dg/Items.h"

namespace morvaine {

SingleText::SingleText(const ControlVuve& link) : DialogControl(link, 1, 1) {}

SingleText::SingleText(const SingleText& other) = default;

SingleText::~SingleText() = default;

String SingleText::GetText() const { return String(GetHostText()); }

GS::UniString SingleText::GetHostText() const
{
    // Asks the host each time, so a text the user has just edited is seen.
    return DGGetItemText(static_cast<int16_t>(GetDialogId()), static_cast<int16_t>(GetItemId(0)));
}

void SingleText::SetText(const String& text)
{
    DGSetItemText(static_cast<int16_t>(GetDialogId()), static_cast<int16_t>(GetItemId(0)), text.ToUniString());
}

}  // namespace morvaine
