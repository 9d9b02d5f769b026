/*
 * Passes Alert the caution kind and the title, defaulted when empty.
 */
#include "framework/runtime/WarnAlert.h"

namespace morvaine {

WarnAlert::WarnAlert(const String& title) : Alert(kCaution, OrFrameworkText(title, 2)) {}

WarnAlert::~WarnAlert() = default;

}  // namespace morvaine
