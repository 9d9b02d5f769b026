// The process window ('IPWD', 'SPRP', 'SPRV', 'IPRV', 'CANC', 'CPWD'). When it opens, the user says
// whether and when they will press Cancel (User::WatchProgress); 'CANC' counts the queries and answers
// kErrCancel from the query after that many on, until the window closes.

#include "host/acapi/Errors.h"
#include "host/acapi/ProcessWindow.h"
#include "standin/libs/User.h"
#include "standin/sim/Host.h"

namespace sim {

void RegisterProcessWindowRequests(Host& host)
{
    host.SetHandler(Family::Interface, acapi::kOpenProcessWindow, [&host](void* par1, void* par2, void*, void*) {
        auto* title = static_cast<const char*>(par1);
        auto* phaseCount = static_cast<const int16_t*>(par2);
        ProcessWindow& window = host.GetProcessWindow();
        if (title == nullptr || phaseCount == nullptr)
            return acapi::kErrBadParameter;
        if (window.open)
            return acapi::kErrGeneral;
        int32_t timesOpened = window.timesOpened;
        window = ProcessWindow{};
        window.open = true;
        window.timesOpened = timesOpened + 1;
        window.title = SystemToUtf8(title);
        window.phaseCount = *phaseCount;
        host.LogDetail('"' + window.title + "\" " + std::to_string(*phaseCount) + " phases");
        window.cancelAfter = standin::GetUser().WatchProgress(standin::ProgressRequest{window.title});
        return acapi::kNoError;
    });
    host.SetHandler(Family::Interface, acapi::kStartProcessPhase, [&host](void* par1, void* par2, void*, void*) {
        auto* text = static_cast<const char*>(par1);
        auto* steps = static_cast<const int32_t*>(par2);
        ProcessWindow& window = host.GetProcessWindow();
        if (text == nullptr || steps == nullptr)
            return acapi::kErrBadParameter;
        if (!window.open)
            return acapi::kErrGeneral;
        window.phases.push_back(ProcessWindow::Phase{SystemToUtf8(text), *steps});
        window.value = 0;
        host.LogDetail('"' + window.phases.back().text + "\" " + std::to_string(*steps) + " steps");
        return acapi::kNoError;
    });
    host.SetHandler(Family::Interface, acapi::kSetProcessValue, [&host](void* par1, void*, void*, void*) {
        auto* value = static_cast<const int32_t*>(par1);
        ProcessWindow& window = host.GetProcessWindow();
        if (value == nullptr)
            return acapi::kErrBadParameter;
        if (!window.open)
            return acapi::kErrGeneral;
        window.value = *value;
        host.LogDetail(std::to_string(*value));
        return acapi::kNoError;
    });
    host.SetHandler(Family::Interface, acapi::kIncreaseProcessValue, [&host](void* par1, void*, void*, void*) {
        auto* amount = static_cast<const int32_t*>(par1);
        ProcessWindow& window = host.GetProcessWindow();
        if (amount == nullptr)
            return acapi::kErrBadParameter;
        if (!window.open)
            return acapi::kErrGeneral;
        window.value += *amount;
        host.LogDetail(std::to_string(*amount));
        return acapi::kNoError;
    });
    host.SetHandler(Family::Interface, acapi::kIsProcessCancelled, [&host](void*, void*, void*, void*) {
        ProcessWindow& window = host.GetProcessWindow();
        if (!window.open)
            return acapi::kNoError;
        ++window.cancelQueries;
        if (window.cancelAfter && window.cancelQueries > *window.cancelAfter)
            window.cancelled = true;
        return window.cancelled ? acapi::kErrCancel : acapi::kNoError;
    });
    host.SetHandler(Family::Interface, acapi::kCloseProcessWindow, [&host](void*, void*, void*, void*) {
        ProcessWindow& window = host.GetProcessWindow();
        if (!window.open)
            return acapi::kErrGeneral;
        window.open = false;
        return acapi::kNoError;
    });
}

}  // namespace sim
