// Runs a function when the scope ends, on every path out of it: a return, a break or an exception. A
// temporary state (a depth counter, a current object, an unlocked layer) is set, and its way back is
// written once beside it instead of at every exit and again in a catch.
#pragma once

#include <type_traits>
#include <utility>

namespace morvaine {

template <typename Function>
class [[nodiscard]] ScopeExit {
public:
    template <typename Given>
    explicit ScopeExit(Given&& function) : function_(std::forward<Given>(function))
    {
    }
    ScopeExit(ScopeExit&& other) noexcept(std::is_nothrow_move_constructible_v<Function>)
        : function_(std::move(other.function_)), engaged_(other.engaged_)
    {
        other.Release();
    }
    ScopeExit(const ScopeExit&) = delete;
    ScopeExit& operator=(const ScopeExit&) = delete;
    ScopeExit& operator=(ScopeExit&&) = delete;

    // The function must not throw: it may run while an exception is already on its way.
    ~ScopeExit()
    {
        if (engaged_)
            function_();
    }

    // The scope ends without running the function (the state it would restore is kept).
    void Release() { engaged_ = false; }

private:
    Function function_;
    bool engaged_ = true;
};

template <typename Given>
ScopeExit(Given&&) -> ScopeExit<std::decay_t<Given>>;

template <typename Given>
ScopeExit<std::decay_t<Given>> MakeScopeExit(Given&& function)
{
    return ScopeExit<std::decay_t<Given>>(std::forward<Given>(function));
}

}  // namespace morvaine
