// The process window ('IPWD', 'SPRP', 'SPRV', 'IPRV', 'CANC', 'CPWD').
//
// One window is open at a time: opening a second is refused, and so are phases and values while none
// is open (kErrGeneral). When it opens, the user says whether and when they will press Cancel
// (User::WatchProgress); 'CANC' counts the queries and answers kErrCancel from the query after that many
// on, until the window closes. A query with no window open answers that nothing was cancelled.

#include "standin/sim/ProcessWindow.h"

#include "standin/libs/User.h"
#include "standin/sim/Host.h"
#include "standin/sim/NumberTexts.h"
#include "host/acapi/Errors.h"
#include "host/acapi/ProcessWindow.h"

namespace sim {

ProcessWindow::ProcessWindow(Host& host) : host_(host) { SetHandlers(host); }

void ProcessWindow::SetHandlers(Host& host)
{
    host.On(Family::Interface, acapi::kOpenProcessWindow, *this, &ProcessWindow::Open);
    host.On(Family::Interface, acapi::kStartProcessPhase, *this, &ProcessWindow::StartPhase);
    host.On(Family::Interface, acapi::kSetProcessValue, *this, &ProcessWindow::SetValue);
    host.On(Family::Interface, acapi::kIncreaseProcessValue, *this, &ProcessWindow::IncreaseValue);
    host.On(Family::Interface, acapi::kIsProcessCancelled, *this, &ProcessWindow::AskCancelled);
    host.On(Family::Interface, acapi::kCloseProcessWindow, *this, &ProcessWindow::Close);
}

GSErrCode ProcessWindow::Open(const char* title, const int16_t& phaseCount)
{
    if (title == nullptr)
        return acapi::kErrBadParameter;
    if (open_)
        return acapi::kErrGeneral;
    open_ = true;
    ++timesOpened_;
    title_ = SystemToUtf8(title);
    phaseCount_ = phaseCount;
    phases_.clear();
    value_ = 0;
    cancelQueries_ = 0;
    cancelled_ = false;
    host_.LogDetail('"' + title_ + "\" " + CountText(phaseCount, "phase", "phases"));
    cancelAfter_ = standin::GetUser().WatchProgress(standin::ProgressRequest{title_});
    return acapi::kNoError;
}

GSErrCode ProcessWindow::StartPhase(const char* text, const int32_t& steps)
{
    if (text == nullptr)
        return acapi::kErrBadParameter;
    if (!open_)
        return acapi::kErrGeneral;
    phases_.push_back(Phase{SystemToUtf8(text), steps});
    value_ = 0;
    host_.LogDetail('"' + phases_.back().text + "\" " + CountText(steps, "step", "steps"));
    return acapi::kNoError;
}

GSErrCode ProcessWindow::SetValue(const int32_t& value)
{
    if (!open_)
        return acapi::kErrGeneral;
    value_ = value;
    host_.LogDetail(std::to_string(value));
    return acapi::kNoError;
}

GSErrCode ProcessWindow::IncreaseValue(const int32_t& amount)
{
    if (!open_)
        return acapi::kErrGeneral;
    value_ += amount;
    host_.LogDetail(std::to_string(amount));
    return acapi::kNoError;
}

GSErrCode ProcessWindow::AskCancelled()
{
    if (!open_)
        return acapi::kNoError;
    ++cancelQueries_;
    if (cancelAfter_ && cancelQueries_ > *cancelAfter_ && !cancelled_) {
        cancelled_ = true;
        host_.Notice("the user pressed Cancel in the progress window " + Where() + ", after " +
                     CountText(*cancelAfter_, "cancel query", "cancel queries"));
    }
    return cancelled_ ? acapi::kErrCancel : acapi::kNoError;
}

std::string ProcessWindow::Where() const
{
    std::string where = '"' + title_ + '"';
    if (!phases_.empty())
        where += " in the phase \"" + phases_.back().text + '"';
    return where;
}

GSErrCode ProcessWindow::Close()
{
    if (!open_)
        return acapi::kErrGeneral;
    // A Cancel the user meant to press after more queries than came is never pressed.
    if (cancelAfter_ && !cancelled_)
        host_.Notice("the progress window " + Where() + " closed after " +
                     CountText(cancelQueries_, "cancel query", "cancel queries") + ", before the user pressed Cancel");
    open_ = false;
    return acapi::kNoError;
}

}  // namespace sim
