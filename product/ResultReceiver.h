// Whoever waits for the specification program's answer: it lives on the sender's stack for one exchange
// and keeps the result list the communicator hands back. Beside it stands the one judge of whether an
// answer answers the commands it was sent for, which the communicator asks before it hands anything over.
#pragma once

#include "product/Forward.h"
#include "product/Result.h"
#include "product/ResultList.h"
#include "framework/runtime/Message.h"
#include "framework/runtime/Receiver.h"

#include <cstdint>
#include <memory>

namespace zexlink {

// What an answer read well comes to for the command list it answers.
enum class AnswerVerdict : uint8_t {
    // One result per command, each with its command's id, of its kind and with the status noError: the
    // sender's answer.
    kAnswered,
    // The same, but the person cancelled in the program: nothing is told and the sender gets nothing.
    kCancelled,
    // The same, but the program says it could not find the clause or the specification: an answer of
    // its own, which the person is told of; the sender gets nothing.
    kNotFound,
    // Anything else: another number of results, a result of another command id or of another kind than
    // its command, a list of clauses that names a clause its command did not send, or any other status.
    // The person is told of a faulty answer and the sender gets nothing.
    kFaulty,
};

// The verdict on the results read for the commands: result i answers command i.
AnswerVerdict JudgeAnswer(const CommandList& commands, const ResultList& results);

class ResultReceiver : public morvaine::Receiver {
public:
    // The command id every sender gives its commands; an answer counts only when it refers to it.
    static constexpr uint32_t kCommandID = 1;

    ResultReceiver() = default;

    // Keeps a result list, replacing the one kept before; any other message is ignored.
    void Receive(std::shared_ptr<morvaine::Message> message) override;
    ~ResultReceiver() override;

    // The list handed back; empty when none came. The communicator hands back only an answer that
    // JudgeAnswer finds answered.
    const std::shared_ptr<ResultList>& GetResults() const { return results_; }

    // The answer to a one-command exchange: the list's only result when it is of the kind asked for;
    // null when no answer came (none, or one the communicator did not hand over) or the sender asks for
    // another kind than it sent.
    template <class Kind>
    const Kind* GetOnlyResult() const
    {
        if (results_ == nullptr || results_->size() != 1)
            return nullptr;
        return dynamic_cast<const Kind*>((*results_)[0]);
    }

private:
    std::shared_ptr<ResultList> results_;
};

}  // namespace zexlink
