// What one read from the host gave. A read the host refused is never taken as the content it would have
// given: whatever it was to fill stays unread, so that the next use asks the host again, and a store or
// save that needs that content fails instead of writing less than the host holds.
#pragma once

#include <cstdint>

namespace morvaine {

enum class HostRead : uint8_t {
    // The host answered: the content is what it gave.
    kRead,
    // There is nothing to read: the element is not in the host yet, or the host answers for it without
    // the content asked for. Taking the content as empty is right.
    kNone,
    // The host refused the read (or the database it lives in could not be made current): nothing is
    // known of the content.
    kRefused,
};

}  // namespace morvaine
