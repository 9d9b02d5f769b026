/*
 * Gives each report an empty body, so a subclass overrides just those it shows.
 */
#include "framework/runtime/ProgressMonitor.h"

namespace morvaine {

ProgressMonitor::~ProgressMonitor() = default;

void ProgressMonitor::Begin() {}

void ProgressMonitor::End() {}

void ProgressMonitor::Step() {}

}  // namespace morvaine
