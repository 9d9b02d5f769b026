// Whoever waits for the specification program's answer: it lives on the sender's stack for one exchange
// and keeps the result list the communicator hands back.
#pragma once

#include "product/Result.h"
#include "product/ResultList.h"
#include "product/Status.h"
#include "framework/runtime/Message.h"
#include "framework/runtime/Receiver.h"

#include <cstdint>
#include <memory>

namespace zexlink {

class ResultReceiver : public morvaine::Receiver {
public:
    // The command id every sender gives its commands; an answer counts only when it refers to it.
    static constexpr uint32_t kCommandID = 1;

    ResultReceiver() = default;

    // Keeps a result list, replacing the one kept before; any other message is ignored.
    void Receive(std::shared_ptr<morvaine::Message> message) override;
    ~ResultReceiver() override;

    // The list handed back; empty when none came.
    const std::shared_ptr<ResultList>& GetResults() const { return results_; }

    // The answer to a one-command exchange: the list's only result when the list holds exactly one, it
    // answers command id 1 with status noError and it is of the kind asked for; null otherwise (no
    // answer, two answers, another command, a cancel or an error, another kind).
    template <class Kind>
    const Kind* GetOnlyResult() const
    {
        if (results_ == nullptr || results_->size() != 1)
            return nullptr;
        const Result* result = (*results_)[0];
        if (result == nullptr || result->GetCommandID() != kCommandID || result->GetStatus() != Status::kNoError)
            return nullptr;
        return dynamic_cast<const Kind*>(result);
    }

private:
    std::shared_ptr<ResultList> results_;
};

}  // namespace zexlink
