// DG's list boxes over the stand-in's dialog store. Every call is logged with its arguments after the
// dialog and the item (texts quoted); a query's answer follows its arguments after " = ".

#include "host/dg/ListBox.h"

#include "standin/libs/Dialogs.h"
#include "standin/libs/ItemStates.h"
#include "standin/libs/io/HostPath.h"

#include <algorithm>
#include <initializer_list>
#include <string>

namespace standin {

// Runs DG's list box calls on the ListBoxState inside a dialog item. A call first goes through
// Reach, which logs it and gives null unless the item is a list box; the row, cell and header
// helpers then narrow that result down and pass null on, so a bad number ends as no change or a
// default answer. Queries add their answer to the last logged call, so nothing else may be logged
// in between. List items, tab fields and header items count from 1, while the vectors behind them
// count from 0.
ListRow* ListBoxState::FindRow(int16_t listItem)
{
    // List item 0 has no row here; the calls that take 0 for every item handle it before they come
    // to this lookup.
    if (listItem < 1 || static_cast<size_t>(listItem) > rows.size())
        return nullptr;
    // The pointer goes into the vector, so it must not be kept across an insertion or deletion of
    // rows.
    return &rows[static_cast<size_t>(listItem) - 1];
}

// Gives the numbers of the selected list items, counted from 1, in ascending order.
std::vector<int16_t> ListBoxState::GetSelected() const
{
    std::vector<int16_t> selected;
    for (size_t i = 0; i < rows.size(); ++i)
        if (rows[i].selected)
            selected.push_back(static_cast<int16_t>(i + 1));
    return selected;
}

// Every row adds an entry, an empty one where the field has no text, so entry i belongs to list
// item i + 1.
std::vector<std::string> ListBoxState::GetColumnTexts(int16_t tabIndex) const
{
    std::vector<std::string> texts;
    for (const ListRow& row : rows) {
        auto found = row.texts.find(tabIndex);
        texts.push_back(found != row.texts.end() ? ToUtf8(found->second) : std::string());
    }
    return texts;
}

std::string ListBoxState::ListRows(const std::string& indent) const
{
    // A list without tab records still shows its one field, as TabCount has it.
    const size_t fields = std::max<size_t>(1, tabs.size());
    std::string lines;
    for (size_t i = 0; i < rows.size(); ++i) {
        std::string line = indent + std::to_string(i + 1);
        for (size_t field = 1; field <= fields; ++field) {
            auto found = rows[i].texts.find(static_cast<int16_t>(field));
            line += ' ' + TypedText(found != rows[i].texts.end() ? ToUtf8(found->second) : std::string());
        }
        if (rows[i].selected)
            line += " (selected)";
        // A line is never empty, since it holds at least its number. Only the first one therefore
        // goes without a line break before it, and the text ends without one.
        lines += (lines.empty() ? "" : "\n") + line;
    }
    return lines;
}

}  // namespace standin

