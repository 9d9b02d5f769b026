/*
 * Forwards progress to the host's process window, with one module-wide flag keeping a second
 * object from opening it. Create claims the flag when the host agrees, the reports reach the host
 * only from the object that owns the window, and its destructor gives the flag back.
 */
#include "framework/runtime/ProgressWindow.h"

#include "host/acapi/Api.h"
#include "host/acapi/Errors.h"
#include "host/acapi/ProcessWindow.h"

namespace morvaine {
namespace {

bool gWindowOpen = false;

}  // namespace

std::shared_ptr<ProgressWindow> ProgressWindow::Create(const String& title, int16_t phaseCount)
{
    // The constructor is private, which std::make_shared could not reach, hence the plain new.
    std::shared_ptr<ProgressWindow> window(new ProgressWindow);
    // The flag is tested first, so a nested monitor does not reach the host. A refused opening
    // leaves the flag clear, and a later Create asks again.
    if (!gWindowOpen &&
        ACAPI_Interface(acapi::kOpenProcessWindow, const_cast<char*>(title.GetCString()), &phaseCount) ==
            acapi::kNoError) {
        window->ownsWindow_ = true;
        gWindowOpen = true;
    }
    return window;
}

ProgressWindow::~ProgressWindow()
{
    // Without this return, the end of a silent nested monitor would close the window its owner is
    // still using.
    if (!ownsWindow_)
        return;
    ACAPI_Interface(acapi::kCloseProcessWindow);
    gWindowOpen = false;
}

void ProgressWindow::Step() { Increase(1); }

void ProgressWindow::SetValue(int32_t value)
{
    if (ownsWindow_)
        ACAPI_Interface(acapi::kSetProcessValue, &value);
}

void ProgressWindow::Increase(int32_t amount)
{
    if (ownsWindow_)
        ACAPI_Interface(acapi::kIncreaseProcessValue, &amount);
}

bool ProgressWindow::OwnsWindow() const { return ownsWindow_; }

bool ProgressWindow::IsCancelled()
{
    return ownsWindow_ && ACAPI_Interface(acapi::kIsProcessCancelled) == acapi::kErrCancel;
}

void ProgressWindow::NextPhase(const String& text, int32_t stepCount)
{
    if (ownsWindow_)
        ACAPI_Interface(acapi::kStartProcessPhase, const_cast<char*>(text.GetCString()), &stepCount);
}

void ProgressWindow::SkipPhases(int16_t count)
{
    for (int16_t i = 0; i < count; ++i)
        NextPhase(String(), 1);
}

bool ProgressWindow::IsWindowOpen() { return gWindowOpen; }

}  // namespace morvaine
