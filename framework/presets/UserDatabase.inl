// The user database's core: its entries, names, merges and default key. Included by UserDatabase.h.
#pragma once

#include "framework/presets/UserDatabase.h"
#include "framework/foundation/XMLUnit.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

namespace morvaine {

template <typename Record, typename Database, typename Collection, typename Key>
void UserDatabase<Record, Database, Collection, Key>::Clear()
{
    records_.clear();
    defaultKey_ = Key();
    names_.index.reset();
}

template <typename Record, typename Database, typename Collection, typename Key>
void UserDatabase<Record, Database, Collection, Key>::Merge(const Package& other, uint32_t, PackageStore&)
{
    const auto* incoming = dynamic_cast<const UserDatabase*>(&other);
    if (incoming == nullptr)
        return;
    // Listed first: merging changes this database, which may be the other one.
    std::vector<Entry> entries;
    for (const auto& [key, record] : incoming->records_)
        entries.push_back(Entry{key, record});
    const NameIndexHold names(*this);
    for (const Entry& entry : entries)
        MergeEntry(entry);
}

template <typename Record, typename Database, typename Collection, typename Key>
std::unique_ptr<Database> UserDatabase<Record, Database, Collection, Key>::CloneFiltered(
    const FilterPointer& filter) const
{
    auto copy = std::make_unique<Database>();
    UserDatabase& made = *copy;
    for (const auto& [key, record] : records_) {
        if (record == nullptr || (filter != nullptr && !filter->Accept(Entry{key, record})))
            continue;
        made.records_.emplace(key, RecordPointer(record->Clone()));
    }
    return copy;
}

template <typename Record, typename Database, typename Collection, typename Key>
Key UserDatabase<Record, Database, Collection, Key>::InsertRecord(const Key& templateKey, const String& name,
                                                                   const Key& wantedKey)
{
    const RecordPointer model = FindRecord(templateKey, false);
    String recordName = name;
    if (model != nullptr)
        recordName = model->GetName();
    else if (recordName.IsEmpty())
        recordName = userdatabase::GetUntitledName();
    Entry entry{wantedKey, nullptr};
    if (model != nullptr)
        entry.record = RecordPointer(model->Clone());
    else
        entry.record = RecordPointer(records_.CreateDefaultRecord());
    entry.record->SetName(recordName);
    if (!entry.key.IsValid())
        NewKey(entry.key);
    MakeNameUnique(entry);
    records_[entry.key] = entry.record;
    IndexName(entry.key, entry.record);
    return entry.key;
}

template <typename Record, typename Database, typename Collection, typename Key>
bool UserDatabase<Record, Database, Collection, Key>::SetDeleted(const Key& key, bool deleted)
{
    const RecordPointer record = FindRecord(key, false);
    if (record == nullptr)
        return false;
    record->SetDeleted(deleted);
    return true;
}

template <typename Record, typename Database, typename Collection, typename Key>
void UserDatabase<Record, Database, Collection, Key>::RemoveEmptyEntries()
{
    std::erase_if(records_, [](const auto& entry) { return entry.second == nullptr; });
    // The entries erased held no record, so the index held none of them.
    if (names_.index != nullptr)
        names_.index->listSize = records_.size();
}

template <typename Record, typename Database, typename Collection, typename Key>
void UserDatabase<Record, Database, Collection, Key>::MakeNameUnique(const Entry& entry)
{
    if (entry.record == nullptr)
        return;
    const String wanted = entry.record->GetName();
    Entry clash;
    const String unique = MakeUniqueName(wanted, kNameItem, entry.record.get(), &clash);
    if (clash.record != nullptr && clash.record->IsDeleted()) {
        clash.record->SetName(unique);
        entry.record->SetName(wanted);
        IndexName(clash.key, clash.record);
    } else {
        entry.record->SetName(unique);
    }
    // The entry's record may be stored already (a merged record that replaced a stored one).
    if (names_.index == nullptr)
        return;
    if (const ConstIterator stored = records_.find(entry.key);
        stored != records_.end() && stored->second == entry.record)
        IndexName(entry.key, entry.record);
}

template <typename Record, typename Database, typename Collection, typename Key>
void UserDatabase<Record, Database, Collection, Key>::MergeEntry(const Entry& entry)
{
    if (!entry.key.IsValid() || entry.record == nullptr)
        return;
    Iterator found = Find(entry.key);
    if (found != End() && found->second == nullptr) {
        Erase(found);
        found = End();
    }
    if (found == End()) {
        AddEntry(entry);
        return;
    }
    if (!found->second->IsReplacedBy(*entry.record))
        return;
    ReplaceRecord(found, entry);
    MakeNameUnique(Entry{found->first, found->second});
}

template <typename Record, typename Database, typename Collection, typename Key>
void UserDatabase<Record, Database, Collection, Key>::AddEntry(const Entry& entry)
{
    if (entry.record == nullptr)
        return;
    const Key key = InsertRecord(Key(), entry.record->GetName(), entry.key);
    const Iterator placeholder = Find(key);
    if (!key.IsValid() || placeholder == End())
        return;
    entry.record->SetName(placeholder->second->GetName());
    ReplaceRecord(placeholder, entry);
}

template <typename Record, typename Database, typename Collection, typename Key>
void UserDatabase<Record, Database, Collection, Key>::Erase(Iterator at)
{
    const Key key = at->first;
    records_.erase(at);
    IndexName(key, nullptr);
}

template <typename Record, typename Database, typename Collection, typename Key>
void UserDatabase<Record, Database, Collection, Key>::ReplaceRecord(Iterator at, const Entry& entry)
{
    at->second = entry.record;
    IndexName(at->first, entry.record);
}

template <typename Record, typename Database, typename Collection, typename Key>
auto UserDatabase<Record, Database, Collection, Key>::GetRecord(const Key& key, bool createMissing) -> RecordPointer
{
    if (!key.IsValid())
        return nullptr;
    if (RecordPointer record = FindRecord(key, false); record != nullptr || !createMissing)
        return record;
    const Key made = InsertRecord(Key(), userdatabase::GetMissingName(), key);
    RecordPointer placeholder = FindRecord(made, false);
    placeholder->SetDeleted(true);
    placeholder->SetTimestamp(DateTime());
    return placeholder;
}

template <typename Record, typename Database, typename Collection, typename Key>
auto UserDatabase<Record, Database, Collection, Key>::FindRecord(const Key& key, bool skipDeleted) const
    -> RecordPointer
{
    if (!key.IsValid())
        return nullptr;
    const ConstIterator found = records_.find(key);
    if (found == records_.end() || found->second == nullptr)
        return nullptr;
    if (skipDeleted && found->second->IsDeleted())
        return nullptr;
    return found->second;
}

template <typename Record, typename Database, typename Collection, typename Key>
Key UserDatabase<Record, Database, Collection, Key>::GetDefaultKey()
{
    if (FindRecord(defaultKey_, true) != nullptr)
        return defaultKey_;
    defaultKey_ = Key();
    for (const auto& [key, record] : records_) {
        if (key.IsValid() && record != nullptr && !record->IsDeleted()) {
            defaultKey_ = key;
            break;
        }
    }
    return defaultKey_;
}

template <typename Record, typename Database, typename Collection, typename Key>
void UserDatabase<Record, Database, Collection, Key>::SetDefaultKey(const Key& key)
{
    if (FindRecord(key, true) != nullptr)
        defaultKey_ = key;
}

template <typename Record, typename Database, typename Collection, typename Key>
Key UserDatabase<Record, Database, Collection, Key>::FindKeyByName(const String& name, const Key& excluded) const
{
    for (const auto& [key, record] : records_) {
        if (key != excluded && record != nullptr && record->GetName() == name)
            return key;
    }
    return Key();
}

template <typename Record, typename Database, typename Collection, typename Key>
String UserDatabase<Record, Database, Collection, Key>::GetItemText(const Entry& entry, uint32_t index) const
{
    String text;
    if (entry.record == nullptr)
        return text;
    const std::unique_ptr<Shipping> item = entry.record->GetItem(index, false);
    if (const auto* unit = dynamic_cast<const XMLUnit*>(item.get()); unit == nullptr || !unit->GetText(text))
        text.Clear();
    return text;
}

template <typename Record, typename Database, typename Collection, typename Key>
String UserDatabase<Record, Database, Collection, Key>::MakeUniqueName(const String& wanted, uint32_t index,
                                                                      Entry* clash) const
{
    return MakeUniqueName(wanted, index, nullptr, clash);
}

template <typename Record, typename Database, typename Collection, typename Key>
String UserDatabase<Record, Database, Collection, Key>::MakeUniqueName(const String& wanted, uint32_t index,
                                                                      const Record* self, Entry* clash) const
{
    if (index == kNameItem && names_.holds > 0)
        return MakeUniqueNameFromIndex(wanted, self, clash);
    userdatabase::UniqueName unique(wanted);
    bool clashFound = false;
    for (const auto& [key, record] : records_) {
        if (record == nullptr || record.get() == self)
            continue;
        const Entry entry{key, record};
        if (unique.Offer(GetItemText(entry, index)) && !clashFound) {
            clashFound = true;
            if (clash != nullptr)
                *clash = entry;
        }
    }
    return unique.GetResult();
}

// ---- The name index ----

template <typename Record, typename Database, typename Collection, typename Key>
UserDatabase<Record, Database, Collection, Key>::NameIndexHold::NameIndexHold(UserDatabase& database)
    : database_(database)
{
    ++database_.names_.holds;
}

template <typename Record, typename Database, typename Collection, typename Key>
UserDatabase<Record, Database, Collection, Key>::NameIndexHold::~NameIndexHold()
{
    if (--database_.names_.holds == 0)
        database_.names_.index.reset();
}

template <typename Record, typename Database, typename Collection, typename Key>
auto UserDatabase<Record, Database, Collection, Key>::NameIndex::NameHolders(const std::string& name) -> Holders&
{
    return byName[name];
}

template <typename Record, typename Database, typename Collection, typename Key>
auto UserDatabase<Record, Database, Collection, Key>::NameIndex::NumberHolders(const std::string& name) -> Holders&
{
    std::string stem;
    std::string number;
    userdatabase::SplitNumberedName(name.c_str(), stem, number);
    return byStem[stem][number];
}

template <typename Record, typename Database, typename Collection, typename Key>
void UserDatabase<Record, Database, Collection, Key>::NameIndex::File(const Key& key, const Record* record,
                                                                      const String& name)
{
    const std::string text = name.GetCString();
    byKey.emplace(key, Filed{record, name});
    NameHolders(text).insert(key);
    NumberHolders(text).insert(key);
}

template <typename Record, typename Database, typename Collection, typename Key>
void UserDatabase<Record, Database, Collection, Key>::NameIndex::Unfile(
    typename std::map<Key, Filed>::iterator filed)
{
    const Key& key = filed->first;
    const std::string text = filed->second.name.GetCString();
    if (const auto named = byName.find(text); named != byName.end()) {
        named->second.erase(key);
        if (named->second.empty())
            byName.erase(named);
    }
    std::string stem;
    std::string number;
    userdatabase::SplitNumberedName(text.c_str(), stem, number);
    if (const auto family = byStem.find(stem); family != byStem.end()) {
        if (const auto numbered = family->second.find(number); numbered != family->second.end()) {
            numbered->second.erase(key);
            if (numbered->second.empty())
                family->second.erase(numbered);
        }
        if (family->second.empty())
            byStem.erase(family);
    }
    byKey.erase(filed);
}

template <typename Record, typename Database, typename Collection, typename Key>
void UserDatabase<Record, Database, Collection, Key>::NameIndex::Refile(const Key& key, const Record* record,
                                                                        const String& name)
{
    const auto filed = byKey.find(key);
    if (filed != byKey.end() && record != nullptr &&
        std::strcmp(filed->second.name.GetCString(), name.GetCString()) == 0) {
        // The same name (a placeholder that its record replaces): only the record changes.
        filed->second.record = record;
        return;
    }
    if (filed != byKey.end())
        Unfile(filed);
    if (record != nullptr)
        File(key, record, name);
}

template <typename Record, typename Database, typename Collection, typename Key>
void UserDatabase<Record, Database, Collection, Key>::IndexName(const Key& key, const RecordPointer& record)
{
    NameIndex* index = names_.index.get();
    if (index == nullptr)
        return;
    index->Refile(key, record.get(), record != nullptr ? GetItemText(Entry{key, record}, kNameItem) : String());
    index->listSize = records_.size();
}

template <typename Record, typename Database, typename Collection, typename Key>
auto UserDatabase<Record, Database, Collection, Key>::GetNameIndex() const -> NameIndex&
{
    if (names_.index == nullptr || names_.index->listSize != records_.size()) {
        auto index = std::make_unique<NameIndex>();
        for (const auto& [key, record] : records_) {
            if (record != nullptr)
                index->Refile(key, record.get(), GetItemText(Entry{key, record}, kNameItem));
        }
        index->listSize = records_.size();
        names_.index = std::move(index);
    }
    return *names_.index;
}

template <typename Record, typename Database, typename Collection, typename Key>
String UserDatabase<Record, Database, Collection, Key>::MakeUniqueNameFromIndex(const String& wanted,
                                                                                const Record* self,
                                                                                Entry* clash) const
{
    // The rule of the walk over every entry, offered only the names that can change its result: the
    // wanted name when an entry other than self holds it (the first such in key order is the clash), and
    // one name of the largest number that an entry other than self carries after the wanted name's stem.
    // A name carries a number after the stem exactly when its own stem is that stem, since a stem never
    // ends in a digit.
    const NameIndex& index = GetNameIndex();
    userdatabase::UniqueName unique(wanted);
    const std::string text = wanted.GetCString();
    const auto notSelf = [&index, self](const Key& holder) { return index.byKey.at(holder).record != self; };
    if (const auto named = index.byName.find(text); named != index.byName.end()) {
        const auto holder = std::find_if(named->second.begin(), named->second.end(), notSelf);
        if (holder != named->second.end()) {
            unique.Offer(wanted);
            if (clash != nullptr)
                *clash = Entry{*holder, records_.find(*holder)->second};
        }
    }
    std::string stem;
    std::string number;
    userdatabase::SplitNumberedName(text.c_str(), stem, number);
    if (const auto family = index.byStem.find(stem); family != index.byStem.end()) {
        for (auto numbered = family->second.rbegin(); numbered != family->second.rend(); ++numbered) {
            const auto holder = std::find_if(numbered->second.begin(), numbered->second.end(), notSelf);
            if (holder != numbered->second.end()) {
                unique.Offer(index.byKey.at(*holder).name);
                break;
            }
        }
    }
    return unique.GetResult();
}

}  // namespace morvaine
