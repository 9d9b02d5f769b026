// A multi-column list box (the host's multi-selection list): rows and columns numbered from 0 (the host
// numbers its list items and tab fields from 1), columns laid out from their ListColumnStyles, and the
// rows' texts, values, icons, colours, styles, status, user data and selection, the header and the
// scrolling, each through one call. The list keeps the host list's row and column counts in step with
// its own.
//
// Editing in place: a column may have a column control, another control of the same dialog (an edit, a
// pop-up) that the host shows on the column's tab field of the row being edited, the edit row. The
// control holds the edit row's value of the column; the list keeps every other row's value as a
// setting of the control's kind (a FieldProxy per column), so that GetValue answers values of that kind
// for every row. The edit row follows the selection (SetSelected, and the host's selection-change
// message) and moves with the rows when rows are inserted or deleted.
//
// Where a row or cell must be valid (DialogControl::IsValidCell: the row with column 0, or with the
// operation's own column where it takes one), an invalid one does nothing and reads as 0, false, black,
// an empty text or image, or null. The list's own messages reach its subscribers as interface events.
#pragma once

#include "framework/runtime/DialogControl.h"
#include "framework/runtime/FieldProxy.h"
#include "framework/runtime/Forward.h"
#include "framework/runtime/ListColumnStyle.h"
#include "framework/runtime/PanelPoint.h"
#include "framework/runtime/ViewIterator.h"
#include "framework/runtime/ViewRowNode.h"
#include "framework/geometry/Colour.h"
#include "framework/foundation/String.h"
#include "framework/foundation/Vector.h"
#include "host/dg/Messages.h"

#include <cstdint>
#include <memory>

namespace DG {
class MultiSelListBox;
}

namespace morvaine {

class TextStyle;

class ListControl : public DialogControl {
public:
    // The column number that names no column: what FindColumnAt answers when there is none, and every
    // column for ShowColumnControls. (A row that is none, or the end, is kNoRow.)
    static constexpr uint16_t kNoColumn = 65535;
    // A list holds at most this many rows.
    static constexpr int32_t kMaxRows = 32767;

    // The style of each column, one per column.
    using ColumnList = Vector<ListColumnStyle>;

    // The FieldProxy of each column; made with the first column control.
    class ProxyList : public Vector<FieldProxy> {
    public:
        // One proxy per column, each with room for the rows.
        ProxyList(uint16_t columns, uint16_t rows);
        ProxyList(const ProxyList& other) = default;
        virtual ~ProxyList();

        virtual void DeleteRows(uint16_t position, uint16_t count);
        virtual void InsertRows(uint16_t position, uint16_t count);
        // New proxies (no control, shown, room for 50 rows) at the position.
        virtual void InsertColumns(uint16_t position, uint16_t count);
        virtual void DeleteColumns(uint16_t position, uint16_t count);
    };

    // One row of a list, as the iterators give it (see ViewRowNode), with the list's row colour, style,
    // status and selection besides.
    class Node : public ViewRowNode<ListControl> {
    public:
        explicit Node(ListControl* list = nullptr, uint16_t row = kNoRow) : ViewRowNode(list, row) {}

        ListControl* GetList() const { return GetControl(); }
        // The row's colour, whatever the column.
        Colour GetColor(uint16_t column) const;
        void SetColor(const Colour& colour, uint16_t column);
        void SetItemStatus(int32_t status, uint16_t column);
        void SetStyle(const TextStyle& style, uint16_t column);
        void SetSelected(bool selected);
    };

    // Dereferencing the end iterator gives its node, whose getters answer empty values; an iterator made
    // without a node throws std::out_of_range with an empty message.
    using iterator = ViewNodeIterator<Node, Node, EndNodeAccess::Given>;
    using const_iterator = ViewNodeIterator<Node, const Node, EndNodeAccess::Given>;

    // A list of `rows` and `columns` (the host list gets them at once), every column laid out with
    // `style`. The link's panel takes the control.
    ListControl(const ControlVuve& link, int16_t rows, int16_t columns, const ListColumnStyle& style = ListColumnStyle());
    // The dimensions, column styles, edit row, gap, proxies flag and a deep copy of the proxies; no host
    // call is made, as the host's list already has the rows and columns. The copy has no host item
    // object and no click position.
    ListControl(const ListControl& other);
    ~ListControl() override;

