#include "product/ResultReceiver.h"

#include "product/Command.h"
#include "product/CommandKinds.h"
#include "product/CommandList.h"
#include "product/ResultKinds.h"
#include "product/Status.h"

#include <cstring>
#include <string_view>
#include <unordered_set>
#include <utility>

namespace zexlink {

namespace {

// Whether an answer to a request for clauses names only clauses the request sent. Every request carries
// the same command id, so a late answer to another request, or one whose hidden numbers came garbled,
// shows only in the clauses it names; merged, each record it does not name would read as removed.
bool NamesOnlyClausesSent(const Command& command, const Result& result)
{
    const auto* request = dynamic_cast<const RetrieveClauseCommand*>(&command);
    const auto* answer = dynamic_cast<const RetrieveAnnotationResult*>(&result);
    if (request == nullptr || answer == nullptr || answer->annotations.empty())
        return true;
    std::unordered_set<std::string_view> sent;
    if (const AnnotationList* records = request->GetAnnotations()) {
        sent.reserve(records->size());
        for (const Annotation& record : *records)
            sent.insert(record.hiddenNumber.GetCString());
    }
    for (const Annotation& clause : answer->annotations) {
        if (!sent.contains(clause.hiddenNumber.GetCString()))
            return false;
    }
    return true;
}

}  // namespace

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
            std::strcmp(result->GetTagName(), command->GetTagName()) != 0 || !NamesOnlyClausesSent(*command, *result))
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
