// The filters of a view of a user database: which records a list of the database shows. Every filter
// must accept a record for it to be shown; a view may be told to show the record a fill is asked to
// select even when a filter refuses it.
#pragma once

#include <memory>

namespace morvaine {

template <typename Database>
class UserDataFilteredControl {
public:
    using Entry = typename Database::Entry;
    using FilterPointer = typename Database::FilterPointer;
    using FilterList = typename Database::FilterList;

    UserDataFilteredControl() = default;
    UserDataFilteredControl(const UserDataFilteredControl&) = default;
    UserDataFilteredControl& operator=(const UserDataFilteredControl&) = default;
    virtual ~UserDataFilteredControl() = default;

    // Appends the filter; it is asked after those added before it.
    virtual void AddFilter(const FilterPointer& filter) { filters_.push_back(filter); }
    virtual void SetShowTarget(bool show) { showTarget_ = show; }
    // True when every filter accepts the entry; no filters accept everything.
    virtual bool Accept(const Entry& entry) const
    {
        for (const FilterPointer& filter : filters_) {
            if (filter != nullptr && !filter->Accept(entry))
                return false;
        }
        return true;
    }
    virtual bool GetShowTarget() const { return showTarget_; }
    virtual void ClearFilters() { filters_.clear(); }

protected:
    FilterList filters_;
    bool showTarget_ = false;
};

}  // namespace morvaine
