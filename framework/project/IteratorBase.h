// The iterators over the project's databases: the elements of a drawing, the attributes of the
// attribute database, the parts of the library. One family of class templates serves them all, over
// five parameters: the container, the item it makes (owned by the iterator while it is current), the
// item's link, the filter that chooses the items, and a list of links.
//
// An iterator walks in one of two ways. Made from a shared list of links, it makes the item of each
// link in turn and skips the links whose item cannot be made; the list is shared between copies of the
// iterator and dropped when the walk ends. Made from one item, it asks the item's container for the
// next one after it (the attribute database always walks this way).
//
// What an iterator needs of its container is given by IterationTraits<Container>, which each container
// specialises:
//   static Container* GetContainer(const Link& link);      the container the link names, or null
//   static Item* MakeItem(Container& container, const Link& link, Filter& filter);
//                                                          a new item of the link that the filter
//                                                          takes, or null
//   static Item* GetNext(Container& container, const Link& link, bool forward, Filter& filter);
//                                                          a new item after (or before) the link, or
//                                                          null at the end
//   static bool Store(Container& container, Item& item);   writes the item back
//   static Link GetLink(const Item& item);
// Item and Filter have a Clone that answers a new copy owned by the caller; LinkList has size() and
// operator[] answering a Link pointer.
//
// Stepping an iterator that is at its end, or dereferencing it, throws std::out_of_range (empty
// message). A link that names no container, or an iterator without a filter, throws BadAllocation when
// an item is to be made.
#pragma once

#include "framework/runtime/ProgressMonitor.h"
#include "framework/foundation/HostMemory.h"

#include <cstddef>
#include <memory>
#include <stdexcept>
#include <utility>

namespace morvaine {

template <typename Container>
struct IterationTraits;

template <typename Container, typename Item, typename Link, typename Filter, typename LinkList>
class IteratorBase {
public:
    using Traits = IterationTraits<Container>;

    IteratorBase(const IteratorBase& other)
        : current_(other.current_ != nullptr ? other.current_->Clone() : nullptr),
          filter_(other.filter_ != nullptr ? other.filter_->Clone() : nullptr),
          observer_(other.observer_),
          links_(other.links_),
          position_(other.position_),
          writeBack_(other.writeBack_)
    {
    }
    IteratorBase& operator=(const IteratorBase& other)
    {
        if (this != &other) {
            IteratorBase copy(other);
            Swap(copy);
        }
        return *this;
    }
    // Takes over the other's walk; the other is left at its end.
    IteratorBase(IteratorBase&& other) noexcept { Swap(other); }
    IteratorBase& operator=(IteratorBase&& other) noexcept
    {
        if (this != &other) {
            IteratorBase taken(std::move(other));
            Swap(taken);
        }
        return *this;
    }
    // Deletes the current item without writing it back.
    virtual ~IteratorBase() = default;

    // The current item; the iterator keeps it.
    Item& operator*() const
    {
        if (current_ == nullptr)
            throw std::out_of_range("");
        return *current_;
    }
    Item* operator->() const { return &**this; }
    // The current item, null at the end.
    Item* Get() const { return current_.get(); }
    const Filter* GetFilter() const { return filter_.get(); }
    bool IsEnd() const { return current_ == nullptr; }

    // Both at their end, or both on items with equal links.
    bool operator==(const IteratorBase& other) const
    {
        if (current_ == nullptr || other.current_ == nullptr)
            return current_ == nullptr && other.current_ == nullptr;
        return Traits::GetLink(*current_) == Traits::GetLink(*other.current_);
    }

