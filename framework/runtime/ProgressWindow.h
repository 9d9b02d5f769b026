// A progress monitor shown in the host's process window. The host shows one such window at a time:
// the first ProgressWindow made opens it and closes it when destroyed; one made while the window is
// open is silent from its making to its end, so nested operations can report progress freely.
#pragma once

#include "framework/runtime/ProgressMonitor.h"
#include "framework/foundation/String.h"

#include <cstdint>
#include <memory>

namespace morvaine {

class ProgressWindow : public ProgressMonitor {
public:
    // A window with the title and the number of phases; it opens the host's window ('IPWD') when none
    // is open and the host agrees, and is silent otherwise. The host's window closes when the last
    // reference to the owner goes.
    static std::shared_ptr<ProgressWindow> Create(const String& title, int16_t phaseCount);

    ProgressWindow(const ProgressWindow&) = delete;
    ProgressWindow& operator=(const ProgressWindow&) = delete;
    // The owner closes the host's window ('CPWD').
    ~ProgressWindow() override;

    // Increase (1).
    void Step() override;
    // The value within the phase ('SPRV').
    virtual void SetValue(int32_t value);
    // Adds to the value ('IPRV').
    virtual void Increase(int32_t amount);
    virtual bool OwnsWindow() const;
    // The user pressed Cancel ('CANC' answers kErrCancel); always false for a silent window.
    virtual bool IsCancelled();
    // Starts the next phase with its text and its number of steps ('SPRP').
    virtual void NextPhase(const String& text, int32_t stepCount);
    // NextPhase (empty text, 1) `count` times; nothing for a count below 1.
    virtual void SkipPhases(int16_t count);

    // Whether the host's window is open, for the framework's own checks.
    static bool IsWindowOpen();

private:
    ProgressWindow() = default;

    bool ownsWindow_ = false;
};

}  // namespace morvaine
