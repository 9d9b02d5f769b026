/*
 * Builds a new preset dialog for each event received, so no dialog object outlives its opening.
 */
#include "framework/presets/PresetEditor.h"

#include "framework/presets/PresetDialog.h"

namespace morvaine {

void PresetEditor::GetEventKeys(std::vector<EventKey>& keys) const { keys.push_back(kEditKey); }

bool PresetEditor::Receive(Event&)
{
    PresetDialog dialog;
    dialog.Open(true);
    return true;
}

}  // namespace morvaine