namespace {

using standin::ListBoxState;
using standin::ListColour;
using standin::ListHeaderItem;
using standin::ListRow;
using standin::Quoted;

// Joins the values with single spaces, so 3, 1 and 20 give "3 1 20". Flags passed as bool come out
// as 0 or 1.
std::string Numbers(std::initializer_list<int32_t> values)
{
    std::string text;
    for (int32_t value : values) {
        if (!text.empty())
            text += ' ';
        text += std::to_string(value);
    }
    return text;
}

// The list box, with the call logged; null when the dialog, the item or a list box is missing.
ListBoxState* Reach(const char* name, int16_t dialogId, int16_t item, const std::string& detail = {})
{
    standin::DialogStore& store = standin::GetDialogStore();
    standin::DialogItem* found = store.FindItem(dialogId, item);
    // An item of another kind is treated like a missing one: the call is logged as failed and the
    // caller gets null.
    const bool isList = found != nullptr && found->kind == standin::ItemKind::ListBox;
    store.Log(name, dialogId, item, detail, isList);
    return isList ? &found->listBox : nullptr;
}

// The list item's row, with the call logged (the list item's number before the detail); null when the
// list box or the row is missing.
ListRow* ReachRow(const char* name, int16_t dialogId, int16_t item, int16_t listItem,
                  const std::string& detail = {})
{
    // The log shows only whether the list box was reached. A call with a wrong list item number is
    // logged as found, though the row comes back null.
    ListBoxState* list = Reach(name, dialogId, item, standin::PartDetail(listItem, detail));
    return list != nullptr ? list->FindRow(listItem) : nullptr;
}

// A list without tab records has one tab field.
int16_t TabCount(const ListBoxState& list)
{
    // At least 1, so the first field can hold text, icons and statuses before any tabs are set.
    return static_cast<int16_t>(std::max<size_t>(1, list.tabs.size()));
}

ListRow* FindCell(ListBoxState* list, int16_t listItem, int16_t tabIndex)
{
    // The tab field is checked here because the cells sit in maps keyed by its number: a write
    // with an unchecked number would add a cell for a field the list does not have.
    if (list == nullptr || tabIndex < 1 || tabIndex > TabCount(*list))
        return nullptr;
    return list->FindRow(listItem);
}

// The cell of a status call, which takes a tab field in the item place: the row of the dialog's first
// list box, with the call logged against that list box (the list item and the tab field before the
// detail); null when the dialog has no list box or the cell is missing. Without a list box the call is
// logged against the item place as it was given.
ListRow* ReachStatusCell(const char* name, int16_t dialogId, int16_t tabIndex, int16_t listItem,
                         const std::string& detail = {})
{
    int16_t listBox = tabIndex;
    // Takes the first list box in the order of the dialog's item map. A second list box in the
    // same dialog is out of reach for status calls.
    if (const standin::HostDialog* dialog = standin::GetDialogStore().FindDialog(dialogId); dialog != nullptr)
        for (const auto& [number, item] : dialog->items)
            if (item.kind == standin::ItemKind::ListBox) {
                listBox = number;
                break;
            }
    // The log turns the order round: a call with tab field 2 and list item 5 is logged against the
    // list box with "5 2" and then the detail.
    const std::string arguments = Numbers({listItem, tabIndex}) + (detail.empty() ? "" : " " + detail);
    ListBoxState* list = Reach(name, dialogId, listBox, arguments);
    // Checked after Reach, so a call with a wrong cell is logged too.
    return FindCell(list, listItem, tabIndex);
}

// Header items have a count of their own, set by DGListSetHeaderItemCount; it need not match the
// number of tab fields.
ListHeaderItem* FindHeaderItem(ListBoxState* list, int16_t headerItem)
{
    if (list == nullptr || headerItem < 1 || static_cast<size_t>(headerItem) > list->headerItems.size())
        return nullptr;
    return &list->headerItems[static_cast<size_t>(headerItem) - 1];
}

// Selecting and deselecting: one list item, or every item for 0.
void Select(ListBoxState* list, int16_t listItem, bool selected)
{
    // Accepts null so that callers can pass on the result of Reach untested.
    if (list == nullptr)
        return;
    if (listItem == 0) {
        for (ListRow& row : list->rows)
            row.selected = selected;
    } else if (ListRow* row = list->FindRow(listItem); row != nullptr) {
        // The other rows keep their state, so selecting one list item adds to the selection and
        // does not replace it.
        row->selected = selected;
    }
}

}  // namespace

namespace DG {

// The base class has set the dialog and item numbers by the time the body runs. The count of host
// objects belongs to the dialog item, not to its list box state, hence the second lookup; it
// cannot fail, as Reach has just found the item.
MultiSelListBox::MultiSelListBox(const Panel& panel, int16_t item) : Item(panel, item)
{
    if (ListBoxState* list = Reach("DG::MultiSelListBox::MultiSelListBox", dialogId_, item_); list != nullptr)
        ++standin::GetDialogStore().FindItem(dialogId_, item_)->hostObjects;
}

// Takes back the constructor's count. If the item can no longer be reached, the call is logged as
// failed and there is no count to change.
MultiSelListBox::~MultiSelListBox()
{
    if (ListBoxState* list = Reach("DG::MultiSelListBox::~MultiSelListBox", dialogId_, item_); list != nullptr)
        --standin::GetDialogStore().FindItem(dialogId_, item_)->hostObjects;
}

}  // namespace DG

