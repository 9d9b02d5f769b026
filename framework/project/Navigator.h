// The project's navigator as the framework sees it: a shared object and a value, both empty. Nothing in
// the system fills it; the project makes one on first use and drops it at every reset.
#pragma once

#include <cstdint>
#include <memory>

namespace morvaine {

class Navigator {
public:
    Navigator() = default;
    Navigator(const Navigator&) = delete;
    Navigator& operator=(const Navigator&) = delete;
    virtual ~Navigator();

    // The value; 0.
    virtual int32_t GetValue() const { return value_; }

private:
    std::shared_ptr<void> shared_;
    int32_t value_ = 0;
};

}  // namespace morvaine
