// A pop-up menu item: a control with one column whose rows are the menu's items (row r is the host's
// pop-up item r + 1). It drives one of two host controls, chosen by its display kind: the dialog
// library's plain pop-up (kind -1) or the user-control pop-up (any other kind), which shows the chosen
// item on a button as text and icon (0), icon (1) or text (2). Its value is a MenuSetting: the selected
// item's index and text.
#pragma once

#include "framework/runtime/DialogControl.h"
#include "framework/runtime/Forward.h"
#include "framework/runtime/ViewIterator.h"
#include "framework/runtime/ViewRowNode.h"
#include "framework/geometry/Colour.h"

#include <cstdint>
#include <memory>

namespace DG {
class PopUp;
}
namespace UC {
class PopupMenu;
}

namespace morvaine {

class PopupMenu : public DialogControl {
public:
    // The display kind of the dialog library's plain pop-up.
    static constexpr int32_t kHostPopUp = -1;

    // One item of a pop-up, by its row, as the iterators give it (see ViewRowNode), with the pop-up's
    // colour, style and choice besides.
    class Node : public ViewRowNode<PopupMenu> {
    public:
        explicit Node(PopupMenu* popUp = nullptr, uint16_t row = kNoRow) : ViewRowNode(popUp, row) {}

        PopupMenu* GetPopUp() const { return GetControl(); }
        Colour GetColor(uint16_t column) const;
        void SetColor(const Colour& colour, uint16_t column);
        void SetStyle(const TextStyle& style, uint16_t column);
        // Selects the node's item, whatever the flag: a pop-up cannot be left without its choice.
        void Select(bool select);
    };

    // Dereferencing an iterator at the end throws std::out_of_range with an empty message.
    using iterator = ViewNodeIterator<Node, Node, EndNodeAccess::Throws>;
    using const_iterator = ViewNodeIterator<Node, const Node, EndNodeAccess::Throws>;

    // A pop-up of the link's item with as many rows as the host's pop-up has items now (for either kind
    // of pop-up), one column, no host objects and no selected row. A wanted count above 0 that differs
    // from it is reached by appending items, or deleting them from the end.
    PopupMenu(const ControlVuve& link, int16_t wantedCount, int32_t displayKind);
    // The link, dimensions, flag and display kind; no host objects, no selected row.
    PopupMenu(const PopupMenu& other);
    ~PopupMenu() override;

    // Before the subscribers hear of an item message (the user's choice), the row a user-control pop-up
    // kept from SelectItem is forgotten and the host's choice selected again, so that the subscribers
    // read the choice and the button shows it.
    bool Publish(Event& event) override;
    PopupMenu* Clone() const override;
    // The selected row when it is at or after the start; kNoRow otherwise. A user-control pop-up answers
    // the row it last selected itself, until the next item message; that row moves with its item as
    // items are inserted or deleted before it, and is forgotten when its item is deleted.
    uint16_t FindSelected(uint16_t start) const override;
    // The host's selected item is the row's.
    bool IsSelected(uint16_t row, uint16_t column) const override;
    // A new MenuSetting (the caller's): the selected row as a signed 16-bit index (-1 for none) and its
    // text (empty for none). Row and column are not used.
    Setting* GetValue(uint16_t row, uint16_t column) const override;
    String GetText(uint16_t row, uint16_t column) const override;
    // The item's icon; the empty image when the row is not valid or a user-control pop-up's item has
    // none.
    Image GetImage(uint16_t row, uint16_t column) const override;
    // Index kNoRow: the whole item; a valid row: that item.
    void Enable(bool enable, uint16_t index) override;
    // The columns stay 1: items are appended, or deleted from the end.
    bool SetDimensions(uint16_t rows, uint16_t columns) override;
    // An Int32Setting (a MenuSetting is one) selects the row of its number when that row is valid; any
    // other setting selects the last row whose text is the setting's text. Otherwise nothing changes.
    void SetValue(const Setting* value, uint16_t row, uint16_t column) override;
    void SetText(const String& text, uint16_t row, uint16_t column) override;
    // An empty image takes a user-control pop-up item's icon away.
    void SetImage(const Image& image, uint16_t row, uint16_t column) override;
    // A DG::PopUp (display kind -1), or a UC::PopupMenu told its display kind.
    void CreateHostItem(const DG::Panel& panel) override;
    void ReleaseHostItem() override;

    // Modes 0, 1 and 3 walk every row (kept as kAllRows), kSelectedOnly the selected row; other modes
    // give the end (and keep the mode), as does a pop-up without items.
    virtual iterator Begin(int32_t mode);
    virtual const_iterator Begin(int32_t mode) const;
    // Row kNoRow, mode kAllRows.
    virtual iterator End();
    virtual const_iterator End() const;
    // The last row, or in mode kSelectedOnly the last selected one.
    virtual iterator ReverseBegin(int32_t mode);
    virtual const_iterator ReverseBegin(int32_t mode) const;
    virtual int32_t GetDisplayKind() const;
    virtual bool IsHostPopUp() const;
    // The text of the selected row; empty when none is.
    virtual String GetSelectedText() const;
    // Always black: the items have no colours of their own.
    virtual Colour GetColor(uint16_t row) const;
    virtual intptr_t GetUserData(uint16_t row) const;
    // Selects the last row whose text is the text and answers the text; without one, the fallback row,
    // or the last row when the fallback is not below the item count, and answers that row's text.
    virtual String SelectByText(const String& text, int16_t fallback);
    // A valid row only. On a user-control pop-up the row is kept (see FindSelected) and the button shows
    // the item's text (kinds 0 and 2) and icon (kinds 0 and 1).
    virtual void SelectItem(uint16_t row);
    // Nothing: the items have no colours of their own.
    virtual void SetColor(const Colour& colour, uint16_t row);
    virtual void SetStyle(const TextStyle& style, uint16_t row);
    virtual void SetUserData(intptr_t value, uint16_t row);
    // One item at the end with the text, the icon of the resource id (when above 0) and the user data
    // (when not 0); false when it could not be inserted.
    virtual bool AppendItem(const String& text, int16_t iconId, intptr_t userData);
    virtual bool AppendItems(uint16_t count);
    // A count reaching past the end is cut to the end; false for a negative position or a block that
    // starts past the end.
    virtual bool DeleteItems(int16_t position, int16_t count);
    // Empty items before the row (kNoRow: at the end); false for a negative count.
    virtual bool InsertItems(uint16_t position, int16_t count);

    // The last row, searching from the end, whose text equals the text; kNoRow when none.
    uint16_t FindItemByText(const String& text) const;
    // A separator (it counts as an item) before the row; at or past the item count, at the end.
    bool InsertSeparator(uint16_t position);

private:
    bool IsValidRow(uint16_t row) const;
    void ShiftSelectedRow(uint16_t position, int16_t count);
    int16_t GetHostDialogId() const;
    int16_t GetHostItemId() const;

    std::shared_ptr<DG::PopUp> hostPopUp_;
    std::shared_ptr<UC::PopupMenu> hostUserPopUp_;
    int32_t displayKind_;
    uint16_t selectedRow_ = kNoRow;
};

}  // namespace morvaine
