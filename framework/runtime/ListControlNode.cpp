// The rows of a list control as nodes, and the iterators over them.

#include "framework/runtime/ListControl.h"

#include "framework/runtime/Image.h"
#include "framework/runtime/TextStyle.h"

#include <stdexcept>

namespace morvaine {

// ---- Node ---------------------------------------------------------------------------------------------

ListControl::Node::Node(ListControl* list, uint16_t row) : list_(list), row_(row) {}

ListControl::Node::~Node() = default;

bool ListControl::Node::IsEnd() const
{
    const auto row = static_cast<int16_t>(row_);
    return list_ == nullptr || row_ == kNone || row < 0 || row >= static_cast<int32_t>(list_->GetRows());
}

bool ListControl::Node::IsSelected() const { return !IsEnd() && list_->IsSelected(row_, 0); }

DGUserData ListControl::Node::GetUserData() const { return IsEnd() ? 0 : list_->GetUserData(row_); }

String ListControl::Node::GetText(uint16_t column) const { return IsEnd() ? String() : list_->GetText(row_, column); }

Colour ListControl::Node::GetColor(uint16_t) const { return IsEnd() ? Colour() : list_->GetRowColor(row_); }

Image ListControl::Node::GetImage(uint16_t column) const { return IsEnd() ? Image() : list_->GetImage(row_, column); }

Setting* ListControl::Node::GetValue(uint16_t column) const
{
    return IsEnd() ? nullptr : list_->GetValue(row_, column);
}

void ListControl::Node::Redraw()
{
    if (!IsEnd())
        list_->Redraw(row_);
}

void ListControl::Node::SetValue(const Setting* value, uint16_t column)
{
    if (!IsEnd())
        list_->SetValue(value, row_, column);
}

void ListControl::Node::SetText(const String& text, uint16_t column)
{
    if (!IsEnd())
        list_->SetText(text, row_, column);
}

void ListControl::Node::SetColor(const Colour& colour, uint16_t)
{
    if (!IsEnd())
        list_->SetRowColor(colour, row_);
}

void ListControl::Node::SetImage(const Image& image, uint16_t column)
{
    if (!IsEnd())
        list_->SetImage(image, row_, column);
}

void ListControl::Node::SetItemStatus(int32_t status, uint16_t column)
{
    if (!IsEnd())
        list_->SetItemStatus(status, row_, column);
}

void ListControl::Node::SetStyle(const TextStyle& style, uint16_t column)
{
    if (!IsEnd())
        list_->SetStyle(style, row_, column);
}

void ListControl::Node::SetSelected(bool selected)
{
    if (!IsEnd())
        list_->SetSelected(selected, row_);
}

void ListControl::Node::SetUserData(DGUserData value)
{
    if (!IsEnd())
        list_->SetUserData(value, row_);
}

bool ListControl::Node::Advance(int32_t mode)
{
    if (IsEnd())
        throw std::out_of_range("");
    const auto next = static_cast<uint16_t>(row_ + 1);
    row_ = mode == kSelectedRows ? list_->FindSelected(next) : next;
    return !IsEnd();
}

bool ListControl::Node::Retreat(int32_t mode)
{
    if (IsEnd())
        throw std::out_of_range("");
    do
        row_ = row_ == 0 ? kNone : static_cast<uint16_t>(row_ - 1);
    while (mode == kSelectedRows && !IsEnd() && !list_->IsSelected(row_, 0));
    return !IsEnd();
}

// ---- Iterators ----------------------------------------------------------------------------------------

ListControl::iterator ListControl::Begin(int32_t mode)
{
    if (GetRows() == 0 || mode < 0)
        return iterator(new Node(this, kNone), mode);
    switch (mode) {
    case 0:
    case 1:
    case 3:
        return iterator(new Node(this, 0), kAllRows);
    case kSelectedRows:
        return iterator(new Node(this, FindSelected(0)), mode);
    default:
        return iterator(new Node(this, kNone), mode);
    }
}

ListControl::const_iterator ListControl::Begin(int32_t mode) const
{
    return const_iterator(const_cast<ListControl*>(this)->Begin(mode));
}

ListControl::iterator ListControl::End() { return iterator(new Node(this, kNone), kAllRows); }

ListControl::const_iterator ListControl::End() const
{
    return const_iterator(new Node(const_cast<ListControl*>(this), kNone), kAllRows);
}

ListControl::iterator ListControl::ReverseBegin(int32_t mode)
{
    const uint16_t rows = GetRows();
    if (rows == 0 || mode < 0)
        return iterator(new Node(this, kNone), mode);
    switch (mode) {
    case 0:
    case 1:
    case 3:
        return iterator(new Node(this, static_cast<uint16_t>(rows - 1)), kAllRows);
    case kSelectedRows:
        for (uint16_t row = rows; row-- > 0;)
            if (IsSelected(row, 0))
                return iterator(new Node(this, row), mode);
        return iterator(new Node(this, kNone), mode);
    default:
        return iterator(new Node(this, kNone), mode);
    }
}

ListControl::const_iterator ListControl::ReverseBegin(int32_t mode) const
{
    return const_iterator(const_cast<ListControl*>(this)->ReverseBegin(mode));
}

}  // namespace morvaine
