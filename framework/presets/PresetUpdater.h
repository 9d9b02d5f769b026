// Brings the selected library-part elements of the current view in line with the presets of the add-on's
// library configuration when the host asks for it with the event ('HOST', 'UEPR'). The first registration
// of a preset record type subscribes one updater with the add-on; the add-on's end unsubscribes it.
#pragma once

#include "framework/runtime/EventKey.h"
#include "framework/runtime/Subscriber.h"
#include "host/acapi/FourCC.h"

#include <functional>
#include <vector>

namespace morvaine {

class Element;
class Event;

class PresetUpdater : public Subscriber {
public:
    static constexpr EventKey kUpdateKey{acapi::FourCC("HOST"), acapi::FourCC("UEPR")};

    void GetEventKeys(std::vector<EventKey>& keys) const override;
    // Updates every selected element through the library configuration's presets; always taken.
    bool Receive(Event& event) override;
};

// The walk of an update: runs update on every selected element of the current view and stores each one
// it reports changed, making it editable first (a locked layer is unlocked, a hidden one shown, a locked
// element unlocked) and putting every layer and element back afterwards. An element that cannot be made
// editable is not stored; the others still are. Nothing happens without a current view or a selection.
void UpdateSelectedElements(const std::function<bool(Element&)>& update);

}  // namespace morvaine
