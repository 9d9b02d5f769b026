// The one guard at every host entry and host callback: no exception may reach the host. An exception
// that leaves the guarded work shows the add-on's internal-error alert and the host gets the fallback
// answer. Each guarded entry and callback has a row in its layer's table of callbacks made to throw
// (tests/support/TestProductHooks.h tells where the tables are).
#pragma once

#include <utility>

namespace morvaine {

// Shows the internal-error alert (the product's ShowInternalErrorAlert); an exception while showing it
// is swallowed.
void ReportUnexpectedException() noexcept;

// The work's answer, or the fallback after an exception.
template <typename Result, typename Work>
Result RunGuarded(Result fallback, Work&& work) noexcept
{
    try {
        return std::forward<Work>(work)();
    } catch (...) {
        ReportUnexpectedException();
        return fallback;
    }
}

}  // namespace morvaine