// Inserts an empty row before the given position, or at the end for -1. With 3 rows, position 1
// puts it first, 4 and -1 put it last, and 0 or 5 is refused with false.
bool DGListInsertItem(int16_t dialogId, int16_t item, int16_t position)
{
    const std::string arguments = std::to_string(position);
    ListBoxState* list = Reach("DGListInsertItem", dialogId, item, arguments);
    if (list == nullptr)
        return false;
    // Held in 32 bits so that adding 1 to the count cannot overflow.
    const auto count = static_cast<int32_t>(list->rows.size());
    const int32_t before = position == -1 ? count + 1 : position;
    // The row limit keeps every list item number within int16_t, which the casts in the other
    // calls rely on. A refusal adds "false" to the log; a successful insertion adds no answer.
    if (before < 1 || before > count + 1 || count >= INT16_MAX) {
        standin::AddAnswerToLastCall("false");
        return false;
    }
    // Rows carry their own selection, colours and cells, so these move along with the rows after
    // the new one, while the numbers of those rows go up by one.
    list->rows.insert(list->rows.begin() + (before - 1), ListRow());
    // Inserting, deleting and setting a text mark the list as filled, once the change has been
    // made; icons, colours and statuses do not.
    standin::GetDialogStore().MarkFilled(dialogId, item);
    return true;
}

void DGListDeleteItem(int16_t dialogId, int16_t item, int16_t listItem)
{
    ListBoxState* list = Reach("DGListDeleteItem", dialogId, item, std::to_string(listItem));
    if (list == nullptr)
        return;
    // 0 deletes every row. The tabs, header items and scroll positions stay.
    if (listItem == 0)
        list->rows.clear();
    else if (list->FindRow(listItem) != nullptr)
        list->rows.erase(list->rows.begin() + (listItem - 1));
    else
        return;
    // Reached only after a deletion, or for list item 0 even when the list was already empty. A
    // wrong number returns above without a mark.
    standin::GetDialogStore().MarkFilled(dialogId, item);
}

// A missing list box gives 0, the same as an empty one.
int16_t DGListGetItemCount(int16_t dialogId, int16_t item)
{
    ListBoxState* list = Reach("DGListGetItemCount", dialogId, item);
    auto count = static_cast<int16_t>(list != nullptr ? list->rows.size() : 0);
    standin::AddAnswerToLastCall(std::to_string(count));
    return count;
}

GS::UniString DGListGetTabItemText(int16_t dialogId, int16_t item, int16_t listItem, int16_t tabIndex)
{
    const std::string arguments = Numbers({listItem, tabIndex});
    ListRow* row = FindCell(Reach("DGListGetTabItemText", dialogId, item, arguments), listItem, tabIndex);
    GS::UniString text;
    // Looked up with find and not with the index operator, which would add an empty text to a cell
    // that is only being read.
    if (row != nullptr)
        if (auto found = row->texts.find(tabIndex); found != row->texts.end())
            text = found->second;
    standin::AddAnswerToLastCall(Quoted(text));
    return text;
}

void DGListSetTabItemText(int16_t dialogId, int16_t item, int16_t listItem, int16_t tabIndex,
                          const GS::UniString& text)
{
    ListBoxState* list =
        Reach("DGListSetTabItemText", dialogId, item, Numbers({listItem, tabIndex}) + " " + Quoted(text));
    if (ListRow* row = FindCell(list, listItem, tabIndex); row != nullptr) {
        // The tab field is in range here because FindCell checked it. An empty text is stored as
        // well and does not remove the cell.
        row->texts[tabIndex] = text;
        standin::GetDialogStore().MarkFilled(dialogId, item);
    }
}

DG::Icon DGListGetTabItemIcon(int16_t dialogId, int16_t item, int16_t listItem, int16_t tabIndex)
{
    const std::string arguments = Numbers({listItem, tabIndex});
    ListRow* row = FindCell(Reach("DGListGetTabItemIcon", dialogId, item, arguments), listItem, tabIndex);
    DG::Icon icon;
    if (row != nullptr)
        if (auto found = row->icons.find(tabIndex); found != row->icons.end())
            icon = found->second;
    // The log gets the icon's resource number; the caller gets the icon itself, a default one for
    // a missing or unset cell.
    standin::AddAnswerToLastCall(std::to_string(icon.GetResourceId()));
    return icon;
}

