// GSRoot's table of values by key. Header-only, so that the module and the host share its code; a table
// the host hands out is the receiver's to delete.
#pragma once

#include <cstdint>
#include <map>
#include <utility>

namespace GS {

template <typename Key, typename Value>
class HashTable {
public:
    // Adds the pair; false (and nothing changes) when the key is there already.
    bool Add(const Key& key, const Value& value) { return table_.emplace(key, value).second; }
    // Adds or replaces.
    void Put(const Key& key, const Value& value) { table_[key] = value; }
    bool ContainsKey(const Key& key) const { return table_.find(key) != table_.end(); }
    // The value of the key, or null.
    const Value* GetPtr(const Key& key) const
    {
        auto found = table_.find(key);
        return found == table_.end() ? nullptr : &found->second;
    }
    bool Delete(const Key& key) { return table_.erase(key) > 0; }
    void Clear() { table_.clear(); }
    uint32_t GetSize() const { return static_cast<uint32_t>(table_.size()); }
    bool IsEmpty() const { return table_.empty(); }

    // The pairs in key order.
    auto begin() const { return table_.begin(); }
    auto end() const { return table_.end(); }

private:
    std::map<Key, Value> table_;
};

}  // namespace GS
