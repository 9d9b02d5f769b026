/*
 * Rebuilds a one-level list from the database's sorted entries, then settles which row is
 * selected. The concrete list appends rows through AddRow, and the user data of a new row ties it
 * to its record's key. Old rows are not removed here, so the list is emptied before this fill
 * runs.
 */
#include "framework/presets/UserDataFlatControl.h"

#include "framework/presets/PresetDatabase.h"
#include "framework/runtime/ListControl.h"

namespace morvaine {

template <typename Database, typename List>
void UserDataFlatControl<Database, List>::Fill(iterator& selected, Database& database, const Key& key,
                                               const iterator& position)
{
    this->ClearRowKeys();
    selected = this->End();
    iterator target = this->End();
    iterator last = this->End();
    const auto entries = database.GetSortedEntries();
    for (const Entry& entry : *entries) {
        if (entry.record == nullptr)
            continue;
        const bool isTarget = key.IsValid() && entry.key == key;
        if (!(this->GetShowTarget() && isTarget) && !this->Accept(entry))
            continue;
        iterator row = this->End();
        AddRow(row, entry, nullptr);
        if (row.IsEnd())
            continue;
        // AddRow must have set the row's user data by now, as the key is filed under it.
        this->SetRowKey(entry.key, static_cast<int64_t>(row->GetUserData()));
        if (isTarget)
            target = row;
        last = row;
    }

    // The position is a row number of the list as it was; it counts while the list still has that row.
    if (!key.IsValid() && position.IsEnd())
        return;
    // With no row for the key and no position, the last row added is taken, which is still the end
    // when none was.
    if (!target.IsEnd())
        selected = target;
    else if (!position.IsEnd())
        selected = iterator(new typename iterator::NodeType(position->GetList(), position->GetRow()), kAllRows);
    else
        selected = last;
    if (!selected.IsEnd())
        selected->SetSelected(true);
}

template class UserDataFlatControl<PresetDatabase, ListControl>;

}  // namespace morvaine
