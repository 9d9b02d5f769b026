// The tool that places a clause as a text block: the person picks the clause in the specification
// program, then clicks the text's origin and the opposite corner of its box, and the new text carries
// the clause's record. It answers the product command 'PLCA'.
#pragma once

#include "framework/runtime/EventKey.h"
#include "framework/runtime/Forward.h"
#include "framework/runtime/Subscriber.h"

#include <cstdint>
#include <vector>

namespace zexlink {

class PlaceAnnotation : public virtual morvaine::Subscriber {
public:
    // The prompts of the two clicks, items of the product's notes and prompts (kNoteStrings).
    static constexpr int16_t kOriginPrompt = 4;
    static constexpr int16_t kBoundsPrompt = 5;

    PlaceAnnotation();
    ~PlaceAnnotation() override;

    // ('ZEXL', 'PLCA').
    void GetEventKeys(std::vector<morvaine::EventKey>& keys) const override;
    // Runs the whole command; the database current before it is current again afterwards, whatever
    // happened. True for every event.
    bool Receive(morvaine::Event& event) override;
};

}  // namespace zexlink
