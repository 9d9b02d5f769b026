// GSRoot's array of plain records indexed from 1: the form in which the host's libraries hand back a
// variable number of results. Index 0 names nothing; the valid indexes run from 1 to GetSize.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <utility>
#include <vector>

namespace GS {

template <typename T>
class VAArray {
public:
    VAArray() = default;

    int32_t GetSize() const { return static_cast<int32_t>(items_.size()); }
    bool IsEmpty() const { return items_.empty(); }

    // Index 1 to GetSize; any other throws std::out_of_range.
    T& operator[](int32_t index) { return items_.at(Slot(index)); }
    const T& operator[](int32_t index) const { return items_.at(Slot(index)); }

    // Appends a copy of the record as the new last index.
    void Push(const T& item) { items_.push_back(item); }
    void Push(T&& item) { items_.push_back(std::move(item)); }
    // Forgets every record. The records are plain: whatever they own must be released first.
    void Clear() { items_.clear(); }

private:
    static size_t Slot(int32_t index)
    {
        if (index < 1)
            throw std::out_of_range("");
        return static_cast<size_t>(index - 1);
    }

    std::vector<T> items_;
};

}  // namespace GS
