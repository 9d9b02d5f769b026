// An owning dynamic array of pointers to polymorphic objects (see OwningSequence.h for what owning
// means).
#pragma once

#include "framework/foundation/OwningSequence.h"

#include <stdexcept>
#include <utility>
#include <vector>

namespace morvaine {

template <typename T>
class Vector : public OwningSequence<T, std::vector<T*>> {
    using Base = OwningSequence<T, std::vector<T*>>;

public:
    using typename Base::const_iterator;
    using typename Base::iterator;
    using typename Base::size_type;
    using Base::erase;

    size_type capacity() const { return static_cast<size_type>(this->items_.capacity()); }
    void reserve(size_type count) { this->items_.reserve(count); }

    T* operator[](size_type index) const { return this->items_[index]; }
    // Throws std::out_of_range (empty message) for an index past the end.
    T* at(size_type index) const
    {
        if (index >= this->items_.size())
            throw std::out_of_range("");
        return this->items_[index];
    }

    // Deletes the elements of [first, last) and closes the gap.
    iterator erase(const_iterator first, const_iterator last)
    {
        std::vector<T*> doomed(first, last);
        const iterator next = this->items_.erase(first, last);
        this->NoteChange();
        for (T* element : doomed)
            delete element;
        return next;
    }
    // Shrinking deletes the elements past count; growing adds nulls.
    void resize(size_type count)
    {
        if (count < this->items_.size())
            erase(this->items_.cbegin() + count, this->items_.cend());
        else
            this->items_.resize(count, nullptr);
        this->NoteChange();
    }
    // Stores element at index (throws std::out_of_range past the end) and deletes the one it replaces.
    void Replace(size_type index, T* element)
    {
        if (index >= this->items_.size()) {
            delete element;
            throw std::out_of_range("");
        }
        T* replaced = std::exchange(this->items_[index], element);
        this->NoteChange();
        if (replaced != element)
            delete replaced;
    }

    // Takes the element at position out without deleting it and closes the gap; the caller owns it.
    // At the end position the answer is null and nothing changes.
    T* Release(const_iterator position) { return this->Take(position); }

    void swap(Vector& other) noexcept { Base::swap(other); }
};

}  // namespace morvaine
