// One item of a host dialog (or a block of sub-items in rows and columns, for the list-like controls),
// read and changed through one interface: geometry, visibility, enabling, focus, font, text, image and
// value. A control is a publisher: handlers subscribe to it and receive the interface events its item
// sends.
//
// A control made with a panel and an item number is the panel's from then on: the panel deletes it when
// its controls are reset or the panel ends. A copy of a control (a Clone, as made to carry a value
// elsewhere) addresses the same item but is never the panel's: its maker owns it.
#pragma once

#include "framework/runtime/ControlVuve.h"
#include "framework/runtime/Forward.h"
#include "framework/runtime/PanelPoint.h"
#include "framework/runtime/PanelRect.h"
#include "framework/runtime/Publisher.h"
#include "framework/foundation/Forward.h"
#include "framework/foundation/String.h"

#include <cstdint>

namespace DG {
class Panel;
}

namespace morvaine {

class DialogControl : public Publisher {
public:
    // The row number that names no row: what FindSelected answers when nothing is selected, and the row
    // of an iterator's node at the end. Where an operation of a list-like control says so, it stands
    // for the whole item or for the end of the rows.
    static constexpr uint16_t kNoRow = 65535;

    // A control of the link's item with that many rows and columns of sub-items (1 and 1 for a single
    // item), flag clear. When the link names a panel and an item (below 65535), the panel takes the
    // control.
    DialogControl(const ControlVuve& link, uint16_t rows, uint16_t columns);
    // Copies the subscriptions, the link, the dimensions and the flag; the copy is not the panel's.
    DialogControl(const DialogControl& other);
    DialogControl& operator=(const DialogControl&) = delete;
    // Does not leave the panel's list: the panel deletes its controls.
    ~DialogControl() override;

    // A heap copy of the complete control, owned by the caller.
    virtual DialogControl* Clone() const = 0;
    virtual ControlVuve GetVuve() const;
    virtual uint16_t GetDialogId() const;
    // The host item of the sub-item `index`; here the link's item, whatever the index.
    virtual uint16_t GetItemId(uint16_t index) const;
    virtual bool IsItem(uint16_t item) const;
    // The item's rectangle as the host gives it (DGGetItemRect); kinds 0.
    virtual PanelRect GetRect(uint16_t index) const;
    virtual PanelPoint GetPosition(uint16_t index) const;
    // Width and height, each taken as an absolute value.
    virtual PanelPoint GetSize(uint16_t index) const;
    virtual int32_t GetWidth(uint16_t index) const;
    virtual int32_t GetHeight(uint16_t index) const;
    virtual bool IsEnabled(uint16_t index) const;
    virtual bool IsVisible(uint16_t index) const;
    // The first selected row at or after the start; kNoRow here.
    virtual uint16_t FindSelected(uint16_t start) const;
    // False here.
    virtual bool IsSelected(uint16_t row, uint16_t column) const;
    // 0 <= row < rows and 0 <= column < columns; seen as signed 16-bit values, 65535 (no row) and every
    // row or column from 32768 up are negative and no cell.
    virtual bool IsValidCell(int16_t row, int16_t column) const;
    // A new setting holding the cell's value (the caller owns it), or null.
    virtual Setting* GetValue(uint16_t row, uint16_t column) const = 0;
    // Empty here.
    virtual String GetText(uint16_t row, uint16_t column) const;
    // The empty image here.
    virtual Image GetImage(uint16_t row, uint16_t column) const;
    virtual void Redraw(uint16_t index);
    // Attaches a control made without a panel or an item to the link's: a control with both keeps
    // them; one with a panel but no item takes the link's item; one without a panel takes the link's
    // panel and item. The panel takes the control when it gets an item.
    virtual void Attach(const ControlVuve& link);
    // Only a control without an item (65535) takes one; when it has a panel and the item is not -1, the
    // panel takes the control.
    virtual void SetItemId(int16_t item);
    // Moves and sizes the item to the rectangle in one host call.
    virtual void SetRect(const PanelRect& rect, uint16_t index);
    virtual void MoveTo(const PanelPoint& position, uint16_t index);
    virtual void SetSize(const PanelPoint& size, uint16_t index);
    virtual void SetWidth(uint16_t width, uint16_t index);
    virtual void SetHeight(uint16_t height, uint16_t index);
    virtual void Show(bool show, uint16_t index);
    virtual void Enable(bool enable, uint16_t index);
    virtual void SetFlag(bool flag);
    virtual void SetFocus();
    virtual void MoveBy(const PanelPoint& offset, uint16_t index);
    virtual void GrowBy(const PanelPoint& growth, uint16_t index);
    // The growth first, then the offset.
    virtual void MoveGrowBy(const PanelPoint& growth, const PanelPoint& offset, uint16_t index);
    virtual void SetFont(uint16_t font);
    // Stores both; true.
    virtual bool SetDimensions(uint16_t rows, uint16_t columns);
    virtual void SetValue(const Setting* value, uint16_t row, uint16_t column) = 0;
    // Nothing here.
    virtual void SetText(const String& text, uint16_t row, uint16_t column);
    virtual void SetImage(const Image& image, uint16_t row, uint16_t column);
    // Kinds backed by a host item object make it here, and release it in ReleaseHostItem; nothing here.
    virtual void CreateHostItem(const DG::Panel& panel);
    virtual void ReleaseHostItem();

    uint16_t GetRows() const { return rows_; }
    uint16_t GetColumns() const { return columns_; }
    bool GetFlag() const { return flag_; }

private:
    ControlVuve link_;
    uint16_t rows_;
    uint16_t columns_;
    bool flag_ = false;
};

}  // namespace morvaine
