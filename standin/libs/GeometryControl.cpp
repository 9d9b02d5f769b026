/*
 * Keeps, for each geometry call, a count, at most one pending fault and at most one pending answer
 * in one static record. Tests set faults and answers, and the library takes them as it runs. An
 * answer is gone once taken, a fault once its times run out. Setting either again replaces the
 * pending one.
 */
#include "standin/libs/GeometryControl.h"

#include <map>

namespace standin {
namespace {

struct Fault {
    GSErrCode code;
    int32_t times;
};

struct ControlState {
    std::map<GeometryCall, Fault> faults;
    std::map<GeometryCall, GeometryAnswer> answers;
    std::map<GeometryCall, int64_t> counts;
};

ControlState& State()
{
    static ControlState state;
    return state;
}

}  // namespace

void FailGeometryCall(GeometryCall call, GSErrCode code, int32_t times) { State().faults[call] = Fault{code, times}; }

void AnswerGeometryCall(GeometryCall call, GeometryAnswer answer) { State().answers[call] = std::move(answer); }

void ResetGeometryControl() { State() = ControlState{}; }

int64_t CountGeometryCalls(GeometryCall call)
{
    const auto found = State().counts.find(call);
    return found == State().counts.end() ? 0 : found->second;
}

bool TakeGeometryFault(GeometryCall call, GSErrCode* code)
{
    ++State().counts[call];
    auto fault = State().faults.find(call);
    if (fault == State().faults.end())
        return false;
    if (code != nullptr)
        *code = fault->second.code;
    // Times 2 drops to 1 and stays, then to 0 and is erased; a negative count is never
    // decremented, so it lasts until replaced or reset.
    if (fault->second.times >= 0 && --fault->second.times <= 0)
        State().faults.erase(fault);
    return true;
}

GeometryAnswer TakeGeometryAnswer(GeometryCall call)
{
    auto found = State().answers.find(call);
    if (found == State().answers.end())
        return {};
    GeometryAnswer answer = std::move(found->second);
    State().answers.erase(found);
    return answer;
}

}  // namespace standin