void DGListSetTabItemIcon(int16_t dialogId, int16_t item, int16_t listItem, int16_t tabIndex, const DG::Icon& icon)
{
    ListBoxState* list =
        Reach("DGListSetTabItemIcon", dialogId, item, Numbers({listItem, tabIndex, icon.GetResourceId()}));
    // Unlike a text, an icon does not mark the list as filled.
    if (ListRow* row = FindCell(list, listItem, tabIndex); row != nullptr)
        row->icons[tabIndex] = icon;
}

void DGListGetItemColor(int16_t dialogId, int16_t item, int16_t listItem, uint16_t* red, uint16_t* green,
                        uint16_t* blue)
{
    // Stays at its default when the row is missing, so the outputs are written in that case too.
    // Each output pointer may be null.
    ListColour colour;
    if (ListRow* row = ReachRow("DGListGetItemColor", dialogId, item, listItem); row != nullptr)
        colour = row->colour;
    standin::AddAnswerToLastCall(Numbers({colour.red, colour.green, colour.blue}));
    if (red != nullptr)
        *red = colour.red;
    if (green != nullptr)
        *green = colour.green;
    if (blue != nullptr)
        *blue = colour.blue;
}

void DGListSetItemColor(int16_t dialogId, int16_t item, int16_t listItem, uint16_t red, uint16_t green,
                        uint16_t blue)
{
    if (ListRow* row = ReachRow("DGListSetItemColor", dialogId, item, listItem, Numbers({red, green, blue}));
        row != nullptr)
        row->colour = ListColour{red, green, blue};
}

void DGListSetItemBackgroundColor(int16_t dialogId, int16_t item, int16_t listItem, uint16_t red, uint16_t green,
                                  uint16_t blue)
{
    // Kept apart from the text colour, so DGListGetItemColor does not report it.
    if (ListRow* row =
            ReachRow("DGListSetItemBackgroundColor", dialogId, item, listItem, Numbers({red, green, blue}));
        row != nullptr)
        row->background = ListColour{red, green, blue};
}

void DGListSetItemStyle(int16_t dialogId, int16_t item, int16_t listItem, int16_t style)
{
    if (ListRow* row = ReachRow("DGListSetItemStyle", dialogId, item, listItem, std::to_string(style)); row != nullptr)
        row->style = style;
}

// The tab field stands where other calls take the item, so the list box is not named by the caller
// but found through ReachStatusCell. A cell whose status was never set gives 0, the same as a
// missing cell.
int32_t DGListGetItemStatus(int16_t dialogId, int16_t tabIndex, int16_t listItem)
{
    ListRow* row = ReachStatusCell("DGListGetItemStatus", dialogId, tabIndex, listItem);
    int32_t status = 0;
    if (row != nullptr)
        if (auto found = row->statuses.find(tabIndex); found != row->statuses.end())
            status = found->second;
    standin::AddAnswerToLastCall(std::to_string(status));
    return status;
}

void DGListSetItemStatus(int16_t dialogId, int16_t tabIndex, int16_t listItem, int32_t status)
{
    const std::string arguments = std::to_string(status);
    if (ListRow* row = ReachStatusCell("DGListSetItemStatus", dialogId, tabIndex, listItem, arguments); row != nullptr)
        row->statuses[tabIndex] = status;
}

DGUserData DGListGetItemUserData(int16_t dialogId, int16_t item, int16_t listItem)
{
    // A missing row gives 0, which cannot be told from a stored 0.
    ListRow* row = ReachRow("DGListGetItemUserData", dialogId, item, listItem);
    DGUserData value = row != nullptr ? row->userData : 0;
    standin::AddAnswerToLastCall(std::to_string(value));
    return value;
}

void DGListSetItemUserData(int16_t dialogId, int16_t item, int16_t listItem, DGUserData value)
{
    if (ListRow* row = ReachRow("DGListSetItemUserData", dialogId, item, listItem, std::to_string(value));
        row != nullptr)
        row->userData = value;
}

void DGListRedrawItem(int16_t dialogId, int16_t item, int16_t listItem)
{
    if (ListRow* row = ReachRow("DGListRedrawItem", dialogId, item, listItem); row != nullptr)
        ++row->redraws;
}

