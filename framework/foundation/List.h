// An owning doubly linked list of pointers to polymorphic objects. T has a virtual destructor and a
// virtual Clone that answers a heap copy.
//
// The list owns what it holds: the destructor deletes every element, erasing an element deletes it,
// and a copy holds each element's Clone in order. A null element is allowed anywhere and passes every
// operation unchanged (never deleted, never cloned). Positions stay valid while other elements are
// added or removed. Element access gives the pointer by value, so the ownership of a node changes only
// through the operations below.
#pragma once

#include <cstdint>
#include <iterator>
#include <list>
#include <utility>

#include "framework/foundation/OwnedClone.h"

namespace morvaine {

template <typename T>
class OwningList {
    using Items = std::list<T*>;

public:
    using value_type = T*;
    using size_type = uint32_t;
    // Iterators read the pointers; they cannot replace them.
    using iterator = typename Items::const_iterator;
    using const_iterator = iterator;
    using reverse_iterator = typename Items::const_reverse_iterator;
    using const_reverse_iterator = reverse_iterator;

    OwningList() = default;
    // A deep copy: each element's Clone, in order.
    OwningList(const OwningList& other) : OwningList()
    {
        // Delegation makes this object complete, so the destructor frees the copies made so far when
        // a Clone throws.
        for (const T* element : other.items_)
            push_back(CloneOwned(element));
    }
    OwningList(OwningList&& other) noexcept : items_(std::move(other.items_)) { other.items_.clear(); }
    OwningList& operator=(const OwningList& other)
    {
        OwningList copy(other);
        swap(copy);
        return *this;
    }
    OwningList& operator=(OwningList&& other) noexcept
    {
        OwningList taken(std::move(other));
        swap(taken);
        return *this;
    }
    virtual ~OwningList() { DeleteElements(); }

    size_type size() const { return static_cast<size_type>(items_.size()); }
    bool empty() const { return items_.empty(); }

    T* front() const { return items_.front(); }
    T* back() const { return items_.back(); }

    iterator begin() const { return items_.cbegin(); }
    iterator end() const { return items_.cend(); }
    iterator cbegin() const { return items_.cbegin(); }
    iterator cend() const { return items_.cend(); }
    reverse_iterator rbegin() const { return items_.crbegin(); }
    reverse_iterator rend() const { return items_.crend(); }

    // Each takes ownership of element; it is deleted when it cannot be stored.
    void push_back(T* element) { insert(items_.cend(), element); }
    void push_front(T* element) { insert(items_.cbegin(), element); }
    // Stores element before position; answers its position.
    iterator insert(const_iterator position, T* element)
    {
        try {
            return items_.insert(position, element);
        } catch (...) {
            delete element;
            throw;
        }
    }
    // Deletes the element at position and unlinks it; answers the position after it. The end position
    // changes nothing.
    iterator erase(const_iterator position)
    {
        if (position == items_.cend())
            return items_.cend();
        T* doomed = *position;
        const iterator next = items_.erase(position);
        delete doomed;
        return next;
    }
    // Delete the first or the last element.
    void pop_front()
    {
        if (!items_.empty())
            erase(items_.cbegin());
    }
    void pop_back()
    {
        if (!items_.empty())
            erase(std::prev(items_.cend()));
    }

    // Takes the element at position out of the list without deleting it; the caller owns it. At the
    // end position the answer is null and nothing changes.
    T* Detach(const_iterator position)
    {
        if (position == items_.cend())
            return nullptr;
        T* detached = *position;
        items_.erase(position);
        return detached;
    }
    // Deletes every element and empties the list.
    void DeleteAll()
    {
        DeleteElements();
        items_.clear();
    }

    // A stable merge sort by less (a, b) on the element pointers; equal elements keep their order.
    template <typename Less>
    void sort(Less less)
    {
        items_.sort(less);
    }
    // Moves the elements of other, in order, before position; other is left empty.
    void splice(const_iterator position, OwningList& other) { items_.splice(position, other.items_); }

    void swap(OwningList& other) noexcept { items_.swap(other.items_); }

private:
    void DeleteElements()
    {
        for (T* element : items_)
            delete element;
    }

    Items items_;
};

// The owning list. A kind of element that needs more of its list (filters, a sort order of its own)
// specialises List on OwningList.
template <typename T>
class List : public OwningList<T> {
public:
    using OwningList<T>::OwningList;
};

}  // namespace morvaine
