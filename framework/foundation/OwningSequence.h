// What the owning containers share: a sequence of pointers to polymorphic objects that it owns. T has
// a virtual destructor and a virtual Clone that answers a heap copy.
//
// The destructor deletes every element, erasing an element deletes it, and a copy holds each element's
// Clone in order. A null element is allowed anywhere and passes every operation unchanged (never
// deleted, never cloned). Element access gives the pointer by value, so the ownership of a slot changes
// only through the operations here and in Vector and List.
//
// Every operation that adds, removes, replaces or reorders elements counts one change, so that what is
// kept about the positions (a list's cursor, an index by position) can tell it is out of date; a class
// that changes items_ itself calls NoteChange.
#pragma once

#include <cstdint>
#include <iterator>
#include <type_traits>
#include <utility>

namespace morvaine {

// A heap copy of element through its Clone, as a T. A null element stays null. When Clone answers a
// more general type and the copy is not a T, the copy is deleted and the answer is null.
template <typename T>
T* CloneOwned(const T* element)
{
    if (element == nullptr)
        return nullptr;
    auto* copy = element->Clone();
    if constexpr (std::is_convertible_v<decltype(copy), T*>) {
        return copy;
    } else {
        T* typed = dynamic_cast<T*>(copy);
        if (typed == nullptr)
            delete copy;
        return typed;
    }
}

template <typename T, typename Items>
class OwningSequence {
public:
    using value_type = T*;
    using size_type = uint32_t;
    // Iterators read the pointers; they cannot replace them.
    using iterator = typename Items::const_iterator;
    using const_iterator = iterator;
    using reverse_iterator = typename Items::const_reverse_iterator;
    using const_reverse_iterator = reverse_iterator;

    OwningSequence() = default;
    // A deep copy: each element's Clone, in order.
    OwningSequence(const OwningSequence& other) : OwningSequence()
    {
        // Delegation makes this object complete, so the destructor frees the copies made so far when
        // a Clone throws.
        for (const T* element : other.items_)
            push_back(CloneOwned(element));
    }
    OwningSequence(OwningSequence&& other) noexcept : items_(std::move(other.items_))
    {
        other.items_.clear();
        other.NoteChange();
    }
    OwningSequence& operator=(const OwningSequence& other)
    {
        OwningSequence copy(other);
        swap(copy);
        return *this;
    }
    OwningSequence& operator=(OwningSequence&& other) noexcept
    {
        OwningSequence taken(std::move(other));
        swap(taken);
        return *this;
    }
    virtual ~OwningSequence() { DeleteElements(); }

    size_type size() const { return static_cast<size_type>(items_.size()); }
    // The changes counted so far (see above); a copy starts from none.
    uint64_t GetChangeCount() const { return changes_; }
    bool empty() const { return items_.empty(); }

    T* front() const { return items_.front(); }
    T* back() const { return items_.back(); }

    iterator begin() const { return items_.cbegin(); }
    iterator end() const { return items_.cend(); }
    iterator cbegin() const { return items_.cbegin(); }
    iterator cend() const { return items_.cend(); }
    reverse_iterator rbegin() const { return items_.crbegin(); }
    reverse_iterator rend() const { return items_.crend(); }

    // Takes ownership of element; it is deleted when it cannot be stored.
    void push_back(T* element) { insert(items_.cend(), element); }
    // Takes ownership of element, stored before position; answers its position.
    iterator insert(const_iterator position, T* element)
    {
        try {
            const iterator inserted = items_.insert(position, element);
            NoteChange();
            return inserted;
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
        NoteChange();
        delete doomed;
        return next;
    }
    // Deletes the last element.
    void pop_back()
    {
        if (!items_.empty())
            erase(std::prev(items_.cend()));
    }
    // Deletes every element and empties the sequence.
    void DeleteAll()
    {
        DeleteElements();
        items_.clear();
        NoteChange();
    }

    void swap(OwningSequence& other) noexcept
    {
        items_.swap(other.items_);
        NoteChange();
        other.NoteChange();
    }

protected:
    // Takes the element at position out without deleting it; the caller owns it. At the end position
    // the answer is null and nothing changes.
    T* Take(const_iterator position)
    {
        if (position == items_.cend())
            return nullptr;
        T* taken = *position;
        items_.erase(position);
        NoteChange();
        return taken;
    }

    void NoteChange() { ++changes_; }

    Items items_;

private:
    uint64_t changes_ = 0;

    void DeleteElements()
    {
        for (T* element : items_)
            delete element;
    }
};

}  // namespace morvaine