// Finds the first selected list item at or after the given one, 0 if there is none. With items 2
// and 5 selected, a start at 0 gives 2, at 3 gives 5 and at 6 gives 0. To walk through a
// selection, go on from the last result plus 1, or the same item comes back.
int16_t DGListGetSelected(int16_t dialogId, int16_t item, int16_t listItem)
{
    const std::string arguments = std::to_string(listItem);
    ListBoxState* list = Reach("DGListGetSelected", dialogId, item, arguments);
    int16_t selected = 0;
    // Numbers below 1 start at the first row; a start past the end skips the loop.
    if (list != nullptr)
        for (size_t i = static_cast<size_t>(std::max<int16_t>(listItem, 1)); i <= list->rows.size(); ++i)
            if (list->rows[i - 1].selected) {
                selected = static_cast<int16_t>(i);
                break;
            }
    standin::AddAnswerToLastCall(std::to_string(selected));
    return selected;
}

// List item 0 selects every row.
void DGListSelectItem(int16_t dialogId, int16_t item, int16_t listItem)
{
    Select(Reach("DGListSelectItem", dialogId, item, std::to_string(listItem)), listItem, true);
}

// List item 0 clears the whole selection.
void DGListDeselectItem(int16_t dialogId, int16_t item, int16_t listItem)
{
    Select(Reach("DGListDeselectItem", dialogId, item, std::to_string(listItem)), listItem, false);
}

void DGListSetTabData(int16_t dialogId, int16_t item, int16_t count, const DGListTabData* tabData)
{
    std::string detail = std::to_string(count);
    // The null test comes before the array is read, since the detail is built before the arguments
    // are judged. Two tabs are logged as "2 [0 50] [50 120]".
    for (int16_t i = 0; tabData != nullptr && i < count; ++i)
        detail += " [" + Numbers({tabData[i].begPos, tabData[i].endPos}) + "]";
    ListBoxState* list = Reach("DGListSetTabData", dialogId, item, detail);
    // A null array is accepted only with a count of 0, which removes the tab records.
    if (list == nullptr || count < 0 || (count > 0 && tabData == nullptr))
        return;
    list->tabs.assign(tabData, tabData + count);
    // Taken after the assignment, so it is the new count, and 1 when the tabs were removed: the
    // first field keeps its cells.
    const int16_t tabs = TabCount(*list);
    for (ListRow& row : list->rows) {
        // Drops the cells past the last field. Going from 3 tabs to 2, upper_bound(2) starts at
        // key 3, so fields 1 and 2 survive. Without this, old cells would come back when the tab
        // count grows again.
        row.texts.erase(row.texts.upper_bound(tabs), row.texts.end());
        row.icons.erase(row.icons.upper_bound(tabs), row.icons.end());
        row.statuses.erase(row.statuses.upper_bound(tabs), row.statuses.end());
    }
    // The dialog items tied to dropped fields go the same way.
    list->tabItems.erase(list->tabItems.upper_bound(tabs), list->tabItems.end());
}

void DGListSetDialItemOnTabField(int16_t dialogId, int16_t item, int16_t tabIndex, int16_t dialogItem)
{
    ListBoxState* list = Reach("DGListSetDialItemOnTabField", dialogId, item, Numbers({tabIndex, dialogItem}));
    if (list == nullptr || tabIndex < 1 || tabIndex > TabCount(*list))
        return;
    // 0 unties the field from its dialog item. Another number replaces an earlier one and is
    // stored without looking the item up.
    if (dialogItem == 0)
        list->tabItems.erase(tabIndex);
    else
        list->tabItems[tabIndex] = dialogItem;
}

int16_t DGListGetItemHeight(int16_t dialogId, int16_t item)
{
    ListBoxState* list = Reach("DGListGetItemHeight", dialogId, item);
    int16_t height = list != nullptr ? list->itemHeight : int16_t{0};
    standin::AddAnswerToLastCall(std::to_string(height));
    return height;
}

int16_t DGListGetScrollPosition(int16_t dialogId, int16_t item)
{
    ListBoxState* list = Reach("DGListGetScrollPosition", dialogId, item);
    int16_t position = list != nullptr ? list->scrollPosition : int16_t{0};
    standin::AddAnswerToLastCall(std::to_string(position));
    return position;
}

