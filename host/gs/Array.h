// GSRoot's growing array of values indexed from 0: the form in which the add-on interface hands back a
// list of identifiers (the elements of a database). It lives in the caller's memory: the host appends to
// an array the caller made, and the caller's array frees its values.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <utility>
#include <vector>

namespace GS {

template <typename T>
class Array {
public:
    Array() = default;

    uint32_t GetSize() const { return static_cast<uint32_t>(items_.size()); }
    bool IsEmpty() const { return items_.empty(); }

    // Index 0 to GetSize - 1; any other throws std::out_of_range.
    T& operator[](uint32_t index) { return items_.at(index); }
    const T& operator[](uint32_t index) const { return items_.at(index); }

    // Appends a copy of the value as the new last index.
    void Push(const T& item) { items_.push_back(item); }
    void Push(T&& item) { items_.push_back(std::move(item)); }
    // Makes room for that many values without changing the size.
    void SetCapacity(uint32_t capacity) { items_.reserve(capacity); }
    void Clear() { items_.clear(); }

    auto begin() const { return items_.begin(); }
    auto end() const { return items_.end(); }

private:
    std::vector<T> items_;
};

}  // namespace GS
