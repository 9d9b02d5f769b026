// The virtual base of the buffered streams: the options they share and the status word through which
// they report trouble instead of throwing.
#pragma once

#include "host/gs/Types.h"

#include <cstdint>

namespace morvaine {

class MorIO {
public:
    // Status bits. No other bit is ever set.
    static constexpr uint16_t kEndOfData = 2;
    static constexpr uint16_t kFailure = 4;

    // Option bit 0: booleans are written and read as the words "true" and "false" instead of "1" and
    // "0".
    static constexpr uint32_t kBooleanWords = 1;

    virtual ~MorIO() = default;
    // The error of the target or source behind the stream (the host's code, 0 for none).
    virtual GSErrCode GetError() const = 0;

    uint16_t GetStatus() const { return status_; }
    // The failure bit is set; the end of data alone is no failure.
    bool HasFailed() const { return (status_ & kFailure) != 0; }
    void ClearStatus() { status_ = 0; }

    uint32_t GetOptions() const { return options_; }
    void SetOptions(uint32_t options) { options_ = options; }

protected:
    MorIO() = default;
    MorIO(const MorIO&) = default;
    MorIO& operator=(const MorIO&) = default;

    void AddStatus(uint16_t bits) { status_ = static_cast<uint16_t>(status_ | bits); }

    uint32_t options_ = 0;
    uint16_t status_ = 0;
};

}  // namespace morvaine
