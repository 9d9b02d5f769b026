// Interface requests of the host's process window: one window at a time, showing a title, phases with
// a step count each, and a Cancel button.
#pragma once

#include "host/acapi/FourCC.h"

#include <cstdint>

namespace acapi {

// 'IPWD': ACAPI_Interface(kOpenProcessWindow, const char* title, const int16_t* phaseCount). Opens the
// window; kErrGeneral when one is open already, kErrBadParameter for a null argument.
constexpr uint32_t kOpenProcessWindow = FourCC("IPWD");
// 'SPRP': ACAPI_Interface(kStartProcessPhase, const char* text, const int32_t* stepCount). Starts the
// next phase with its text and its number of steps; the value goes back to 0.
constexpr uint32_t kStartProcessPhase = FourCC("SPRP");
// 'SPRV': ACAPI_Interface(kSetProcessValue, const int32_t* value).
constexpr uint32_t kSetProcessValue = FourCC("SPRV");
// 'IPRV': ACAPI_Interface(kIncreaseProcessValue, const int32_t* amount).
constexpr uint32_t kIncreaseProcessValue = FourCC("IPRV");
// 'CANC': ACAPI_Interface(kIsProcessCancelled). kErrCancel once the user has pressed Cancel, 0 before.
constexpr uint32_t kIsProcessCancelled = FourCC("CANC");
// 'CPWD': ACAPI_Interface(kCloseProcessWindow).
constexpr uint32_t kCloseProcessWindow = FourCC("CPWD");

// The requests above that change the window answer kErrGeneral when no window is open. Texts are in
// the system code page.

}  // namespace acapi
