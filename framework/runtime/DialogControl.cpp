/*
 * Maps the operations of one control onto the host's item calls. The operations find their target
 * through GetDialogId and GetItemId, so a derived control redirects geometry, visibility and
 * enabling to its sub-items by overriding GetItemId. The host moves and grows items by
 * differences, so the absolute setters read the current rectangle first and pass on the change. A
 * control joins its panel when it has both a panel and an item, either in the constructor or later
 * through SetItemId.
 */
#include "framework/runtime/DialogControl.h"

#include "framework/runtime/Image.h"
#include "framework/runtime/InterfacePanel.h"
#include "host/dg/Items.h"

#include <cstdlib>

namespace morvaine {
namespace {

// Item 65535, the number for no item, becomes -1, the value SetItemId tests for.
int16_t Signed(uint16_t value) { return static_cast<int16_t>(value); }

// The host wants relative amounts: a left edge going from 30 to 12 gives -18.
int16_t Difference(int32_t a, int32_t b) { return static_cast<int16_t>(a - b); }

}  // namespace

DialogControl::DialogControl(const ControlVuve& link, uint16_t rows, uint16_t columns)
    : link_(link), rows_(rows), columns_(columns)
{
    // A control without an item waits for Attach or SetItemId to join. Derived constructors have
    // not run yet, so AddControl cannot reach their overrides through this pointer.
    if (link_.GetPanel() != nullptr && link_.GetItem() < ControlVuve::kNoItem)
        link_.GetPanel()->AddControl(this);
}

// A copy must not join the panel: the panel would delete it along with the original, and so would the
// copy's owner.
DialogControl::DialogControl(const DialogControl& other)
    : Publisher(other), link_(other.link_), rows_(other.rows_), columns_(other.columns_), flag_(other.flag_)
{
}

DialogControl::~DialogControl() = default;

ControlVuve DialogControl::GetVuve() const { return link_; }

uint16_t DialogControl::GetDialogId() const { return link_.GetDialogId(); }

uint16_t DialogControl::GetItemId(uint16_t) const { return link_.GetItem(); }

bool DialogControl::IsItem(uint16_t item) const { return link_.GetItem() == item; }

PanelRect DialogControl::GetRect(uint16_t index) const
{
    int16_t left = 0;
    int16_t top = 0;
    int16_t right = 0;
    int16_t bottom = 0;
    DGGetItemRect(Signed(GetDialogId()), Signed(GetItemId(index)), &left, &top, &right, &bottom);
    return PanelRect(left, top, right, bottom);
}

PanelPoint DialogControl::GetPosition(uint16_t index) const { return GetRect(index).topLeft; }

PanelPoint DialogControl::GetSize(uint16_t index) const
{
    PanelRect rect = GetRect(index);
    // The absolute value keeps the size positive when the edges are swapped: left 50 and right 20
    // give a width of 30.
    return PanelPoint(static_cast<int16_t>(std::abs(rect.GetRight() - rect.GetLeft())),
                      static_cast<int16_t>(std::abs(rect.GetBottom() - rect.GetTop())));
}

int32_t DialogControl::GetWidth(uint16_t index) const
{
    PanelRect rect = GetRect(index);
    // Stays in 32 bits, where GetSize narrows the same difference to 16.
    return std::abs(rect.GetRight() - rect.GetLeft());
}

int32_t DialogControl::GetHeight(uint16_t index) const
{
    PanelRect rect = GetRect(index);
    return std::abs(rect.GetBottom() - rect.GetTop());
}

bool DialogControl::IsEnabled(uint16_t index) const
{
    return DGIsItemEnabled(Signed(GetDialogId()), Signed(GetItemId(index)));
}

bool DialogControl::IsVisible(uint16_t index) const
{
    return DGIsItemVisible(Signed(GetDialogId()), Signed(GetItemId(index)));
}

// Agrees with IsSelected below: a control that overrides neither has no selection.
uint16_t DialogControl::FindSelected(uint16_t) const { return kNoRow; }

bool DialogControl::IsSelected(uint16_t, uint16_t) const { return false; }

bool DialogControl::IsValidCell(int16_t row, int16_t column) const
{
    // Cells count from 0: with 3 rows and 1 column, row 2 is the last valid one.
    return row >= 0 && row < Signed(rows_) && column >= 0 && column < Signed(columns_);
}

String DialogControl::GetText(uint16_t, uint16_t) const { return String(); }

Image DialogControl::GetImage(uint16_t, uint16_t) const { return Image(); }

void DialogControl::Redraw(uint16_t index) { DGRedrawItem(Signed(GetDialogId()), Signed(GetItemId(index))); }

void DialogControl::Attach(const ControlVuve& link)
{
    if (link_.GetPanel() != nullptr) {
        if (link_.GetItem() == ControlVuve::kNoItem)
            SetItemId(Signed(link.GetItem()));
        return;
    }
    // The panel is set before the item because SetItemId adds the control to whichever panel the
    // link names at that moment.
    link_.SetPanel(link.GetPanel());
    // SetItemId ignores a control that already has an item, so an item held without a panel is
    // cleared to let the link's item replace it.
    link_.SetItem(ControlVuve::kNoItem);
    SetItemId(Signed(link.GetItem()));
}

void DialogControl::SetItemId(int16_t item)
{
    // Taking only the first item also keeps this method from adding the control to its panel
    // twice.
    if (link_.GetItem() != ControlVuve::kNoItem)
        return;
    // An item of -1 is stored as 65535, so the control still counts as having none and a later
    // call can give it one.
    link_.SetItem(static_cast<uint16_t>(item));
    if (link_.GetPanel() != nullptr && item != -1)
        link_.GetPanel()->AddControl(this);
}

void DialogControl::SetRect(const PanelRect& rect, uint16_t index)
{
    // For example, going from (10, 10, 60, 30) to (20, 15, 100, 45), as left, top, right, bottom,
    // moves the item by 10 and 5 and grows it by 30 and 10.
    PanelRect current = GetRect(index);
    int32_t width = std::abs(rect.GetRight() - rect.GetLeft());
    int32_t height = std::abs(rect.GetBottom() - rect.GetTop());
    int32_t currentWidth = std::abs(current.GetRight() - current.GetLeft());
    int32_t currentHeight = std::abs(current.GetBottom() - current.GetTop());
    DGMoveGrowItem(Signed(GetDialogId()), Signed(GetItemId(index)), Difference(rect.GetLeft(), current.GetLeft()),
                   Difference(rect.GetTop(), current.GetTop()), Difference(width, currentWidth),
                   Difference(height, currentHeight));
}

void DialogControl::MoveTo(const PanelPoint& position, uint16_t index)
{
    // Only h and v of the point are used; its kinds have no effect here.
    PanelRect current = GetRect(index);
    DGMoveItem(Signed(GetDialogId()), Signed(GetItemId(index)), Difference(position.h, current.GetLeft()),
               Difference(position.v, current.GetTop()));
}

void DialogControl::SetSize(const PanelPoint& size, uint16_t index)
{
    // From 40 by 20 to 50 by 15 the item grows by 10 and -5.
    PanelPoint current = GetSize(index);
    DGGrowItem(Signed(GetDialogId()), Signed(GetItemId(index)), Difference(size.h, current.h),
               Difference(size.v, current.v));
}

void DialogControl::SetWidth(uint16_t width, uint16_t index)
{
    // The current height is passed back in, so its difference comes out as 0 and only the width
    // changes.
    SetSize(PanelPoint(Signed(width), GetSize(index).v), index);
}

void DialogControl::SetHeight(uint16_t height, uint16_t index)
{
    SetSize(PanelPoint(GetSize(index).h, Signed(height)), index);
}

void DialogControl::Show(bool show, uint16_t index)
{
    if (show)
        DGShowItem(Signed(GetDialogId()), Signed(GetItemId(index)));
    else
        DGHideItem(Signed(GetDialogId()), Signed(GetItemId(index)));
}

void DialogControl::Enable(bool enable, uint16_t index)
{
    if (enable)
        DGEnableItem(Signed(GetDialogId()), Signed(GetItemId(index)));
    else
        DGDisableItem(Signed(GetDialogId()), Signed(GetItemId(index)));
}

void DialogControl::SetFlag(bool flag) { flag_ = flag; }

void DialogControl::SetFocus() { DGSetFocus(Signed(GetDialogId()), Signed(GetItemId(0))); }

void DialogControl::MoveBy(const PanelPoint& offset, uint16_t index)
{
    // The offset is already relative, so the current rectangle need not be read.
    DGMoveItem(Signed(GetDialogId()), Signed(GetItemId(index)), offset.h, offset.v);
}

void DialogControl::GrowBy(const PanelPoint& growth, uint16_t index)
{
    DGGrowItem(Signed(GetDialogId()), Signed(GetItemId(index)), growth.h, growth.v);
}

void DialogControl::MoveGrowBy(const PanelPoint& growth, const PanelPoint& offset, uint16_t index)
{
    // The host takes the offset before the growth, the reverse of this method's parameters.
    DGMoveGrowItem(Signed(GetDialogId()), Signed(GetItemId(index)), offset.h, offset.v, growth.h, growth.v);
}

void DialogControl::SetFont(uint16_t font) { DGSetItemFont(Signed(GetDialogId()), Signed(GetItemId(0)), Signed(font)); }

bool DialogControl::SetDimensions(uint16_t rows, uint16_t columns)
{
    // Only the counts change, and with them what IsValidCell accepts; no host call is made.
    rows_ = rows;
    columns_ = columns;
    return true;
}

void DialogControl::SetText(const String&, uint16_t, uint16_t) {}

void DialogControl::SetImage(const Image&, uint16_t, uint16_t) {}

// The base control addresses its item by number and holds no host object, so it has nothing to
// make or release.
void DialogControl::CreateHostItem(const DG::Panel&) {}

void DialogControl::ReleaseHostItem() {}

}  // namespace morvaine
