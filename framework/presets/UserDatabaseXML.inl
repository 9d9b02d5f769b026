// The user database's XML side: the record list, the filtered proxy and the database's own items.
// Included by UserDatabase.h.
#pragma once

#include "framework/presets/UserDatabase.h"
#include "framework/foundation/XMLPair.h"
#include "framework/foundation/XMLTypeProxy.h"
#include "framework/foundation/XMLUnitKey.h"

#include <algorithm>
#include <iterator>
#include <utility>
#include <vector>

namespace morvaine {

// ---- RecordList ----

template <typename Record, typename Database, typename Collection, typename Key>
std::unique_ptr<Shipping> UserDatabase<Record, Database, Collection, Key>::RecordList::GetItem(uint32_t index, bool)
{
    if (index >= this->size())
        return nullptr;
    return GetItemAt(std::next(this->cbegin(), index));
}

template <typename Record, typename Database, typename Collection, typename Key>
std::unique_ptr<Shipping> UserDatabase<Record, Database, Collection, Key>::RecordList::GetItemAt(
    typename RecordList::const_iterator at)
{
    if (at->second == nullptr)
        return nullptr;
    auto key = std::make_unique<XMLUnitKey<Key>>(at->first, kKeyName, true);
    auto record = std::make_unique<XMLAssemblyProxy>(*at->second);
    return std::make_unique<XMLPair>(std::move(key), std::move(record));
}

template <typename Record, typename Database, typename Collection, typename Key>
std::unique_ptr<Shipping> UserDatabase<Record, Database, Collection, Key>::RecordList::NewItem(const String& name,
                                                                                               const String&)
{
    std::unique_ptr<Record> record = Database::CreateRecord(name);
    if (record == nullptr)
        return nullptr;
    record->SetDefault();
    return std::make_unique<XMLPair>(std::make_unique<XMLUnitKey<Key>>(Key(), kKeyName, true), std::move(record));
}

template <typename Record, typename Database, typename Collection, typename Key>
bool UserDatabase<Record, Database, Collection, Key>::RecordList::AddItem(Shipping& item)
{
    auto* pair = dynamic_cast<XMLPair*>(&item);
    if (pair == nullptr)
        return false;
    const auto* key = dynamic_cast<const XMLUnitKey<Key>*>(pair->GetKey());
    auto* record = dynamic_cast<Record*>(pair->GetValue());
    if (key == nullptr || record == nullptr)
        return false;
    // A document that names a key twice keeps its first record of the key. Refusing the item would fail
    // the whole read, and with it the project's other packages read from the same module data.
    if (this->count(key->GetKeyValue()) != 0)
        return true;
    std::unique_ptr<Record> owned(record);
    pair->ReleaseValue().release();  // owned by `owned` from here on
    this->emplace(key->GetKeyValue(), RecordPointer(std::move(owned)));
    return true;
}

template <typename Record, typename Database, typename Collection, typename Key>
std::unique_ptr<Record> UserDatabase<Record, Database, Collection, Key>::RecordList::CreateDefaultRecord() const
{
    std::unique_ptr<Record> record = Database::CreateRecord(String());
    if (record == nullptr)
        userdatabase::ThrowNoRecordType();
    return record;
}

template <typename Record, typename Database, typename Collection, typename Key>
auto UserDatabase<Record, Database, Collection, Key>::RecordList::GetSortedEntries() const
    -> std::shared_ptr<EntryList>
{
    // Each name is lower-cased once, not at every comparison.
    std::vector<std::pair<String, Entry>> named;
    for (const auto& [key, record] : *this) {
        if (record != nullptr)
            named.emplace_back(record->GetName().ToLower(), Entry{key, record});
    }
    std::stable_sort(named.begin(), named.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    auto sorted = std::make_shared<EntryList>();
    sorted->reserve(named.size());
    for (auto& [name, entry] : named)
        sorted->push_back(std::move(entry));
    return sorted;
}

// ---- FilteredProxy ----

template <typename Record, typename Database, typename Collection, typename Key>
UserDatabase<Record, Database, Collection, Key>::FilteredProxy::FilteredProxy(UserDatabase& database,
                                                                              const FilterList& filters)
    : XMLAssemblyProxy(database), FilterList(filters), database_(database)
{
}

template <typename Record, typename Database, typename Collection, typename Key>
std::unique_ptr<Shipping> UserDatabase<Record, Database, Collection, Key>::FilteredProxy::GetItemByName(
    const String& name, const String&)
{
    return GetItemFromTable(name, kItemNames);
}

template <typename Record, typename Database, typename Collection, typename Key>
std::unique_ptr<Shipping> UserDatabase<Record, Database, Collection, Key>::FilteredProxy::GetItem(
    uint32_t index, bool attributePass)
{
    if (index == 1)
        return std::make_unique<RecordProxy>(*this, database_.records_);
    return database_.GetItem(index, attributePass);
}

template <typename Record, typename Database, typename Collection, typename Key>
bool UserDatabase<Record, Database, Collection, Key>::FilteredProxy::Accept(const Entry& entry) const
{
    for (const FilterPointer& filter : static_cast<const FilterList&>(*this)) {
        if (filter != nullptr && !filter->Accept(entry))
            return false;
    }
    return true;
}

// ---- FilteredProxy::RecordProxy ----

template <typename Record, typename Database, typename Collection, typename Key>
UserDatabase<Record, Database, Collection, Key>::FilteredProxy::RecordProxy::RecordProxy(const FilteredProxy& owner,
                                                                                         RecordList& records)
    : RecordList::Proxy(records), owner_(owner), names_(owner.GetDatabase())
{
}

template <typename Record, typename Database, typename Collection, typename Key>
std::unique_ptr<Shipping> UserDatabase<Record, Database, Collection, Key>::FilteredProxy::RecordProxy::GetItem(
    uint32_t index, bool)
{
    if (index >= this->GetList().size())
        return nullptr;
    const auto at = this->EntryAt(index);
    if (at->second != nullptr && !owner_.Accept(Entry{at->first, at->second}))
        return nullptr;
    return RecordList::GetItemAt(at);
}

template <typename Record, typename Database, typename Collection, typename Key>
bool UserDatabase<Record, Database, Collection, Key>::FilteredProxy::RecordProxy::AddItem(Shipping& item)
{
    auto* pair = dynamic_cast<XMLPair*>(&item);
    if (pair == nullptr)
        return true;
    const auto* key = dynamic_cast<const XMLUnitKey<Key>*>(pair->GetKey());
    auto* record = dynamic_cast<Record*>(pair->GetValue());
    if (key == nullptr || record == nullptr)
        return true;
    std::unique_ptr<Record> owned(record);
    pair->ReleaseValue().release();  // owned by `owned` from here on
    const Entry entry{key->GetKeyValue(), RecordPointer(std::move(owned))};
    this->ResetWalk();
    if (owner_.Accept(entry))
        owner_.GetDatabase().MergeEntry(entry);
    return true;
}

// ---- The database's items ----

template <typename Record, typename Database, typename Collection, typename Key>
std::unique_ptr<Shipping> UserDatabase<Record, Database, Collection, Key>::GetItemByName(const String& name,
                                                                                         const String&)
{
    return GetItemFromTable(name, kItemNames);
}

template <typename Record, typename Database, typename Collection, typename Key>
std::unique_ptr<Shipping> UserDatabase<Record, Database, Collection, Key>::GetItem(uint32_t index, bool)
{
    switch (index) {
    case 0: {
        auto unit = std::make_unique<XMLTypeProxy<Key>>(&defaultKey_, kItemNames[0]);
        unit->SetEnabled(defaultKey_.IsValid());
        return unit;
    }
    case 1:
        return std::make_unique<typename RecordList::Proxy>(records_);
    default:
        return nullptr;
    }
}

}  // namespace morvaine