void DGListSetScrollPosition(int16_t dialogId, int16_t item, int16_t scrollPosition)
{
    if (ListBoxState* list = Reach("DGListSetScrollPosition", dialogId, item, std::to_string(scrollPosition));
        list != nullptr)
        list->scrollPosition = scrollPosition;
}

int16_t DGListGetHScrollPosition(int16_t dialogId, int16_t item)
{
    ListBoxState* list = Reach("DGListGetHScrollPosition", dialogId, item);
    int16_t position = list != nullptr ? list->hScrollPosition : int16_t{0};
    standin::AddAnswerToLastCall(std::to_string(position));
    return position;
}

void DGListSetHScrollPosition(int16_t dialogId, int16_t item, int16_t scrollPosition)
{
    if (ListBoxState* list = Reach("DGListSetHScrollPosition", dialogId, item, std::to_string(scrollPosition));
        list != nullptr)
        list->hScrollPosition = scrollPosition;
}

void DGListEnableDraw(int16_t dialogId, int16_t item)
{
    // A plain flag and not a depth: one enable undoes any number of disables.
    if (ListBoxState* list = Reach("DGListEnableDraw", dialogId, item); list != nullptr)
        list->drawEnabled = true;
}

void DGListDisableDraw(int16_t dialogId, int16_t item)
{
    if (ListBoxState* list = Reach("DGListDisableDraw", dialogId, item); list != nullptr)
        list->drawEnabled = false;
}

void DGListGetHeaderFlags(int16_t dialogId, int16_t item, bool* isButton, bool* isDraggable, bool* isResizable)
{
    ListBoxState* list = Reach("DGListGetHeaderFlags", dialogId, item);
    // All three start as false, which is the answer for a missing list box.
    bool flags[3] = {};
    if (list != nullptr) {
        flags[0] = list->headerIsButton;
        flags[1] = list->headerIsDraggable;
        flags[2] = list->headerIsResizable;
    }
    standin::AddAnswerToLastCall(Numbers({flags[0], flags[1], flags[2]}));
    if (isButton != nullptr)
        *isButton = flags[0];
    if (isDraggable != nullptr)
        *isDraggable = flags[1];
    if (isResizable != nullptr)
        *isResizable = flags[2];
}

void DGListSetHeaderFlags(int16_t dialogId, int16_t item, bool isButton, bool isDraggable, bool isResizable)
{
    ListBoxState* list = Reach("DGListSetHeaderFlags", dialogId, item, Numbers({isButton, isDraggable, isResizable}));
    if (list == nullptr)
        return;
    list->headerIsButton = isButton;
    list->headerIsDraggable = isDraggable;
    list->headerIsResizable = isResizable;
}

int16_t DGListGetHeaderHeight(int16_t dialogId, int16_t item)
{
    ListBoxState* list = Reach("DGListGetHeaderHeight", dialogId, item);
    int16_t height = list != nullptr ? list->headerHeight : int16_t{0};
    standin::AddAnswerToLastCall(std::to_string(height));
    return height;
}

int16_t DGListGetHeaderItemCount(int16_t dialogId, int16_t item)
{
    ListBoxState* list = Reach("DGListGetHeaderItemCount", dialogId, item);
    auto count = static_cast<int16_t>(list != nullptr ? list->headerItems.size() : 0);
    standin::AddAnswerToLastCall(std::to_string(count));
    return count;
}

void DGListSetHeaderItemCount(int16_t dialogId, int16_t item, int16_t count)
{
    // A smaller count drops header items from the end; a larger one adds default ones and leaves
    // the others as they were. A negative count is logged but changes nothing.
    if (ListBoxState* list = Reach("DGListSetHeaderItemCount", dialogId, item, std::to_string(count));
        list != nullptr && count >= 0)
        list->headerItems.resize(static_cast<size_t>(count));
}

GS::UniString DGListGetHeaderItemText(int16_t dialogId, int16_t item, int16_t headerItem)
{
    const std::string arguments = std::to_string(headerItem);
    ListHeaderItem* found = FindHeaderItem(Reach("DGListGetHeaderItemText", dialogId, item, arguments), headerItem);
    GS::UniString text = found != nullptr ? found->text : GS::UniString();
    standin::AddAnswerToLastCall(Quoted(text));
    return text;
}