    // The monitor is stepped for every link a walk over links tries, and for every item a container
    // gives next (null: none); it is not owned.
    void SetObserver(ProgressMonitor* observer) { observer_ = observer; }
    ProgressMonitor* GetObserver() const { return observer_; }

protected:
    // At the end: no item, filter or list.
    IteratorBase() = default;
    // The walk over the links in the direction, on the first item (from the last link backward) that
    // can be made, stepping the observer (none: null) from the first link on; at the end at once when
    // none can.
    IteratorBase(std::shared_ptr<LinkList> links, const Filter& filter, bool forward, ProgressMonitor* observer)
        : filter_(filter.Clone()), observer_(observer), links_(std::move(links))
    {
        if (links_ != nullptr && !forward && links_->size() > 0)
            position_ = links_->size() - 1;
        MakeAtPosition(forward, true);
    }
    // On the item (taken; null for the end), stepping through its container.
    IteratorBase(Item* current, const Filter& filter) : current_(current), filter_(filter.Clone()) {}

    // Gives up the current item: deletes it, or with remove false only forgets it (the caller has
    // taken it).
    virtual void ReleaseCurrent(bool remove)
    {
        if (remove)
            current_.reset();
        else
            static_cast<void>(current_.release());
    }

    // One step in the direction; `remove` goes to ReleaseCurrent.
    void Step(bool forward, bool remove)
    {
        if (links_ == nullptr && current_ == nullptr)
            throw std::out_of_range("");
        if (links_ != nullptr) {
            ReleaseCurrent(remove);
            current_.reset();
            if (forward ? position_ + 1 >= links_->size() : position_ == 0) {
                links_.reset();
                return;
            }
            position_ = forward ? position_ + 1 : position_ - 1;
            MakeAtPosition(forward, false);
            return;
        }
        const Link link = Traits::GetLink(*current_);
        ReleaseCurrent(remove);
        current_.reset();
        Container* container = Traits::GetContainer(link);
        if (container == nullptr || filter_ == nullptr)
            throw BadAllocation();
        current_.reset(Traits::GetNext(*container, link, forward, *filter_));
        if (current_ != nullptr && observer_ != nullptr)
            observer_->Step();
    }

private:
    void Swap(IteratorBase& other) noexcept
    {
        std::swap(current_, other.current_);
        std::swap(filter_, other.filter_);
        std::swap(observer_, other.observer_);
        std::swap(links_, other.links_);
        std::swap(position_, other.position_);
        std::swap(writeBack_, other.writeBack_);
    }

    // Makes the item of the link at the position, moving on in the direction past links whose item
    // cannot be made; the list is dropped when none can. A position outside the list (or no list) is
    // the end when `endAllowed`, else an error.
    void MakeAtPosition(bool forward, bool endAllowed)
    {
        if (links_ == nullptr || position_ >= links_->size()) {
            if (!endAllowed)
                throw std::out_of_range("");
            links_.reset();
            return;
        }
        for (;;) {
            const Link* link = (*links_)[position_];
            Container* container = link != nullptr ? Traits::GetContainer(*link) : nullptr;
            if (container == nullptr || filter_ == nullptr)
                throw BadAllocation();
            current_.reset(Traits::MakeItem(*container, *link, *filter_));
            if (observer_ != nullptr)
                observer_->Step();
            if (current_ != nullptr)
                return;
            if (forward ? position_ + 1 >= links_->size() : position_ == 0) {
                links_.reset();
                return;
            }
            position_ = forward ? position_ + 1 : position_ - 1;
        }
    }

    std::unique_ptr<Item> current_;
    std::unique_ptr<Filter> filter_;
    ProgressMonitor* observer_ = nullptr;
    std::shared_ptr<LinkList> links_;
    size_t position_ = 0;

protected:
    // Whether a step stores the current item first; only the iterators that change items read it.
    bool writeBack_ = true;
};

// An iterator that only reads its items: a step deletes the current item as it is.
template <typename Container, typename Item, typename Link, typename Filter, typename LinkList>
class ConstIteratorBase : public IteratorBase<Container, Item, Link, Filter, LinkList> {
    using Base = IteratorBase<Container, Item, Link, Filter, LinkList>;

protected:
    using Base::Base;
};

// An iterator that may change its items: with write back set (the default), a step first stores the
// current item through the container its link names. Destroying the iterator does not store it.
template <typename Container, typename Item, typename Link, typename Filter, typename LinkList>
class NonConstIteratorBase : public IteratorBase<Container, Item, Link, Filter, LinkList> {
    using Base = IteratorBase<Container, Item, Link, Filter, LinkList>;

public:
    bool GetWriteBack() const { return this->writeBack_; }
    void SetWriteBack(bool writeBack) { this->writeBack_ = writeBack; }

protected:
    using Base::Base;

