// The iterator of the controls that show items in rows or in a tree (the list, the pop-up menu, the
// tree view): its own heap copy of a node (the control's link and a row or tree item) and a mode that
// says how it moves (2: over the selected items only; what the other modes mean is the control's).
//
// A node kind provides: a copy constructor; IsEnd(); Advance(mode) and Retreat(mode), which move it and
// throw std::out_of_range when it cannot move; and GetPlace(), a number that orders the valid nodes of
// one control.
//
// Every iterator at the end equals every other; an iterator at the end orders before a valid one. The
// mode takes no part in comparisons. An iterator stays meaningful only while its item exists.
#pragma once

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <utility>

namespace morvaine {

template <class Node>
class ViewIterator {
public:
    // Takes the node; null stands at the end.
    ViewIterator(std::unique_ptr<Node> node, uint32_t mode) : node_(std::move(node)), mode_(mode) {}
    ViewIterator(const ViewIterator& other)
        : node_(other.node_ != nullptr ? std::make_unique<Node>(*other.node_) : nullptr), mode_(other.mode_)
    {
    }
    ViewIterator& operator=(const ViewIterator& other)
    {
        if (this != &other) {
            node_ = other.node_ != nullptr ? std::make_unique<Node>(*other.node_) : nullptr;
            mode_ = other.mode_;
        }
        return *this;
    }
    virtual ~ViewIterator() = default;

    virtual bool operator==(const ViewIterator& other) const
    {
        if (IsEnd() || other.IsEnd())
            return IsEnd() && other.IsEnd();
        return node_->GetPlace() == other.node_->GetPlace();
    }
    virtual bool operator!=(const ViewIterator& other) const { return !(*this == other); }
    virtual bool operator<(const ViewIterator& other) const
    {
        if (IsEnd())
            return !other.IsEnd();
        if (other.IsEnd())
            return false;
        return node_->GetPlace() < other.node_->GetPlace();
    }

    bool IsEnd() const { return node_ == nullptr || node_->IsEnd(); }
    uint32_t GetMode() const { return mode_; }

protected:
    // The node, for dereferencing: at the end, std::out_of_range with an empty message.
    Node& GetNode() const
    {
        if (IsEnd())
            throw std::out_of_range("");
        return *node_;
    }
    // Moves the node with the iterator's mode; the node throws when it cannot move (without a node,
    // std::out_of_range with an empty message).
    void Advance()
    {
        if (node_ == nullptr)
            throw std::out_of_range("");
        node_->Advance(mode_);
    }
    void Retreat()
    {
        if (node_ == nullptr)
            throw std::out_of_range("");
        node_->Retreat(mode_);
    }

private:
    std::unique_ptr<Node> node_;
    uint32_t mode_;
};

// The iterator through which the node can be changed: a control's `iterator`.
template <class Node>
class NodeIterator : public ViewIterator<Node> {
public:
    NodeIterator(std::unique_ptr<Node> node, uint32_t mode) : ViewIterator<Node>(std::move(node), mode) {}

    Node& operator*() const { return this->GetNode(); }
    Node* operator->() const { return &this->GetNode(); }
    // Moves on with the mode.
    NodeIterator& operator++()
    {
        this->Advance();
        return *this;
    }
    // Moves on with the mode and answers where it stood.
    NodeIterator operator++(int)
    {
        NodeIterator old(*this);
        this->Advance();
        return old;
    }
    // Moves back with the mode.
    NodeIterator& operator--()
    {
        this->Retreat();
        return *this;
    }
};

// The iterator through which the node is only read: a control's `const_iterator`, made from an
// `iterator` as well.
template <class Node>
class ConstNodeIterator : public ViewIterator<Node> {
public:
    ConstNodeIterator(std::unique_ptr<Node> node, uint32_t mode) : ViewIterator<Node>(std::move(node), mode) {}
    ConstNodeIterator(const NodeIterator<Node>& other) : ViewIterator<Node>(other) {}

    const Node& operator*() const { return this->GetNode(); }
    const Node* operator->() const { return &this->GetNode(); }
    ConstNodeIterator& operator++()
    {
        this->Advance();
        return *this;
    }
    ConstNodeIterator operator++(int)
    {
        ConstNodeIterator old(*this);
        this->Advance();
        return old;
    }
    ConstNodeIterator& operator--()
    {
        this->Retreat();
        return *this;
    }
};

}  // namespace morvaine