    // Keeps where a click was, ends the editing when the dialog opens and moves the edit row to the
    // first selected row when the selection changed; then offers the message to the subscribers.
    bool Publish(Event& event) override;
    ListControl* Clone() const override;
    // The first selected row at or after the start; kNoRow when there is none.
    uint16_t FindSelected(uint16_t start) const override;
    bool IsSelected(uint16_t row, uint16_t column) const override;
    // A new setting owned by the caller: a StringSetting of the cell's text for a column without a
    // control; for a column with one, a setting of the control's kind (for the edit row the control's
    // own value, for any other row the value kept for it, made from the cell's text when there is none).
    Setting* GetValue(uint16_t row, uint16_t column) const override;
    // The column control's text for the cell; empty for a column without one.
    String GetText(uint16_t row, uint16_t column) const override;
    Image GetImage(uint16_t row, uint16_t column) const override;
    // One row, or the whole list for kNoRow.
    void Redraw(uint16_t row) override;
    // Appends or deletes rows and columns at the ends; true when every step succeeded.
    bool SetDimensions(uint16_t rows, uint16_t columns) override;
    // The value is kept for a column with a control (and goes into the control for the edit row); its
    // text goes into the cell.
    void SetValue(const Setting* value, uint16_t row, uint16_t column) override;
    void SetText(const String& text, uint16_t row, uint16_t column) override;
    void SetImage(const Image& image, uint16_t row, uint16_t column) override;
    void CreateHostItem(const DG::Panel& panel) override;
    void ReleaseHostItem() override;

    // Modes: kAllRows (1 and 3 count as it) and kSelectedOnly; any other mode, or a list without rows,
    // gives the end.
    virtual const_iterator Begin(int32_t mode) const;
    virtual iterator Begin(int32_t mode);
    virtual const_iterator End() const;
    virtual iterator End();
    // From the last row, or the last selected row.
    virtual const_iterator ReverseBegin(int32_t mode) const;
    virtual iterator ReverseBegin(int32_t mode);

