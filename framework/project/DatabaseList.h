// The project's view databases of one kind, owned and kept by database Guid in the host's order of
// Guids. The project builds a list from the host's list of the kind on first use and drops it at every
// reset; a list whose read the host refused is not listed yet, and the next use asks the host again.
#pragma once

#include "framework/foundation/Guid.h"

#include <cstdint>
#include <iterator>
#include <map>

namespace morvaine {

template <typename T>
class DatabaseList : public std::map<Guid, T*> {
public:
    DatabaseList() = default;
    DatabaseList(const DatabaseList&) = delete;
    DatabaseList& operator=(const DatabaseList&) = delete;
    ~DatabaseList() { Clear(); }

    // Deletes every view, then empties the list.
    void Clear()
    {
        for (auto& entry : *this)
            delete entry.second;
        this->clear();
    }
    // The view at the position in Guid order; null for a negative position or one past the end.
    T* GetAt(int32_t index) const
    {
        if (index < 0 || static_cast<size_t>(index) >= this->size())
            return nullptr;
        return std::next(this->begin(), index)->second;
    }
    // The view of the Guid, or null.
    T* Find(const Guid& guid) const
    {
        auto found = this->find(guid);
        return found != this->end() ? found->second : nullptr;
    }
    // Stores the view under the Guid; a different view stored there before is deleted. Answers the view.
    T* Put(const Guid& guid, T* view)
    {
        typename std::map<Guid, T*>::iterator found;
        try {
            found = this->try_emplace(guid, nullptr).first;
        } catch (...) {
            delete view;
            throw;
        }
        T*& slot = found->second;
        if (slot != view)
            delete slot;
        slot = view;
        return view;
    }
    // Whether the host's list of the kind was read into this list. Views looked up by Guid may be kept
    // in it before.
    bool IsListed() const { return listed_; }
    void SetListed(bool listed) { listed_ = listed; }
    // Takes the view of the Guid out of the list without deleting it; the caller owns it. Null when the
    // list has none.
    T* Take(const Guid& guid)
    {
        auto found = this->find(guid);
        if (found == this->end())
            return nullptr;
        T* view = found->second;
        this->erase(found);
        return view;
    }

private:
    bool listed_ = false;
};

}  // namespace morvaine
