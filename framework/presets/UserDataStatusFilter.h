// The filter that shows a user database's records by their state: all of them, the current (not deleted)
// ones or the deleted ones, as the dialog's status pop-up says, or as a fixed status when there is no
// pop-up.
#pragma once

#include "framework/runtime/UserDataStatusMenu.h"

#include <cstdint>

namespace morvaine {

template <typename Database>
class UserDataStatusFilter : public Database::Filter {
public:
    using Entry = typename Database::Entry;

    static constexpr uint32_t kAll = 0;
    static constexpr uint32_t kCurrent = 1;
    static constexpr uint32_t kDeleted = 2;

    // The pop-up is not owned and may be null; it must outlive the filter's use.
    explicit UserDataStatusFilter(const UserDataStatusMenu* menu, uint32_t status = kAll)
        : menu_(menu), status_(status)
    {
    }

    bool Accept(const Entry& entry) const override
    {
        if (entry.record == nullptr)
            return false;
        const uint32_t status = menu_ != nullptr ? static_cast<uint32_t>(menu_->GetStatus()) : status_;
        const bool deleted = entry.record->IsDeleted();
        if (status == kCurrent)
            return !deleted;
        if (status == kDeleted)
            return deleted;
        return true;
    }

private:
    const UserDataStatusMenu* menu_;
    uint32_t status_;
};

}  // namespace morvaine
