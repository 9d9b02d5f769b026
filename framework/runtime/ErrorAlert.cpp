/*
 * Builds a kStop alert, passing the title through OrFrameworkText first.
 */
#include "framework/runtime/ErrorAlert.h"

namespace morvaine {

ErrorAlert::ErrorAlert(const String& title) : Alert(kStop, OrFrameworkText(title, 3)) {}

ErrorAlert::~ErrorAlert() = default;

}  // namespace morvaine
