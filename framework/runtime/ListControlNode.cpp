// The rows of a list control as nodes, and the iterators over them.

#include "framework/runtime/ListControl.h"
#include "framework/runtime/TextStyle.h"

namespace morvaine {

// ---- Node ---------------------------------------------------------------------------------------------

Colour ListControl::Node::GetColor(uint16_t) const
{
    // GetRowControl decides whether the node has a row to act on: a null gives the default Colour
    // here and makes the setters below do nothing, so callers need no check of their own.
    const ListControl* list = GetRowControl();
    return list != nullptr ? list->GetRowColor(GetRow()) : Colour();
}

// The column goes unused because a row has one colour for all its cells; SetItemStatus and
// SetStyle below do pass theirs on.
void ListControl::Node::SetColor(const Colour& colour, uint16_t)
{
    if (ListControl* list = GetRowControl(); list != nullptr)
        list->SetRowColor(colour, GetRow());
}

void ListControl::Node::SetItemStatus(int32_t status, uint16_t column)
{
    if (ListControl* list = GetRowControl(); list != nullptr)
        list->SetItemStatus(status, GetRow(), column);
}

void ListControl::Node::SetStyle(const TextStyle& style, uint16_t column)
{
    if (ListControl* list = GetRowControl(); list != nullptr)
        list->SetStyle(style, GetRow(), column);
}

// Goes through the list's own SetSelected, so selecting by node moves the edit row too.
void ListControl::Node::SetSelected(bool selected)
{
    if (ListControl* list = GetRowControl(); list != nullptr)
        list->SetSelected(selected, GetRow());
}

// ---- Iterators ----------------------------------------------------------------------------------------

ListControl::iterator ListControl::Begin(int32_t mode) { return BeginRows<iterator>(*this, mode); }

// Runs the virtual non-const Begin and converts its iterator, so an override of that one changes
// both. The cast is needed because a Node is built on a non-const ListControl pointer.
ListControl::const_iterator ListControl::Begin(int32_t mode) const
{
    return const_cast<ListControl*>(this)->Begin(mode);
}

ListControl::iterator ListControl::End() { return EndRows<iterator>(*this); }

ListControl::const_iterator ListControl::End() const { return const_cast<ListControl*>(this)->End(); }

ListControl::iterator ListControl::ReverseBegin(int32_t mode) { return ReverseBeginRows<iterator>(*this, mode); }

ListControl::const_iterator ListControl::ReverseBegin(int32_t mode) const
{
    return const_cast<ListControl*>(this)->ReverseBegin(mode);
}

}  // namespace morvaine
