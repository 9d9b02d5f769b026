// What a list control keeps for one of its columns: the column control that edits the column in place
// (not owned), whether it is shown on the column, and the values of the column's cells as settings of
// the control's kind, row by row. The cells grow on demand: a row past their end, or a null cell, has
// no value kept yet.
#pragma once

#include "framework/runtime/Forward.h"
#include "framework/foundation/Setting.h"
#include "framework/foundation/Vector.h"

#include <cstdint>

namespace morvaine {

class FieldProxy {
public:
    // No control, shown, no cells, with room for that many rows.
    explicit FieldProxy(uint16_t reservedRows = 0);
    // The same control and flag, and a clone of every cell.
    FieldProxy(const FieldProxy& other) = default;
    FieldProxy& operator=(const FieldProxy& other) = default;
    virtual ~FieldProxy();

    // A heap copy owned by the caller.
    virtual FieldProxy* Clone() const;
    // Deletes the cells of the rows from `position` on (as many as there are of them).
    virtual void DeleteRows(uint16_t position, uint16_t count);
    // Empty cells for new rows at `position`; rows past the cells' end need none.
    virtual void InsertRows(uint16_t position, uint16_t count);

    DialogControl* GetControl() const { return control_; }
    void SetControl(DialogControl* control) { control_ = control; }
    bool IsShown() const { return shown_; }
    void SetShown(bool shown) { shown_ = shown; }

    // The row's value; null when none is kept. The proxy keeps it.
    Setting* GetCell(uint16_t row) const;
    // The proxy takes the value for the row (the cells grow to hold it) and deletes the one it had.
    void SetCell(uint16_t row, Setting* value);
    // The cells grow to hold the row.
    void ReserveCell(uint16_t row);
    uint32_t GetCellCount() const { return cells_.size(); }

private:
    DialogControl* control_ = nullptr;
    bool shown_ = true;
    Vector<Setting> cells_;
};

}  // namespace morvaine
