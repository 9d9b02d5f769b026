/*
 * Links list rows to record keys through the identifier each row carries as user data. Key lookups
 * go from key to identifier to row, selecting the row found; the reverse goes from row to
 * identifier to key. Both rely on rowKeys_ matching the rows in the list.
 */
#include "framework/presets/UserDataControl.h"

#include "framework/presets/PresetDatabase.h"
#include "framework/runtime/ListControl.h"
#include "framework/runtime/TextStyle.h"
#include "framework/geometry/Colour.h"

namespace morvaine {

template <typename Database, typename List>
auto UserDataControl<Database, List>::FindRowByKey(const Key& key, const Key& fallback) -> iterator
{
    // The fallback replaces only a null key; a valid key without a row still gives the end.
    const Key& wanted = key.IsValid() ? key : fallback;
    if (wanted.IsValid()) {
        // The map is ordered by identifier, so if two rows share a key, the lowest identifier
        // wins.
        for (const auto& [rowId, rowKey] : rowKeys_) {
            if (rowKey == wanted)
                return FindRow(rowId);
        }
    }
    return FindRow(kNoRowId);
}

template <typename Database, typename List>
bool UserDataControl<Database, List>::GetRowStyle(const Entry& entry, TextStyle& style) const
{
    if (entry.record == nullptr)
        return false;
    bool styled = false;
    if (entry.record->IsDeleted()) {
        // Adds italic to the face bits already set, so a bold row stays bold.
        style.SetFaceBits(static_cast<uint16_t>(style.GetFaceBits() | TextStyle::kItalic));
        styled = true;
    }
    if (entry.record->IsHighlighted()) {
        style.SetColour(Colour(1.0, 0.0, 0.0));
        styled = true;
    }
    return styled;
}

template <typename Database, typename List>
auto UserDataControl<Database, List>::FindRow(int64_t rowId) -> iterator
{
    if (rowId == kEndRowId)
        return End();
    for (iterator row = Begin(kAllRows); row != End(); ++row) {
        if (static_cast<int64_t>(row->GetUserData()) == rowId) {
            // Rows selected earlier are not deselected here.
            row->SetSelected(true);
            return row;
        }
    }
    return End();
}

template <typename Database, typename List>
auto UserDataControl<Database, List>::GetRowKey(const const_iterator& row) const -> Key
{
    if (row.IsEnd())
        return Key();
    const auto rowId = static_cast<int64_t>(row->GetUserData());
    if (rowId < 0)
        return Key();
    const auto found = rowKeys_.find(rowId);
    return found != rowKeys_.end() ? found->second : Key();
}

template <typename Database, typename List>
auto UserDataControl<Database, List>::GetRowKey(const const_iterator& row, bool selectedAtEnd) const -> Key
{
    // With no row selected, this Begin is itself the end, and the key comes back null.
    if (row.IsEnd() && selectedAtEnd)
        return GetRowKey(Begin(kSelectedOnly));
    return GetRowKey(row);
}

// The member bodies are visible only here, so another database and list pair needs its own
// instantiation.
template class UserDataControl<PresetDatabase, ListControl>;

}  // namespace morvaine