    void ReleaseCurrent(bool remove) override
    {
        Item* current = this->Get();
        if (this->writeBack_ && current != nullptr) {
            if (Container* container = Base::Traits::GetContainer(Base::Traits::GetLink(*current)))
                Base::Traits::Store(*container, *current);
        }
        Base::ReleaseCurrent(remove);
    }
};

// The forward iterator that writes its items back. The default one is the end of every walk.
template <typename Container, typename Item, typename Link, typename Filter, typename LinkList>
class iterator : public NonConstIteratorBase<Container, Item, Link, Filter, LinkList> {
    using Base = NonConstIteratorBase<Container, Item, Link, Filter, LinkList>;

public:
    iterator() = default;
    iterator(std::shared_ptr<LinkList> links, const Filter& filter, ProgressMonitor* observer = nullptr)
        : Base(std::move(links), filter, true, observer)
    {
    }
    // On the item (taken), stepping through its container.
    iterator(Item* first, const Filter& filter) : Base(first, filter) {}

    // Steps to the next item; the current one is deleted, or with remove false left to the caller
    // (who took it with Get before).
    iterator& Advance(bool remove)
    {
        this->Step(true, remove);
        return *this;
    }
    iterator& operator++() { return Advance(true); }
};

// The backward iterator that writes its items back.
template <typename Container, typename Item, typename Link, typename Filter, typename LinkList>
class reverse_iterator : public NonConstIteratorBase<Container, Item, Link, Filter, LinkList> {
    using Base = NonConstIteratorBase<Container, Item, Link, Filter, LinkList>;

public:
    reverse_iterator() = default;
    // From the last link backward.
    reverse_iterator(std::shared_ptr<LinkList> links, const Filter& filter, ProgressMonitor* observer = nullptr)
        : Base(std::move(links), filter, false, observer)
    {
    }
    reverse_iterator(Item* first, const Filter& filter) : Base(first, filter) {}

    reverse_iterator& Advance(bool remove)
    {
        this->Step(false, remove);
        return *this;
    }
    reverse_iterator& operator++() { return Advance(true); }
};

// The forward iterator that only reads its items.
template <typename Container, typename Item, typename Link, typename Filter, typename LinkList>
class const_iterator : public ConstIteratorBase<Container, Item, Link, Filter, LinkList> {
    using Base = ConstIteratorBase<Container, Item, Link, Filter, LinkList>;

public:
    const_iterator() = default;
    const_iterator(std::shared_ptr<LinkList> links, const Filter& filter, ProgressMonitor* observer = nullptr)
        : Base(std::move(links), filter, true, observer)
    {
    }
    const_iterator(Item* first, const Filter& filter) : Base(first, filter) {}

    const_iterator& Advance(bool remove)
    {
        this->Step(true, remove);
        return *this;
    }
    const_iterator& operator++() { return Advance(true); }
};

// The backward iterator that only reads its items.
template <typename Container, typename Item, typename Link, typename Filter, typename LinkList>
class const_reverse_iterator : public ConstIteratorBase<Container, Item, Link, Filter, LinkList> {
    using Base = ConstIteratorBase<Container, Item, Link, Filter, LinkList>;

public:
    const_reverse_iterator() = default;
    // From the last link backward.
    const_reverse_iterator(std::shared_ptr<LinkList> links, const Filter& filter, ProgressMonitor* observer = nullptr)
        : Base(std::move(links), filter, false, observer)
    {
    }
    const_reverse_iterator(Item* first, const Filter& filter) : Base(first, filter) {}

    const_reverse_iterator& Advance(bool remove)
    {
        this->Step(false, remove);
        return *this;
    }
    const_reverse_iterator& operator++() { return Advance(true); }
};

}  // namespace morvaine