    virtual Colour GetRowColor(uint16_t row) const;
    // The status word of the row's cell in the column (the host's own business: enabled, greyed, ...).
    // The host is told the column where its other list calls take the list's item.
    virtual int32_t GetItemStatus(uint16_t row, uint16_t column) const;
    virtual DGUserData GetUserData(uint16_t row) const;
    virtual int16_t GetHScrollPosition() const;
    virtual int16_t GetScrollPosition() const;
    // Where the last click or double click on the list was, in the dialog's co-ordinates.
    virtual PanelPoint GetClickPosition() const;
    // The column or row under the point; kNoColumn or kNoRow when none. The point is in the dialog's
    // co-ordinates, or in the list's with `relative`.
    virtual uint16_t FindColumnAt(const PanelPoint& point, bool relative) const;
    virtual uint16_t FindRowAt(const PanelPoint& point, bool relative) const;
    // Selects or deselects the row; the edit row moves to the row, or to none.
    virtual void SetSelected(bool selected, uint16_t row);
    virtual void SelectAll();
    virtual void DeselectAll();
    virtual void SetRowColor(const Colour& colour, uint16_t row);
    virtual void SetItemStatus(int32_t status, uint16_t row, uint16_t column);
    // The row's text style (bold, italic or underline alone, else plain) and colour.
    virtual void SetStyle(const TextStyle& style, uint16_t row, uint16_t column);
    virtual void SetUserData(DGUserData value, uint16_t row);
    virtual void SetHScrollPosition(uint16_t position);
    virtual void SetScrollPosition(uint16_t position);
    virtual void SetRowBackgroundColor(const Colour& colour, uint16_t row);
    virtual bool AppendRows(uint16_t count);
    // Deletes `count` rows from the position (kNoRow: the last row); the selection and the edit row stay
    // on their rows.
    virtual bool DeleteRows(uint16_t position, int16_t count);
    // Inserts `count` empty rows at the position (kNoRow: at the end; past the end: the rows between come
    // too). False, with nothing inserted, when the list would hold more than kMaxRows rows.
    virtual bool InsertRows(uint16_t position, int16_t count);
    virtual bool AppendColumns(const ListColumnStyle& style, uint16_t count);
    // Inserts `count` columns of the style at the position (past the end: the columns between come
    // too), then lays the columns out.
    virtual bool InsertColumns(int16_t position, const ListColumnStyle& style, uint16_t count);
    virtual bool DeleteColumns(int16_t position, uint16_t count);
    // The column's style, the list's; throws std::out_of_range for a column that is not there.
    virtual const ListColumnStyle* GetColumnStyle(int16_t column) const;
    virtual ListColumnStyle* GetColumnStyle(int16_t column);
    virtual uint16_t GetColumnGap() const;
    virtual int16_t GetItemHeight() const;
    // Copies the style's tab record into the column's style (std::out_of_range for a column that is not
    // there), then lays the columns out.
    virtual void SetColumnStyle(const ListColumnStyle& style, int16_t column);
    // The space after every column; the columns are laid out again.
    virtual void SetColumnGap(uint16_t gap);
    virtual void GetHeaderFlags(bool& isButton, bool& isDraggable, bool& isResizable) const;
    virtual int16_t GetHeaderHeight() const;
    virtual int16_t GetHeaderItemCount() const;
    // The header item of the column; empty or 0 for a column past the header's items.
    virtual String GetHeaderItemText(uint16_t column) const;
    virtual int16_t GetHeaderItemSize(uint16_t column) const;
    virtual int16_t GetHeaderItemArrowType(uint16_t column) const;
    virtual void SetHeaderFlags(bool isButton, bool isDraggable, bool isResizable);
    virtual void SetHeaderItemCount(uint16_t count);
    // Each acts on a header item below the header's count only.
    virtual void SetHeaderItemText(const String& text, uint16_t column);
    virtual void SetHeaderItemFont(const TextStyle& style, uint16_t column);
    virtual void SetHeaderItemFlags(uint16_t flags, uint8_t set, uint16_t column);
    virtual void SetHeaderItemSize(uint16_t size, uint16_t column);
    virtual void SetHeaderItemMinSize(uint16_t size, uint16_t column);
    virtual void SetHeaderItemArrowType(uint16_t arrowType, uint16_t column);
    // Attaches a control of the same dialog, whose item comes before the list's, to an existing column
    // (null detaches the column's control); false otherwise.
    virtual bool SetColumnControl(DialogControl* control, uint16_t column);
    virtual String GetCellText(uint16_t row, uint16_t column) const;
    virtual void SetCellText(const String& text, uint16_t row, uint16_t column);
    // Lays the columns out from their styles, each starting no further left than where the one before
    // it ended plus the gap (a column that would overlap is moved right, and stays so), and hands the
    // host the tab records.
    virtual void LayoutColumns();

    void EnableDraw(bool enable);
    // The column's proxy, control and shown flag; null or false when the column controls are disabled,
    // when there are none, or for a column past them.
    FieldProxy* GetFieldProxy(uint16_t column) const;
    DialogControl* GetColumnControl(uint16_t column) const;
    bool IsColumnControlShown(uint16_t column) const;
    // Sets the shown flag of the column's proxy (kNoColumn: every column's) and puts the column's control on
    // its tab field when shown, or takes it off.
    void ShowColumnControls(bool show, uint16_t column = kNoColumn);
    // The row whose values live in the column controls; kNoRow when none.
    uint16_t GetEditRow() const { return editRow_; }
    bool AreProxiesEnabled() const { return proxiesEnabled_; }
    // While disabled the column controls are ignored.
    void EnableProxies(bool enable) { proxiesEnabled_ = enable; }
    // Null until CreateHostItem.
    const std::shared_ptr<DG::MultiSelListBox>& GetHostItem() const { return hostList_; }

private:
    int16_t DialogId() const;
    int16_t ItemId() const;
    bool IsValidRow(uint16_t row) const;
    // Keeps the edit row's values of the column controls, then loads the row's (kNoRow: no row) into
    // them and puts them on their tab fields.
    void MoveEditRow(uint16_t row);
    // A setting of the column control's kind holding the text, made without writing to the control.
    static Setting* ConvertText(const DialogControl& control, const String& text);
    // Disables drawing for the length of a change and redraws the list at its end.
    class DrawPause;

    std::shared_ptr<DG::MultiSelListBox> hostList_;
    ColumnList columnStyles_;
    std::unique_ptr<ProxyList> proxies_;
    uint16_t editRow_ = kNoRow;
    PanelPoint clickPosition_;
    uint16_t columnGap_ = 0;
    bool proxiesEnabled_ = true;
};

}  // namespace morvaine
