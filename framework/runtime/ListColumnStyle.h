// The layout of one column of a list control: the host's tab record of the column (its left and right
// edges in the list's co-ordinates, the host's flags and status word), handed to the host as it is.
#pragma once

#include "host/dg/ListBox.h"

#include <cstdint>

namespace morvaine {

class ListColumnStyle {
public:
    // The flags every style is made with.
    static constexpr uint32_t kFlags = 0x10000000;

    // A column `width` wide starting at `start`; negative values count as 0. The default is the style
    // of new columns: from 0 to 40.
    explicit ListColumnStyle(int16_t width = 40, int16_t start = 0);
    ListColumnStyle(const ListColumnStyle& other) = default;
    // Copies the tab record.
    ListColumnStyle& operator=(const ListColumnStyle& other) = default;
    virtual ~ListColumnStyle();

    // A heap copy owned by the caller.
    virtual ListColumnStyle* Clone() const;
    // The tab record itself.
    virtual DGListTabData* GetTabField();

    const DGListTabData& GetTabData() const { return tabData_; }
    int16_t GetStart() const { return tabData_.begPos; }
    int16_t GetEnd() const { return tabData_.endPos; }
    int32_t GetWidth() const { return tabData_.endPos - tabData_.begPos; }
    // Shifts the column so that it starts there, keeping its width.
    void MoveTo(int16_t start);

private:
    DGListTabData tabData_;
};

}  // namespace morvaine
