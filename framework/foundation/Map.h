// An owning ordered map from keys to pointers to polymorphic objects: the map owns its values as
// Vector and List own their elements (see OwningSequence.h). Destroying or clearing the map deletes its
// values, erasing an entry or storing another value under its key deletes the value it held, and a
// copy holds each value's Clone under the same key. A null value is allowed and passes every operation
// unchanged (never deleted, never cloned). Entry access gives the pointer by value, so the ownership of
// a value changes only through the operations here.
#pragma once

#include "framework/foundation/OwningSequence.h"

#include <cstdint>
#include <functional>
#include <iterator>
#include <map>
#include <utility>

namespace morvaine {

template <typename K, typename V, typename Compare = std::less<K>>
class Map {
    using Items = std::map<K, V*, Compare>;

public:
    using key_type = K;
    using mapped_type = V*;
    using value_type = typename Items::value_type;
    using size_type = uint32_t;
    // Iterators read the entries; they cannot replace a value.
    using iterator = typename Items::const_iterator;
    using const_iterator = iterator;
    using reverse_iterator = typename Items::const_reverse_iterator;
    using const_reverse_iterator = reverse_iterator;

    Map() = default;
    // A deep copy: each value's Clone under its key.
    Map(const Map& other) : Map()
    {
        // Delegation makes this object complete, so the destructor frees the copies made so far when a
        // Clone throws.
        for (const auto& [key, value] : other.items_)
            Set(items_.cend(), key, CloneOwned(value));
    }
    Map(Map&& other) noexcept : items_(std::move(other.items_)) { other.items_.clear(); }
    Map& operator=(const Map& other)
    {
        Map copy(other);
        swap(copy);
        return *this;
    }
    Map& operator=(Map&& other) noexcept
    {
        Map taken(std::move(other));
        swap(taken);
        return *this;
    }
    virtual ~Map() { DeleteValues(); }

    size_type size() const { return static_cast<size_type>(items_.size()); }
    bool empty() const { return items_.empty(); }

    iterator begin() const { return items_.cbegin(); }
    iterator end() const { return items_.cend(); }
    iterator cbegin() const { return items_.cbegin(); }
    iterator cend() const { return items_.cend(); }
    reverse_iterator rbegin() const { return items_.crbegin(); }
    reverse_iterator rend() const { return items_.crend(); }

    iterator find(const K& key) const { return items_.find(key); }
    bool contains(const K& key) const { return items_.find(key) != items_.cend(); }
    // The first entry whose key is not before key, and the first whose key is after it.
    iterator lower_bound(const K& key) const { return items_.lower_bound(key); }
    iterator upper_bound(const K& key) const { return items_.upper_bound(key); }
    // The value stored under key; null when there is none.
    V* Find(const K& key) const
    {
        const iterator found = items_.find(key);
        return found != items_.cend() ? found->second : nullptr;
    }

    // Takes ownership of value and stores it under key, deleting the value it replaces (unless it is
    // that very value); answers the entry. The value is deleted when it cannot be stored.
    iterator Set(const K& key, V* value) { return Set(items_.cend(), key, value); }
    // As Set, with a hint: the entry goes just before the position when the order allows.
    iterator Set(const_iterator hint, const K& key, V* value)
    {
        typename Items::iterator entry;
        try {
            entry = items_.emplace_hint(hint, key, nullptr);
        } catch (...) {
            delete value;
            throw;
        }
        V* replaced = std::exchange(entry->second, value);
        if (replaced != value)
            delete replaced;
        return entry;
    }

    // Deletes the value of the entry at position and removes the entry; answers the position after it.
    // The end position changes nothing.
    iterator erase(const_iterator position)
    {
        if (position == items_.cend())
            return items_.cend();
        V* doomed = position->second;
        const iterator next = items_.erase(position);
        delete doomed;
        return next;
    }
    // Deletes the values of [first, last) and removes their entries.
    iterator erase(const_iterator first, const_iterator last)
    {
        while (first != last)
            first = erase(first);
        return items_.erase(last, last);
    }
    // Deletes the value stored under key and removes the entry; answers how many entries went (0 or 1).
    size_type erase(const K& key)
    {
        const iterator found = items_.find(key);
        if (found == items_.cend())
            return 0;
        erase(found);
        return 1;
    }
    // Takes the value at position out without deleting it and removes the entry; the caller owns the
    // value. At the end position the answer is null and nothing changes.
    V* Detach(const_iterator position)
    {
        if (position == items_.cend())
            return nullptr;
        V* taken = position->second;
        items_.erase(position);
        return taken;
    }
    // Deletes every value and empties the map.
    void DeleteAll()
    {
        DeleteValues();
        items_.clear();
    }

    void swap(Map& other) noexcept { items_.swap(other.items_); }

private:
    void DeleteValues()
    {
        for (const auto& entry : items_)
            delete entry.second;
    }

    Items items_;
};

}  // namespace morvaine
