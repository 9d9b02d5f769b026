// The two commands that compare the project's annotations with the specification as it is now: Update
// lists in the annotation palette the annotations that differ, Find asks for a piece of text first and
// lists every annotation whose text holds it. They answer the product commands 'UPTL' and 'FNDL'.
#pragma once

#include "framework/runtime/EventKey.h"
#include "framework/runtime/Subscriber.h"
#include "framework/foundation/String.h"
#include "host/gs/UniString.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace zexlink {

// Gathers every annotation of the project (keeping, with a search text, those whose text holds it), asks
// the specification program for the current text of each clause, merges the answer in and hands the
// list to the annotation palette. In update mode the palette opens only when something differs;
// otherwise the person is told that everything is current and the palette is hidden. The progress
// window of the gathering also carries the wait for the program, so cancelling it ends the wait. Nothing
// is shown, and the list is dropped, when the program's answer is not exactly one successful answer with
// its clauses. The search text is the one the person typed, whole.
void CheckAnnotations(bool updateMode, const std::optional<GS::UniString>& searchText);

class UpdateAnnotation : public virtual morvaine::Subscriber {
public:
    UpdateAnnotation();
    ~UpdateAnnotation() override;

    // ('ZEXL', 'UPTL').
    void GetEventKeys(std::vector<morvaine::EventKey>& keys) const override;
    // CheckAnnotations in update mode; the database current before it is current again afterwards.
    // True for every event.
    bool Receive(morvaine::Event& event) override;
};

class FindAnnotation : public virtual morvaine::Subscriber {
public:
    // The title and the prompt of the request for the text, as items of the product's progress strings
    // and notes (kProgressStrings, kNoteStrings).
    static constexpr int16_t kTitleItem = 7;
    static constexpr int16_t kPromptItem = 9;

    FindAnnotation();
    ~FindAnnotation() override;

    // ('ZEXL', 'FNDL').
    void GetEventKeys(std::vector<morvaine::EventKey>& keys) const override;
    // Asks for the text; unless the person cancels, CheckAnnotations in find mode (an empty text finds
    // every annotation). The database current before it is current again afterwards. True for every
    // event.
    bool Receive(morvaine::Event& event) override;
};

}  // namespace zexlink
