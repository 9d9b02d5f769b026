// What a list box item of the host's dialogs holds (host/dg/ListBox.h): its rows with the texts, icons
// and status words of their tab fields, selection, colours, style and user data; its columns' tab records
// and the dialog items put on tab fields; its header; and whether it draws. Every dialog item carries
// one (standin/libs/Dialogs.h); only a list box's is used.
#pragma once

#include "host/dg/Image.h"
#include "host/dg/ListBox.h"
#include "host/dg/Messages.h"
#include "host/gs/UniString.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace standin {

struct ListColour {
    uint16_t red = 0;
    uint16_t green = 0;
    uint16_t blue = 0;

    friend bool operator==(const ListColour&, const ListColour&) = default;
};

struct ListRow {
    std::map<int16_t, GS::UniString> texts;  // by tab field, from 1
    std::map<int16_t, DG::Icon> icons;  // by tab field
    bool selected = false;
    ListColour colour;  // black
    ListColour background{65535, 65535, 65535};  // white
    int16_t style = 0;
    std::map<int16_t, int32_t> statuses;  // by tab field; 0 where none was set
    DGUserData userData = 0;
    int32_t redraws = 0;
};

struct ListHeaderItem {
    GS::UniString text;
    int16_t style = 0;
    uint16_t flags = 0;
    int16_t size = 0;
    int16_t minSize = 0;
    int16_t arrowType = 0;
};

struct ListBoxState {
    std::vector<ListRow> rows;  // list item n is rows[n - 1]
    std::vector<DGListTabData> tabs;  // tab field n is tabs[n - 1]
    std::map<int16_t, int16_t> tabItems;  // the dialog item on each tab field that has one
    int16_t itemHeight = 16;
    int16_t scrollPosition = 1;
    int16_t hScrollPosition = 0;
    bool drawEnabled = true;

    bool headerIsButton = false;
    bool headerIsDraggable = false;
    bool headerIsResizable = false;
    int16_t headerHeight = 0;
    std::vector<ListHeaderItem> headerItems;  // header item n is headerItems[n - 1]

    // The row of a list item; null for 0 or past the count.
    ListRow* FindRow(int16_t listItem);
    // The list items selected, ascending.
    std::vector<int16_t> GetSelected() const;
    // The texts of the tab field, row by row (UTF-8).
    std::vector<std::string> GetColumnTexts(int16_t tabIndex) const;
    // Every row on a line of its own: `indent`, the row's number as the user's dialog rows step names it,
    // the text of each tab field as the user writes a text (TypedText), and " (selected)" for a selected
    // row. The lines are joined by line breaks; empty for a list without rows.
    std::string ListRows(const std::string& indent) const;
};

}  // namespace standin