void DGListSetHeaderItemText(int16_t dialogId, int16_t item, int16_t headerItem, const GS::UniString& text)
{
    ListBoxState* list =
        Reach("DGListSetHeaderItemText", dialogId, item, std::to_string(headerItem) + " " + Quoted(text));
    if (ListHeaderItem* found = FindHeaderItem(list, headerItem); found != nullptr)
        found->text = text;
}

void DGListSetHeaderItemFont(int16_t dialogId, int16_t item, int16_t headerItem, int16_t style)
{
    ListBoxState* list = Reach("DGListSetHeaderItemFont", dialogId, item, Numbers({headerItem, style}));
    // The number goes into the header item's style, with no check of its value.
    if (ListHeaderItem* found = FindHeaderItem(list, headerItem); found != nullptr)
        found->style = style;
}

// Changes only the bits named in flags. With 5 stored, setting 2 gives 7, and clearing 4 then
// gives 3.
void DGListSetHeaderItemFlags(int16_t dialogId, int16_t item, int16_t headerItem, uint16_t flags, bool set)
{
    ListBoxState* list = Reach("DGListSetHeaderItemFlags", dialogId, item, Numbers({headerItem, flags, set}));
    ListHeaderItem* found = FindHeaderItem(list, headerItem);
    if (found == nullptr)
        return;
    if (set)
        found->flags = static_cast<uint16_t>(found->flags | flags);
    else
        found->flags = static_cast<uint16_t>(found->flags & ~flags);
}

int16_t DGListGetHeaderItemSize(int16_t dialogId, int16_t item, int16_t headerItem)
{
    const std::string arguments = std::to_string(headerItem);
    ListHeaderItem* found = FindHeaderItem(Reach("DGListGetHeaderItemSize", dialogId, item, arguments), headerItem);
    int16_t size = found != nullptr ? found->size : int16_t{0};
    standin::AddAnswerToLastCall(std::to_string(size));
    return size;
}

void DGListSetHeaderItemSize(int16_t dialogId, int16_t item, int16_t headerItem, int16_t size)
{
    ListBoxState* list = Reach("DGListSetHeaderItemSize", dialogId, item, Numbers({headerItem, size}));
    // The minimum wins over a smaller size: with a minimum of 30, a size of 20 is stored as 30.
    // The caller can read the stored size back with DGListGetHeaderItemSize.
    if (ListHeaderItem* found = FindHeaderItem(list, headerItem); found != nullptr)
        found->size = std::max(size, found->minSize);
}

void DGListSetHeaderItemMinSize(int16_t dialogId, int16_t item, int16_t headerItem, int16_t size)
{
    ListBoxState* list = Reach("DGListSetHeaderItemMinSize", dialogId, item, Numbers({headerItem, size}));
    if (ListHeaderItem* found = FindHeaderItem(list, headerItem); found != nullptr) {
        found->minSize = size;
        // Keeps the size from falling below the new minimum. A size of 30 becomes 40 under a
        // minimum of 40, and a later minimum of 10 leaves it at 40.
        found->size = std::max(found->size, size);
    }
}

int16_t DGListGetHeaderItemArrowType(int16_t dialogId, int16_t item, int16_t headerItem)
{
    const std::string arguments = std::to_string(headerItem);
    ListHeaderItem* found =
        FindHeaderItem(Reach("DGListGetHeaderItemArrowType", dialogId, item, arguments), headerItem);
    // A missing header item gives 0.
    int16_t arrowType = found != nullptr ? found->arrowType : int16_t{0};
    standin::AddAnswerToLastCall(std::to_string(arrowType));
    return arrowType;
}

void DGListSetHeaderItemArrowType(int16_t dialogId, int16_t item, int16_t headerItem, int16_t arrowType)
{
    ListBoxState* list = Reach("DGListSetHeaderItemArrowType", dialogId, item, Numbers({headerItem, arrowType}));
    if (ListHeaderItem* found = FindHeaderItem(list, headerItem); found != nullptr)
        found->arrowType = arrowType;
}
