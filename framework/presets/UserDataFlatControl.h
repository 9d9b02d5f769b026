// A user-database list of one level: every record shown in name order (letter case aside), the row of a
// wanted record selected after a fill, or the row at the place the selection had.
#pragma once

#include "framework/presets/UserDataControl.h"
#include "framework/foundation/String.h"

namespace morvaine {

template <typename Database, typename List>
class UserDataFlatControl : public UserDataControl<Database, List> {
public:
    using Entry = typename Database::Entry;
    using Key = typename Database::KeyType;
    using iterator = typename List::iterator;

    // The records in name order, those the filters refuse left out (but for the record of the key when
    // the target is to be shown). Selects the key's row when a key is given; otherwise, while the
    // position is still a row, the row there; else the last row. With no key and a position past the
    // rows, nothing is selected.
    void Fill(iterator& selected, Database& database, const Key& key, const iterator& position) override;
    // Appends a row for the entry showing the text, or the record's display name when text is null;
    // row receives it, or the end when no row was added.
    virtual void AddRow(iterator& row, const Entry& entry, const String* text) = 0;
};

}  // namespace morvaine
