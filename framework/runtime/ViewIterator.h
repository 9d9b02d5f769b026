// The iterator of the list, pop-up and tree controls: it owns a heap copy of a node (the control and a
// row or tree item) and walks with a mode (kSelectedOnly: the selected rows or items alone; the control
// says what its other modes mean).
//
// A Node gives: IsEnd(); GetKey(), the value iterators are compared and ordered by (a row, a tree item);
// Advance(mode) and Retreat(mode), which move it and answer whether it is still valid (moving a node at
// the end throws std::out_of_range); and a copy constructor.
//
// Every iterator at the end (without a node, or with a node at the end) equals every other one and
// orders before every valid one; valid iterators compare and order by their nodes' keys.
//
// The controls' own iterator and const_iterator are ViewNodeIterators over their Node (for the list
// and the pop-up, a ViewRowNode: see ViewRowNode.h).
#pragma once

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <type_traits>

namespace morvaine {

// The walk over the selected rows or items alone, the same mode for every list-like control.
inline constexpr int32_t kSelectedOnly = 2;
// The walk over every row of a list or a pop-up, which take modes 1 and 3 for it as well.
inline constexpr int32_t kAllRows = 0;

template <typename Node>
class ViewIterator {
public:
    using NodeType = Node;

    // At the end: no node.
    ViewIterator() = default;
    // Takes the node.
    ViewIterator(Node* node, int32_t mode) : node_(node), mode_(mode) {}
    ViewIterator(const ViewIterator& other)
        : node_(other.node_ != nullptr ? new Node(*other.node_) : nullptr), mode_(other.mode_)
    {
    }
    ViewIterator& operator=(const ViewIterator& other)
    {
        if (this != &other) {
            node_.reset(other.node_ != nullptr ? new Node(*other.node_) : nullptr);
            mode_ = other.mode_;
        }
        return *this;
    }
    virtual ~ViewIterator() = default;

    virtual bool operator==(const ViewIterator& other) const
    {
        if (IsEnd() || other.IsEnd())
            return IsEnd() && other.IsEnd();
        return node_->GetKey() == other.node_->GetKey();
    }
    virtual bool operator!=(const ViewIterator& other) const { return !(*this == other); }
    virtual bool operator<(const ViewIterator& other) const
    {
        if (IsEnd())
            return !other.IsEnd();
        if (other.IsEnd())
            return false;
        return node_->GetKey() < other.node_->GetKey();
    }

    bool IsEnd() const { return node_ == nullptr || node_->IsEnd(); }
    int32_t GetMode() const { return mode_; }

    // The next row or item of the mode. Throws std::out_of_range at the end.
    ViewIterator& operator++()
    {
        Walk().Advance(mode_);
        return *this;
    }
    // The previous one of the mode. Throws std::out_of_range at the end.
    ViewIterator& operator--()
    {
        Walk().Retreat(mode_);
        return *this;
    }

protected:
    // The node (null for an iterator made without one).
    Node* GetNode() const { return node_.get(); }

private:
    Node& Walk()
    {
        if (node_ == nullptr)
            node_ = std::make_unique<Node>();
        return *node_;
    }

    std::unique_ptr<Node> node_;
    int32_t mode_ = 0;
};

// What dereferencing gives for an iterator whose node stands at the end.
enum class EndNodeAccess : uint8_t {
    Throws,  // std::out_of_range, as for an iterator without a node
    Given,  // the node itself, whose getters answer empty values and whose setters do nothing
};

// A ViewIterator that dereferences to its node: Value is Node for a control's iterator, const Node for
// its const_iterator. Dereferencing an iterator without a node throws std::out_of_range with an empty
// message.
template <typename Node, typename Value, EndNodeAccess kEndAccess>
class ViewNodeIterator : public ViewIterator<Node> {
public:
    ViewNodeIterator() = default;
    ViewNodeIterator(Node* node, int32_t mode) : ViewIterator<Node>(node, mode) {}
    // A const_iterator from an iterator: copies its node.
    template <typename Other>
        requires(std::is_const_v<Value> && std::is_same_v<Other, Node>)
    ViewNodeIterator(const ViewNodeIterator<Node, Other, kEndAccess>& other) : ViewIterator<Node>(other)
    {
    }

    Value& operator*() const { return *Deref(); }
    Value* operator->() const { return Deref(); }
    using ViewIterator<Node>::operator++;
    // Moves on with the mode and answers where it stood.
    ViewNodeIterator operator++(int)
    {
        ViewNodeIterator old(*this);
        ++*this;
        return old;
    }

private:
    Value* Deref() const
    {
        if (this->GetNode() == nullptr || (kEndAccess == EndNodeAccess::Throws && this->IsEnd()))
            throw std::out_of_range("");
        return this->GetNode();
    }
};

}  // namespace morvaine
