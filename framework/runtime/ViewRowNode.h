// The rows of the list-like controls whose items are rows (the list and the pop-up): the node an
// iterator gives for a row, and where the walks over the rows begin and end. Such a control answers
// for its rows through the DialogControl operations (GetRows, FindSelected, IsSelected and the cell
// operations) and keeps a pointer-sized value with each row (GetUserData, SetUserData).
#pragma once

#include "framework/runtime/DialogControl.h"
#include "framework/runtime/Image.h"
#include "framework/runtime/ViewIterator.h"
#include "framework/foundation/Forward.h"
#include "framework/foundation/String.h"

#include <cstdint>
#include <stdexcept>

namespace morvaine {

// One row of a control, by its number; the control is not owned. A node is at the end when it has no
// control or its row is kNoRow, negative or not below the row count. At the end the operations do
// nothing and the queries answer empty, 0, false or null; otherwise each calls the control's operation
// of the same meaning with the node's row.
template <typename Control>
class ViewRowNode {
public:
    explicit ViewRowNode(Control* control = nullptr, uint16_t row = DialogControl::kNoRow)
        : control_(control), row_(row)
    {
    }
    ViewRowNode(const ViewRowNode& other) = default;
    ViewRowNode& operator=(const ViewRowNode& other) = default;
    virtual ~ViewRowNode() = default;

    bool IsEnd() const
    {
        return control_ == nullptr || row_ == DialogControl::kNoRow || static_cast<int16_t>(row_) < 0 ||
               row_ >= control_->GetRows();
    }
    uint16_t GetRow() const { return row_; }
    // What iterators compare and order by: the row, signed.
    int16_t GetKey() const { return static_cast<int16_t>(row_); }

    bool IsSelected() const { return !IsEnd() && control_->IsSelected(row_, 0); }
    intptr_t GetUserData() const { return IsEnd() ? 0 : control_->GetUserData(row_); }
    String GetText(uint16_t column) const { return IsEnd() ? String() : control_->GetText(row_, column); }
    Image GetImage(uint16_t column) const { return IsEnd() ? Image() : control_->GetImage(row_, column); }
    // A new setting owned by the caller, or null.
    Setting* GetValue(uint16_t column) const { return IsEnd() ? nullptr : control_->GetValue(row_, column); }
    void Redraw()
    {
        if (!IsEnd())
            control_->Redraw(row_);
    }
    void SetValue(const Setting* value, uint16_t column)
    {
        if (!IsEnd())
            control_->SetValue(value, row_, column);
    }
    void SetText(const String& text, uint16_t column)
    {
        if (!IsEnd())
            control_->SetText(text, row_, column);
    }
    virtual void SetImage(const Image& image, uint16_t column)
    {
        if (!IsEnd())
            control_->SetImage(image, row_, column);
    }
    void SetUserData(intptr_t value)
    {
        if (!IsEnd())
            control_->SetUserData(value, row_);
    }

    // To the next row (kSelectedOnly: the first selected row at or after it, or no row); whether the
    // node is still valid. At the end: std::out_of_range with an empty message.
    bool Advance(int32_t mode)
    {
        if (IsEnd())
            throw std::out_of_range("");
        ++row_;
        // A row past the end is not looked up: the control would be asked about a row it does not have.
        if (mode == kSelectedOnly)
            row_ = IsEnd() ? DialogControl::kNoRow : control_->FindSelected(row_);
        return !IsEnd();
    }
    // To the previous row (kSelectedOnly: further back until a selected row, or the end); whether the
    // node is still valid. At the end: std::out_of_range with an empty message.
    bool Retreat(int32_t mode)
    {
        if (IsEnd())
            throw std::out_of_range("");
        do
            row_ = row_ == 0 ? DialogControl::kNoRow : static_cast<uint16_t>(row_ - 1);
        while (mode == kSelectedOnly && !IsEnd() && !control_->IsSelected(row_, 0));
        return !IsEnd();
    }

protected:
    Control* GetControl() const { return control_; }
    // The control while the node stands on a row; null at the end.
    Control* GetRowControl() const { return IsEnd() ? nullptr : control_; }

private:
    Control* control_;
    uint16_t row_;
};

// Where the walks over a row control's rows begin and end, as the control's Iterator (a ViewNodeIterator
// over a node made from the control and a row). Modes 0, 1 and 3 walk every row and are kept as
// kAllRows; kSelectedOnly walks the selected rows; any other mode, or a control without rows, gives the
// end and keeps the mode.
template <typename Iterator, typename Control>
Iterator EndRows(Control& control, int32_t mode = kAllRows)
{
    return Iterator(new typename Iterator::NodeType(&control, DialogControl::kNoRow), mode);
}

// At the first row, or the first selected row.
template <typename Iterator, typename Control>
Iterator BeginRows(Control& control, int32_t mode)
{
    using Node = typename Iterator::NodeType;
    if (control.GetRows() > 0) {
        if (mode == 0 || mode == 1 || mode == 3)
            return Iterator(new Node(&control, 0), kAllRows);
        if (mode == kSelectedOnly)
            return Iterator(new Node(&control, control.FindSelected(0)), mode);
    }
    return EndRows<Iterator>(control, mode);
}

// At the last row, or the last selected row.
template <typename Iterator, typename Control>
Iterator ReverseBeginRows(Control& control, int32_t mode)
{
    using Node = typename Iterator::NodeType;
    const uint16_t rows = control.GetRows();
    if (rows > 0) {
        if (mode == 0 || mode == 1 || mode == 3)
            return Iterator(new Node(&control, static_cast<uint16_t>(rows - 1)), kAllRows);
        if (mode == kSelectedOnly)
            for (uint16_t row = rows; row-- > 0;)
                if (control.IsSelected(row, 0))
                    return Iterator(new Node(&control, row), mode);
    }
    return EndRows<Iterator>(control, mode);
}

}  // namespace morvaine
