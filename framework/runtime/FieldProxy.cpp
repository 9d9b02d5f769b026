/*
 * Holds a column's cells in a vector that may be shorter than the list has rows, so reads, inserts
 * and deletes past its end find nothing to do.
 */
#include "framework/runtime/FieldProxy.h"

#include <algorithm>

namespace morvaine {

FieldProxy::FieldProxy(uint16_t reservedRows) { cells_.reserve(reservedRows); }

FieldProxy::~FieldProxy() = default;

FieldProxy* FieldProxy::Clone() const { return new FieldProxy(*this); }

void FieldProxy::DeleteRows(uint16_t position, uint16_t count)
{
    if (position >= cells_.size())
        return;
    // The 32-bit sum is cut at the last cell: with 5 cells, position 3 and count 10 give end 5,
    // which erases cells 3 and 4.
    const uint32_t end = std::min<uint32_t>(cells_.size(), uint32_t{position} + count);
    cells_.erase(cells_.begin() + position, cells_.begin() + end);
}

void FieldProxy::InsertRows(uint16_t position, uint16_t count)
{
    if (position >= cells_.size())
        return;
    for (uint16_t i = 0; i < count; ++i)
        cells_.insert(cells_.begin() + position, nullptr);
}

Setting* FieldProxy::GetCell(uint16_t row) const { return row < cells_.size() ? cells_[row] : nullptr; }

void FieldProxy::SetCell(uint16_t row, Setting* value)
{
    // The value belongs to the proxy from the call on, so it is deleted here when growing the
    // cells fails.
    try {
        ReserveCell(row);
    } catch (...) {
        delete value;
        throw;
    }
    cells_.Replace(row, value);
}

void FieldProxy::ReserveCell(uint16_t row)
{
    if (row >= cells_.size())
        cells_.resize(uint32_t{row} + 1);
}

}  // namespace morvaine
