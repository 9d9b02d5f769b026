// An owning doubly linked list of pointers to polymorphic objects (see OwningSequence.h for what
// owning means). Positions stay valid while other elements are added or removed.
#pragma once

#include "framework/foundation/IndexCursor.h"
#include "framework/foundation/OwningSequence.h"

#include <cstdint>
#include <list>

namespace morvaine {

// The list's own operations over the owning sequence. List is this under its own name; a kind of
// element whose list needs more of its own (filters, an order) specialises List on OwningList.
template <typename T>
class OwningList : public OwningSequence<T, std::list<T*>> {
    using Base = OwningSequence<T, std::list<T*>>;

public:
    using typename Base::const_iterator;

    // Takes ownership of element; it is deleted when it cannot be stored.
    void push_front(T* element) { this->insert(this->items_.cbegin(), element); }
    // Deletes the first element.
    void pop_front()
    {
        if (!this->items_.empty())
            this->erase(this->items_.cbegin());
    }

    // Takes the element at position out of the list without deleting it; the caller owns it. At the
    // end position the answer is null and nothing changes.
    T* Detach(const_iterator position) { return this->Take(position); }

    // A stable merge sort by less (a, b) on the element pointers; equal elements keep their order.
    template <typename Less>
    void sort(Less less)
    {
        this->items_.sort(less);
        this->NoteChange();
    }
    // Moves the elements of other, in order, before position; other is left empty.
    void splice(const_iterator position, OwningList& other)
    {
        this->items_.splice(position, other.items_);
        this->NoteChange();
        other.NoteChange();
    }

    void swap(OwningList& other) noexcept { Base::swap(other); }

    // The position of the element at index (the end position past the last), reached from the one
    // asked for last when the indexes come in order (see IndexCursor): a walk by index in order takes
    // time linear in the list.
    const_iterator GetPosition(uint32_t index) const
    {
        if (index >= this->size())
            return this->cend();
        return cursor_.Reach(this->cbegin(), index, this->GetChangeCount());
    }

private:
    mutable IndexCursor<const_iterator> cursor_;
};

template <typename T>
class List : public OwningList<T> {};

}  // namespace morvaine
