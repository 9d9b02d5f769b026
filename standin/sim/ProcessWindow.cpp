// The process window ('IPWD', 'SPRP', 'SPRV', 'IPRV', 'CANC', 'CPWD').
//
// One window is open at a time: opening a second is refused, and so are phases and values while none
// is open (kErrGeneral). When it opens, the user says whether and when they will press Cancel
// (User::WatchProgress); 'CANC' counts the queries and answers kErrCancel from the query after that many
// on, until the window closes. A query with no window open answers that nothing was cancelled.

#include "standin/sim/ProcessWindow.h"

#include "host/acapi/Errors.h"
#include "host/acapi/ProcessWindow.h"
#include "standin/libs/User.h"
#include "standin/sim/Host.h"
#include "standin/sim/NumberTexts.h"

namespace sim {

ProcessWindow::ProcessWindow(Host& host) { SetHandlers(host); }

void ProcessWindow::SetHandlers(Host& host)
{
    host.SetHandler(Family::Interface, acapi::kOpenProcessWindow, [this, &host](void* par1, void* par2, void*, void*) {
        auto* title = static_cast<const char*>(par1);
        auto* phaseCount = static_cast<const int16_t*>(par2);
        if (title == nullptr || phaseCount == nullptr)
            return acapi::kErrBadParameter;
        if (open_)
            return acapi::kErrGeneral;
        open_ = true;
        ++timesOpened_;
        title_ = SystemToUtf8(title);
        phaseCount_ = *phaseCount;
        phases_.clear();
        value_ = 0;
        cancelQueries_ = 0;
        cancelled_ = false;
        host.LogDetail('"' + title_ + "\" " + std::to_string(*phaseCount) + (*phaseCount == 1 ? " phase" : " phases"));
        cancelAfter_ = standin::GetUser().WatchProgress(standin::ProgressRequest{title_});
        return acapi::kNoError;
    });
    host.SetHandler(Family::Interface, acapi::kStartProcessPhase, [this, &host](void* par1, void* par2, void*, void*) {
        auto* text = static_cast<const char*>(par1);
        auto* steps = static_cast<const int32_t*>(par2);
        if (text == nullptr || steps == nullptr)
            return acapi::kErrBadParameter;
        if (!open_)
            return acapi::kErrGeneral;
        phases_.push_back(Phase{SystemToUtf8(text), *steps});
        value_ = 0;
        host.LogDetail('"' + phases_.back().text + "\" " + CountText(*steps, "step", "steps"));
        return acapi::kNoError;
    });
    host.SetHandler(Family::Interface, acapi::kSetProcessValue, [this, &host](void* par1, void*, void*, void*) {
        auto* value = static_cast<const int32_t*>(par1);
        if (value == nullptr)
            return acapi::kErrBadParameter;
        if (!open_)
            return acapi::kErrGeneral;
        value_ = *value;
        host.LogDetail(std::to_string(*value));
        return acapi::kNoError;
    });
    host.SetHandler(Family::Interface, acapi::kIncreaseProcessValue, [this, &host](void* par1, void*, void*, void*) {
        auto* amount = static_cast<const int32_t*>(par1);
        if (amount == nullptr)
            return acapi::kErrBadParameter;
        if (!open_)
            return acapi::kErrGeneral;
        value_ += *amount;
        host.LogDetail(std::to_string(*amount));
        return acapi::kNoError;
    });
    host.SetHandler(Family::Interface, acapi::kIsProcessCancelled, [this](void*, void*, void*, void*) {
        if (!open_)
            return acapi::kNoError;
        ++cancelQueries_;
        if (cancelAfter_ && cancelQueries_ > *cancelAfter_)
            cancelled_ = true;
        return cancelled_ ? acapi::kErrCancel : acapi::kNoError;
    });
    host.SetHandler(Family::Interface, acapi::kCloseProcessWindow, [this](void*, void*, void*, void*) {
        if (!open_)
            return acapi::kErrGeneral;
        open_ = false;
        return acapi::kNoError;
    });
}

}  // namespace sim
