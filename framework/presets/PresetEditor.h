// Opens the preset manager when the host asks for it with ('HOST', 'EPDB'). The first registration of a
// preset record type subscribes one editor with the add-on.
#pragma once

#include "framework/runtime/EventKey.h"
#include "framework/runtime/Subscriber.h"
#include "host/acapi/FourCC.h"

#include <vector>

namespace morvaine {

class Event;

class PresetEditor : public Subscriber {
public:
    static constexpr EventKey kEditKey{acapi::FourCC("HOST"), acapi::FourCC("EPDB")};

    void GetEventKeys(std::vector<EventKey>& keys) const override;
    // Runs the preset manager modally; always taken.
    bool Receive(Event& event) override;
};

}  // namespace morvaine
