// Installs something through one of the framework's Install functions for the length of a scope, and
// installs back what that function answered was there before.
#pragma once

#include <cstddef>

namespace testsupport {

template <auto Install>
class ScopedInstall {
public:
    using Installed = decltype(Install(nullptr));

    explicit ScopedInstall(Installed installed) : before_(Install(installed)) {}
    ScopedInstall(const ScopedInstall&) = delete;
    ScopedInstall& operator=(const ScopedInstall&) = delete;
    ~ScopedInstall() { Install(before_); }

private:
    Installed before_;
};

}  // namespace testsupport
