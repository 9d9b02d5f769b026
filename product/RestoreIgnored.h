// The command that takes back every "ignore changes" of the project: each label and text whose record
// is marked to ignore the clause's changes is rewritten without the mark, so that the next update
// compares it with the specification again. It answers the product command 'RSIG'.
#pragma once

#include "framework/runtime/EventKey.h"
#include "framework/runtime/Subscriber.h"

#include <cstdint>
#include <vector>

namespace zexlink {

class RestoreIgnored : public virtual morvaine::Subscriber {
public:
    RestoreIgnored();
    ~RestoreIgnored() override;

    // ('ZEXL', 'RSIG').
    void GetEventKeys(std::vector<morvaine::EventKey>& keys) const override;
    // Asks first; on OK rewrites the marked records in one undoable step and says how many clauses got
    // at least one element back, then warns when the host refused to store a record. The database
    // current before it is current again afterwards. True for every event.
    bool Receive(morvaine::Event& event) override;
};

}  // namespace zexlink
