// A table of values by Guid kept in one array (open addressing with linear probing). A look-up reads one
// entry, or a few side by side, where a table of nodes follows pointers to scattered nodes: in a project
// of a hundred thousand elements that is the difference between one cache miss and several per call.
#pragma once

#include "host/gs/Guid.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <utility>
#include <vector>

namespace sim {

template <typename Value>
class GuidTable {
public:
    // Null when the key is not in the table. A pointer stays valid until the table next changes.
    Value* Find(const GS::Guid& key)
    {
        if (size_ == 0)
            return nullptr;
        for (size_t at = Home(key);; at = Next(at)) {
            Entry& entry = entries_[at];
            if (!entry.used)
                return nullptr;
            if (Same(entry.key, key))
                return &entry.value;
        }
    }
    const Value* Find(const GS::Guid& key) const { return const_cast<GuidTable*>(this)->Find(key); }

    // Adds the key with its value; false, and the table unchanged, when the key is there already.
    bool Insert(const GS::Guid& key, Value value)
    {
        if (Find(key) != nullptr)
            return false;
        // At most half the entries are used, so that a look-up ends after a few.
        if ((size_ + 1) * 2 > entries_.size())
            Grow();
        Place(key, std::move(value));
        ++size_;
        return true;
    }

    // Removes the key; false when it is not there.
    bool Erase(const GS::Guid& key)
    {
        if (size_ == 0)
            return false;
        size_t at = Home(key);
        for (;; at = Next(at)) {
            if (!entries_[at].used)
                return false;
            if (Same(entries_[at].key, key))
                break;
        }
        // The entries after it in its run move back into the gap when their home allows, so that every
        // key stays reachable from its home without a marker for removed entries.
        size_t gap = at;
        for (size_t next = Next(gap); entries_[next].used; next = Next(next)) {
            const size_t home = Home(entries_[next].key);
            // The entry may fill the gap when its home does not lie after the gap in the run up to it.
            const bool movable = gap <= next ? (home <= gap || home > next) : (home <= gap && home > next);
            if (movable) {
                entries_[gap] = std::move(entries_[next]);
                gap = next;
            }
        }
        entries_[gap] = Entry();
        --size_;
        return true;
    }

    void Clear()
    {
        entries_.clear();
        size_ = 0;
    }
    size_t Size() const { return size_; }

private:
    struct Entry {
        GS::Guid key;
        Value value{};
        bool used = false;
    };

    static bool Same(const GS::Guid& a, const GS::Guid& b) { return std::memcmp(&a, &b, sizeof a) == 0; }

    // Where a key's run starts. The last eight bytes, read as one number in text order, place it, and
    // the first eight, mixed, move the whole of it: the host's counter makes Guids that differ in their
    // last bytes alone, which so come to lie side by side in the order they were made, and a walk in
    // that order reads the table from start to end; random Guids spread over the table either way, and
    // Guids that differ in their first bytes alone land far apart.
    size_t Home(const GS::Guid& key) const
    {
        uint64_t first = 0;
        std::memcpy(&first, &key, sizeof first);
        first ^= first >> 33;
        first *= 0xFF51AFD7ED558CCDull;
        first ^= first >> 33;
        first *= 0xC4CEB9FE1A85EC53ull;
        first ^= first >> 33;
        uint64_t last = 0;
        for (uint8_t byte : key.data4)
            last = last << 8 | byte;
        return static_cast<size_t>(first + last) & (entries_.size() - 1);
    }
    size_t Next(size_t at) const { return (at + 1) & (entries_.size() - 1); }

    void Place(const GS::Guid& key, Value value)
    {
        size_t at = Home(key);
        while (entries_[at].used)
            at = Next(at);
        entries_[at] = Entry{key, std::move(value), true};
    }

    void Grow()
    {
        std::vector<Entry> old(entries_.empty() ? 16 : entries_.size() * 2);
        old.swap(entries_);
        for (Entry& entry : old)
            if (entry.used)
                Place(entry.key, std::move(entry.value));
    }

    std::vector<Entry> entries_;  // a power of two in number, or none
    size_t size_ = 0;
};

}  // namespace sim
