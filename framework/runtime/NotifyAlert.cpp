/*
 * Fixes the alert's kind and settles its title before Alert is constructed.
 */
#include "framework/runtime/NotifyAlert.h"

namespace morvaine {

NotifyAlert::NotifyAlert(const String& title) : Alert(kNotification, OrFrameworkText(title, 1)) {}

NotifyAlert::~NotifyAlert() = default;

}  // namespace morvaine
