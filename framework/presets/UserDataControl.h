// A list of the records of a user database: the filters of the records it shows, the link from each
// row to its record's key and the look of a row. Each row carries an identifier as its user data (the
// row count right after it was added), under which the record's key is kept; the identifiers -3 and -4
// are the lookups' own and name no row.
#pragma once

#include "framework/presets/UserDataFilteredControl.h"
#include "framework/foundation/String.h"

#include <cstdint>
#include <map>

namespace morvaine {

class TextStyle;

template <typename Database, typename List>
class UserDataControl : public UserDataFilteredControl<Database> {
public:
    using Entry = typename Database::Entry;
    using Key = typename Database::KeyType;
    using iterator = typename List::iterator;
    using const_iterator = typename List::const_iterator;

    // The identifier that finds no row, and the one that stands for the end.
    static constexpr int64_t kNoRowId = -3;
    static constexpr int64_t kEndRowId = -4;

    // The rows, every one or (mode 2) the selected ones only.
    virtual const_iterator Begin(int32_t mode) const = 0;
    virtual iterator Begin(int32_t mode) = 0;
    virtual const_iterator End() const = 0;
    virtual iterator End() = 0;
    virtual const_iterator ReverseBegin(int32_t mode) const = 0;
    virtual iterator ReverseBegin(int32_t mode) = 0;
    // Fills the list with the database's records that the filters accept and selects the row of the key,
    // or the row at the position; selected receives the row selected (the end for none).
    virtual void Fill(iterator& selected, Database& database, const Key& key, const iterator& position) = 0;
    // Selects and answers the row of the key (of the fallback when the key is null); the end when
    // neither has a row.
    virtual iterator FindRowByKey(const Key& key, const Key& fallback);
    // A deleted record's row is italic (the face bit 2), a highlighted record's red; false, with the
    // style untouched, when neither applies.
    virtual bool GetRowStyle(const Entry& entry, TextStyle& style) const;
    // Selects and answers the first row whose identifier it is; the end when none has it (and at once
    // for kEndRowId).
    virtual iterator FindRow(int64_t rowId);
    virtual uint16_t GetRowCount() const = 0;
    virtual void ClearRowKeys() { rowKeys_.clear(); }
    virtual void SetRowKey(const Key& key, int64_t rowId) { rowKeys_[rowId] = key; }

    // The key kept for the row; null for the end, a negative identifier or one without a key.
    Key GetRowKey(const const_iterator& row) const;
    // The same, with the first selected row in place of the end when selectedAtEnd is set.
    Key GetRowKey(const const_iterator& row, bool selectedAtEnd) const;

protected:
    std::map<int64_t, Key> rowKeys_;
};

}  // namespace morvaine
