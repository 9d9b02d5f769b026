// A reply that a subscriber hands back to whoever raised an event (Event::Reply): a dialog item's
// answer, a result list. Replies travel as shared pointers.
#pragma once

namespace morvaine {

class Message {
public:
    virtual ~Message() = default;
    // A new heap copy of the same kind.
    virtual Message* Clone() const = 0;
};

}  // namespace morvaine
