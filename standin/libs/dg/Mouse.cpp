// DG's report of the mouse over the stand-in's one mouse.

#include "host/dg/Mouse.h"

#include "standin/libs/Dialogs.h"
#include "standin/libs/ItemStates.h"
#include "standin/libs/Mouse.h"

#include <string>

namespace standin {

// Hands out a reference, so whoever changes the state through it changes what DGGetMousePosition
// reports next.
MouseState& GetMouse()
{
    static auto* mouse = new MouseState;  // asked until the end
    return *mouse;
}

}  // namespace standin

bool DGGetMousePosition(int16_t dialogId, DGMousePosData* data)
{
    standin::DialogStore& store = standin::GetDialogStore();
    bool found = store.FindDialog(dialogId) != nullptr;
    store.Log("DGGetMousePosition", dialogId, 0, {}, found);
    // Stays as its default constructor left it when the dialog is not found; that is then what
    // gets logged and handed out.
    DGMousePosData position;
    if (found) {
        const standin::MouseState& mouse = standin::GetMouse();
        position.dialogId = dialogId;
        position.item = mouse.item;
        position.h = mouse.h;
        position.v = mouse.v;
        position.modifiers = mouse.modifiers;
    }
    // Goes to the last logged call, so nothing else may be logged between Log above and this line.
    standin::AddAnswerToLastCall(std::to_string(position.h) + " " + std::to_string(position.v) + " keys " +
                                 std::to_string(position.modifiers));
    if (data != nullptr)
        *data = position;
    return found;
}
