// The host's process window as the module drives it: its title, its phases and the value within the
// current one, and the user's Cancel.
#pragma once

#include "host/gs/Types.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace sim {

class Host;

class ProcessWindow {
public:
    struct Phase {
        std::string text;  // UTF-8
        int32_t steps = 0;
    };

    explicit ProcessWindow(Host& host);
    ProcessWindow(const ProcessWindow&) = delete;
    ProcessWindow& operator=(const ProcessWindow&) = delete;

    bool IsOpen() const { return open_; }
    // What the window shows, or showed when it last closed.
    const std::string& GetTitle() const { return title_; }  // UTF-8
    int16_t GetPhaseCount() const { return phaseCount_; }
    const std::vector<Phase>& GetPhases() const { return phases_; }
    int32_t GetValue() const { return value_; }  // within the current phase
    // 'CANC' requests while it was open, and whether the user pressed Cancel.
    int32_t GetCancelQueries() const { return cancelQueries_; }
    bool IsCancelled() const { return cancelled_; }
    int32_t GetTimesOpened() const { return timesOpened_; }

private:
    void SetHandlers(Host& host);
    GSErrCode Open(const char* title, const int16_t& phaseCount);
    GSErrCode StartPhase(const char* text, const int32_t& steps);
    // The window's title and its current phase, as the transcript names where Cancel was pressed.
    std::string Where() const;
    GSErrCode SetValue(const int32_t& value);
    GSErrCode IncreaseValue(const int32_t& amount);
    GSErrCode AskCancelled();
    GSErrCode Close();

    Host& host_;
    bool open_ = false;
    std::string title_;
    int16_t phaseCount_ = 0;
    std::vector<Phase> phases_;
    int32_t value_ = 0;
    int32_t cancelQueries_ = 0;
    std::optional<int32_t> cancelAfter_;  // the user cancels after this many queries
    bool cancelled_ = false;
    int32_t timesOpened_ = 0;
};

}  // namespace sim
