#include "product/ResultReceiver.h"

#include "product/Command.h"
#include "product/CommandList.h"
#include "product/Status.h"

#include <cstring>
#include <utility>

namespace zexlink {

AnswerVerdict JudgeAnswer(const CommandList& commands, const ResultList& results)
{
    if (results.size() != commands.size() || results.empty())
        return AnswerVerdict::kFaulty;
    AnswerVerdict verdict = AnswerVerdict::kAnswered;
    for (ResultList::size_type i = 0; i < results.size(); ++i) {
        const Result* result = results[i];
        const Command* command = commands[i];
        // A result's element is that of the command it answers.
        if (result == nullptr || command == nullptr || result->GetCommandID() != command->GetCommandID() ||
            std::strcmp(result->GetTagName(), command->GetTagName()) != 0)
            return AnswerVerdict::kFaulty;
        switch (result->GetStatus()) {
        case Status::kNoError: break;
        case Status::kUserCancelled: verdict = AnswerVerdict::kCancelled; break;
        case Status::kClauseNotFound:
        case Status::kSpecificationNotFound:
            if (verdict != AnswerVerdict::kCancelled)
                verdict = AnswerVerdict::kNotFound;
            break;
        default: return AnswerVerdict::kFaulty;
        }
    }
    return verdict;
}

void ResultReceiver::Receive(std::shared_ptr<morvaine::Message> message)
{
    if (auto results = std::dynamic_pointer_cast<ResultList>(message))
        results_ = std::move(results);
}

ResultReceiver::~ResultReceiver() = default;

}  // namespace zexlink
