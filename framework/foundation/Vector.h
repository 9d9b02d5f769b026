// An owning dynamic array of pointers to polymorphic objects. T has a virtual destructor and a
// virtual Clone that answers a heap copy.
//
// The vector owns what it holds: the destructor deletes every element, erasing an element deletes it,
// and a copy holds each element's Clone in order. A null element is allowed anywhere and passes every
// operation unchanged (never deleted, never cloned). Element access gives the pointer by value, so the
// ownership of a slot changes only through the operations below.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <utility>
#include <vector>

#include "framework/foundation/OwnedClone.h"

namespace morvaine {

template <typename T>
class Vector {
    using Items = std::vector<T*>;

public:
    using value_type = T*;
    using size_type = uint32_t;
    // Iterators read the pointers; they cannot replace them.
    using iterator = typename Items::const_iterator;
    using const_iterator = iterator;
    using reverse_iterator = typename Items::const_reverse_iterator;
    using const_reverse_iterator = reverse_iterator;

    Vector() = default;
    // A deep copy: each element's Clone, in order.
    Vector(const Vector& other) : Vector()
    {
        // Delegation makes this object complete, so the destructor frees the copies made so far when
        // a Clone throws.
        items_.reserve(other.items_.size());
        for (const T* element : other.items_)
            items_.push_back(CloneOwned(element));
    }
    Vector(Vector&& other) noexcept : items_(std::move(other.items_)) { other.items_.clear(); }
    Vector& operator=(const Vector& other)
    {
        Vector copy(other);
        swap(copy);
        return *this;
    }
    Vector& operator=(Vector&& other) noexcept
    {
        Vector taken(std::move(other));
        swap(taken);
        return *this;
    }
    virtual ~Vector() { DeleteElements(); }

    size_type size() const { return static_cast<size_type>(items_.size()); }
    bool empty() const { return items_.empty(); }
    size_type capacity() const { return static_cast<size_type>(items_.capacity()); }
    void reserve(size_type count) { items_.reserve(count); }

    T* operator[](size_type index) const { return items_[index]; }
    // Throws std::out_of_range (empty message) for an index past the end.
    T* at(size_type index) const
    {
        if (index >= items_.size())
            throw std::out_of_range("");
        return items_[index];
    }
    T* front() const { return items_.front(); }
    T* back() const { return items_.back(); }

    iterator begin() const { return items_.cbegin(); }
    iterator end() const { return items_.cend(); }
    iterator cbegin() const { return items_.cbegin(); }
    iterator cend() const { return items_.cend(); }
    reverse_iterator rbegin() const { return items_.crbegin(); }
    reverse_iterator rend() const { return items_.crend(); }

    // Takes ownership of element; it is deleted when it cannot be stored.
    void push_back(T* element)
    {
        try {
            items_.push_back(element);
        } catch (...) {
            delete element;
            throw;
        }
    }
    // Takes ownership of element, stored before position; answers its position.
    iterator insert(const_iterator position, T* element)
    {
        try {
            return items_.insert(position, element);
        } catch (...) {
            delete element;
            throw;
        }
    }
    // Deletes the element at position and closes the gap; answers the position after it. The end
    // position changes nothing.
    iterator erase(const_iterator position)
    {
        if (position == items_.cend())
            return items_.cend();
        T* doomed = *position;
        const iterator next = items_.erase(position);
        delete doomed;
        return next;
    }
    // Deletes the elements of [first, last) and closes the gap.
    iterator erase(const_iterator first, const_iterator last)
    {
        Items doomed(first, last);
        const iterator next = items_.erase(first, last);
        for (T* element : doomed)
            delete element;
        return next;
    }
    // Deletes the last element.
    void pop_back()
    {
        if (!items_.empty())
            erase(items_.cend() - 1);
    }
    // Shrinking deletes the elements past count; growing adds nulls.
    void resize(size_type count)
    {
        if (count < items_.size())
            erase(items_.cbegin() + count, items_.cend());
        else
            items_.resize(count, nullptr);
    }
    // Stores element at index (throws std::out_of_range past the end) and deletes the one it replaces.
    void Replace(size_type index, T* element)
    {
        if (index >= items_.size()) {
            delete element;
            throw std::out_of_range("");
        }
        T* replaced = std::exchange(items_[index], element);
        if (replaced != element)
            delete replaced;
    }

    // Takes the element at position out without deleting it and closes the gap; the caller owns it.
    // At the end position the answer is null and nothing changes.
    T* Release(const_iterator position)
    {
        if (position == items_.cend())
            return nullptr;
        T* released = *position;
        items_.erase(position);
        return released;
    }
    // Deletes every element and empties the vector; the capacity stays.
    void DeleteAll()
    {
        DeleteElements();
        items_.clear();
    }

    void swap(Vector& other) noexcept { items_.swap(other.items_); }

private:
    void DeleteElements()
    {
        for (T* element : items_)
            delete element;
    }

    Items items_;
};

}  // namespace morvaine
