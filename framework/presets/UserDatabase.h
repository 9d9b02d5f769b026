// The framework's store of named user records that the user creates, renames, deletes, restores, carries
// in the project and exchanges through files: written once for any record kind, as a template over the
// record class, the concrete database class that it makes when it makes new databases, the collection
// through which files hold databases, and the key.
//
// The records are kept by key, each through a shared pointer, so that a copy made by Clone shares the
// record objects with its source (CloneFiltered makes new ones). A record is deleted softly: it stays,
// with its key and its name, until a new record claims the name. Names are unique within a database:
// "Untitled" becomes "Untitled1" when it is taken. Records that arrive from another copy of the database
// (a module-data merge, an imported file) are merged by a rule the stored record decides; such a merge
// finds the unique names through an index of the names that it holds while it runs, so that its time
// grows with its records as a walk of every entry per record would not. One record is the default.
//
// The database is a data package and an XML record: the element holds "default" (the default key's text,
// left out while the default key is null) and "records", one element per record in key order, each under
// its record's own tag name with the attribute "key" first. A FilteredProxy stands for the database in a
// file: it lets only the records its filters accept pass, out on writing and in on reading, and it merges
// what it reads instead of replacing the database's content.
//
// Requirements: Record is an XMLAssembly with the operations of PresetRecord that the database calls
// (GetName, IsReplacedBy, IsDeleted, SetName, SetDeleted, SetTimestamp, Clone); Database derives from
// this template, is default-constructible and makes records with a static CreateRecord (tag name), which
// answers null for a tag no record type carries and the current type's record for an empty one;
// Collection has AddItem (item, package); Key is a value with IsValid, Generate and an order, and has a
// text form for XMLTypeProxy.
#pragma once

#include "framework/foundation/DateTime.h"
#include "framework/foundation/IndexCursor.h"
#include "framework/foundation/Package.h"
#include "framework/foundation/String.h"
#include "framework/foundation/XMLAssemblyProxy.h"
#include "framework/foundation/XMLMap.h"
#include "framework/foundation/XMLMapProxy.h"

#include <cstdint>
#include <list>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

namespace morvaine {

// The parts of the database that depend on none of its parameters.
namespace userdatabase {

// The name a record takes when it is made without one: STR# 32703 item 2, "Untitled".
String GetUntitledName();
// The name of the placeholder that stands for a missing record: STR# 32703 item 1, "Missing " (with its
// trailing blank, so that its numbered forms read "Missing 1").
String GetMissingName();
// Throws std::bad_alloc with the text "bad allocation": a database that is asked for a record while no
// record type is registered reports it as a failed allocation.
[[noreturn]] void ThrowNoRecordType();

// Finds the name that a wanted name becomes when it must differ from the names offered to it: the wanted
// name itself while none of them equals it; otherwise its stem (the wanted name without its trailing run
// of digits) followed by the number one above the largest that any offered name carries right after the
// stem ("Wall 2", taken, with "Wall 5" offered gives "Wall 6"). The numbers are compared and counted on
// as decimal digits, so no number is too large to be followed: after "Wall 4294967295" comes "Wall
// 4294967296", not a number that wrapped round to one that may be taken.
class UniqueName {
public:
    explicit UniqueName(const String& wanted);

    // Offers one name held already; true when it is the wanted name.
    bool Offer(const String& name);
    // The wanted name, or its numbered form when a name offered was the wanted one.
    String GetResult() const;

private:
    String wanted_;
    String stem_;
    std::string largest_;  // the largest number seen, in decimal digits without leading zeros ("" is 0)
    bool taken_ = false;
};

// A name split for the unique-name rule: its stem (the name without its trailing run of digits) and
// the number of that run, its digits without leading zeros ("" for none or 0).
void SplitNumberedName(const char* name, std::string& stem, std::string& number);

// Orders numbers in decimal digits without leading zeros by their value.
struct NumberOrder {
    bool operator()(const std::string& a, const std::string& b) const;
};

}  // namespace userdatabase

template <typename Record, typename Database, typename Collection, typename Key>
class UserDatabase : public Package {
public:
    using RecordPointer = std::shared_ptr<Record>;
    using KeyType = Key;

    // One record under its key. Entries are handed around by value; a null record means "no record".
    struct Entry {
        Key key;
        RecordPointer record;
    };

    // A predicate over entries, through which views of the database choose records.
    class Filter {
    public:
        virtual ~Filter() = default;
        virtual bool Accept(const Entry& entry) const = 0;
    };
    using FilterPointer = std::shared_ptr<Filter>;
    using FilterList = std::list<FilterPointer>;
    using EntryList = std::vector<Entry>;

    // The entries by key, which is also the XML element "records". Writing hands out, for each entry
    // with a record, the record's element with the key as its first attribute; reading makes each record
    // from the record type registered under its element's name.
    class RecordList : public std::map<Key, RecordPointer>, public XMLMap {
    public:
        static constexpr const char* kTagName = "records";
        static constexpr const char* kKeyName = "key";

        RecordList() = default;
        // The same entries, sharing their records.
        RecordList(const RecordList& other) = default;
        RecordList& operator=(const RecordList&) = delete;

        const char* GetTagName() const override { return kTagName; }
        uint32_t GetItemCount() const override { return static_cast<uint32_t>(this->size()); }
        // The pair of the n-th key (an attribute) and the n-th record, written under the record's tag;
        // null past the end and for an entry without a record, which has no element to be written as.
        // The entry is reached from the first one: the database writes the list through a Proxy.
        std::unique_ptr<Shipping> GetItem(uint32_t index, bool attributePass) override;
        // The pair of the entry (see GetItem).
        static std::unique_ptr<Shipping> GetItemAt(typename RecordList::const_iterator at);
        // Clearing the list empties it.
        void SetDefault() override { this->clear(); }
        // For the reader: a pair of a null key (the attribute "key") and a new, cleared record of the
        // type registered under the name; null for a name no type carries (the element is skipped).
        std::unique_ptr<Shipping> NewItem(const String& name, const String& prefix) override;
        // For the reader: takes the record of a pair that NewItem made and the reader filled, and files
        // it under the pair's key. A record whose key was read already is dropped (the first one of a key
        // stays) and the read goes on; false only for an item of another kind.
        bool AddItem(Shipping& item) override;

        // A new record of the current record type; throws std::bad_alloc ("bad allocation") when no
        // record type is registered.
        virtual std::unique_ptr<Record> CreateDefaultRecord() const;
        // Copies of the entries that have a record, ordered by name without regard to letter case; equal
        // names keep key order.
        virtual std::shared_ptr<EntryList> GetSortedEntries() const;

        // The list in an XML tree for as long as one element is written or read. The writer asks for
        // every item in index order, once per pass, and the proxy reaches each entry from the one it
        // reached before (see IndexCursor), so that a write takes time linear in the entries. While a
        // proxy lives, the list changes only through it (a writer and a reader change nothing else):
        // a change through it starts its walk afresh, and so does any change of the list's size.
        class Proxy : public XMLMapProxy {
        public:
            explicit Proxy(RecordList& records) : XMLMapProxy(records), list_(records) {}

            std::unique_ptr<Shipping> GetItem(uint32_t index, bool) override
            {
                return index < list_.size() ? GetItemAt(EntryAt(index)) : nullptr;
            }
            std::unique_ptr<Shipping> NewItem(const String& name, const String& prefix) override
            {
                cursor_.Reset();
                return XMLMapProxy::NewItem(name, prefix);
            }
            bool AddItem(Shipping& item) override
            {
                cursor_.Reset();
                return XMLMapProxy::AddItem(item);
            }
            void SetDefault() override
            {
                cursor_.Reset();
                XMLMapProxy::SetDefault();
            }

        protected:
            // The entry at the index, which the caller knows to be below the list's size.
            typename RecordList::iterator EntryAt(uint32_t index)
            {
                return cursor_.Reach(list_.begin(), index, list_.size());
            }
            RecordList& GetList() const { return list_; }
            void ResetWalk() { cursor_.Reset(); }

        private:
            RecordList& list_;
            IndexCursor<typename RecordList::iterator> cursor_;
        };
    };

    using Iterator = typename RecordList::iterator;
    using ConstIterator = typename RecordList::const_iterator;

    // While one is held, the database keeps an index of its records' names (the text of their item
    // kNameItem), through which MakeUniqueName finds the holders of a name and the largest number of a
    // stem without walking every entry; the database's own operations keep it up to date. A merge of
    // many records holds one while it runs. The holder answers for no record of the database being
    // renamed or stored meanwhile other than by the database's own operations (a record renamed through
    // another database that shares it, the record list read into): the index would not see it. Holds
    // nest; the index is made at the first name looked up and goes with the last hold.
    class NameIndexHold {
    public:
        explicit NameIndexHold(UserDatabase& database);
        ~NameIndexHold();
        NameIndexHold(const NameIndexHold&) = delete;
        NameIndexHold& operator=(const NameIndexHold&) = delete;

    private:
        UserDatabase& database_;
    };

    // The database in an XML tree where only the records the filters accept pass: writing leaves the
    // others out, and reading merges each record that the filters accept into the database (MergeEntry)
    // and drops the rest. Reading leaves the database's content as it is but for what it merges; a
    // "default" element read overwrites the default key. The proxy does not own the database, which
    // must outlive it.
    class FilteredProxy : public XMLAssemblyProxy, public FilterList {
    public:
        // The record list as the proxy shows it.
        class RecordProxy : public RecordList::Proxy {
        public:
            RecordProxy(const FilteredProxy& owner, RecordList& records);

            // The record list's item, or null for an entry whose record the filters refuse.
            std::unique_ptr<Shipping> GetItem(uint32_t index, bool attributePass) override;
            // Merges the record of a filled pair into the database when the filters accept it; a refused
            // record is dropped. True in every case.
            bool AddItem(Shipping& item) override;
            // Reading merges: nothing is cleared.
            void SetDefault() override {}

        private:
            const FilteredProxy& owner_;
            // The records read merge under one hold of the database's name index.
            NameIndexHold names_;
        };

        // Keeps a copy of the filter list.
        FilteredProxy(UserDatabase& database, const FilterList& filters);

        // The database's items by name, the records through the proxy.
        std::unique_ptr<Shipping> GetItemByName(const String& name, const String& prefix) override;
        // The database's items, the record list (item 1) through a RecordProxy.
        std::unique_ptr<Shipping> GetItem(uint32_t index, bool attributePass) override;
        // Reading merges: nothing is cleared.
        void SetDefault() override {}

        // Every filter accepts the entry (an empty list accepts everything).
        virtual bool Accept(const Entry& entry) const;

        UserDatabase& GetDatabase() const { return database_; }

    private:
        UserDatabase& database_;
    };

    // The item names of the database's element, in item order.
    static constexpr const char* kItemNames[] = {"default", "records"};
    // The item through which a record's name is read (the record's item 2).
    static constexpr uint32_t kNameItem = 2;

    UserDatabase() = default;
    // The same entries sharing their records, and the same default key.
    UserDatabase(const UserDatabase& other) = default;
    UserDatabase& operator=(const UserDatabase&) = delete;

    // ---- Package and XML record ----
    // "default" and "records"; null for any other name.
    std::unique_ptr<Shipping> GetItemByName(const String& name, const String& prefix) override;
    uint32_t GetItemCount() const override { return 2; }
    // 0: the default key's text (a child element), written only while the default key is not null;
    // 1: the record list.
    std::unique_ptr<Shipping> GetItem(uint32_t index, bool attributePass) override;
    // Empties the record list and nulls the default key.
    void Clear() override;
    // Nulls the default key.
    void SetDefault() override { defaultKey_ = Key(); }
    // A store that keeps packages when it is reset still clears a user database.
    bool SurvivesReset() const override { return false; }
    // Another database of the same kind merges each of its entries in, in key order (MergeEntry);
    // another package is ignored.
    void Merge(const Package& other, uint32_t id, PackageStore& store) override;

    // ---- The database's own operations ----
    // A new database holding, under the same keys, a copy of every record that the filter (when given)
    // accepts; the default key is not copied.
    virtual std::unique_ptr<Database> CloneFiltered(const FilterPointer& filter) const;
    virtual Iterator Begin() { return records_.begin(); }
    virtual ConstIterator Begin() const { return records_.begin(); }
    virtual Iterator End() { return records_.end(); }
    virtual ConstIterator End() const { return records_.end(); }
    // A new record: a copy of the template record when the template key names one (its name included),
    // else a record of the current type named name ("Untitled" when name is empty), made unique
    // (MakeNameUnique) and stored under the wanted key, or under a new key when the wanted key is null
    // (an entry stored under the key before is replaced). Answers the key. Throws std::bad_alloc when no
    // template is given and no record type is registered.
    virtual Key InsertRecord(const Key& templateKey, const String& name, const Key& wantedKey);
    // Marks the record of the key (deleted or not) deleted or live; false when there is none.
    virtual bool SetDeleted(const Key& key, bool deleted);
    // Puts the database, or with copy a copy of it, into the collection behind a FilteredProxy with the
    // filters.
    virtual void AppendTo(Collection& collection, bool copy, const FilterList& filters) = 0;
    // Hands the object to an operation of its own, named by the concrete database, and answers what that
    // answers. Nothing in the framework calls it.
    virtual std::unique_ptr<Package> ForwardToArgument(const Package& object) const = 0;
    // Erases every entry without a record.
    virtual void RemoveEmptyEntries();
    virtual std::shared_ptr<EntryList> GetSortedEntries() const { return records_.GetSortedEntries(); }
    // Gives the entry's record the unique form of its name (MakeUniqueName). When a deleted record held
    // the name, the two swap: the entry's record keeps the name and the deleted one takes the generated
    // form, so a deleted record never keeps a name from a new one. The entry's own record, when it is
    // stored already, does not count as a holder of its name.
    virtual void MakeNameUnique(const Entry& entry);
    // Replaces the key by a newly generated one.
    virtual void NewKey(Key& key) { key.Generate(); }
    // Merges a record that arrives from another copy of the database. Nothing for a null key or no
    // record. A stored record of the key stays unless its IsReplacedBy answers true for the incoming
    // one, which then takes its place and a unique form of its name, since names in a database are
    // unique and a preset chosen by name must find one record. A key that is absent, or that holds no
    // record, gets the incoming record through AddEntry.
    virtual void MergeEntry(const Entry& entry);
    // Stores the record under the entry's key (a new key when it is null) with a unique form of its
    // name. Throws std::bad_alloc when no record type is registered (the name is reserved through a
    // record of the current type).
    virtual void AddEntry(const Entry& entry);
    virtual Iterator Find(const Key& key) { return records_.find(key); }
    virtual ConstIterator Find(const Key& key) const { return records_.find(key); }
    virtual void Erase(Iterator at);
    // The entry at the iterator takes the entry's record; its key stays.
    virtual void ReplaceRecord(Iterator at, const Entry& entry);

    // ---- Lookups ----
    // The record of the key, deleted or not; when there is none and createMissing is set, a placeholder
    // is stored first and answered: a deleted record named "Missing " (or its numbered form) with the
    // zero date, which a real record arriving under the key later may replace. Null for a null key.
    RecordPointer GetRecord(const Key& key, bool createMissing);
    // The record of the key; null for a null or absent key, and with skipDeleted for a deleted record.
    RecordPointer FindRecord(const Key& key, bool skipDeleted) const;
    // The default key while it names a live record; otherwise it becomes the key of the first live
    // record in key order (null when there is none), which is kept and answered.
    Key GetDefaultKey();
    // Sets the default key only when it names a live record.
    void SetDefaultKey(const Key& key);
    // The key of the first entry in key order, other than the excluded key, whose record has that name;
    // null when none has.
    Key FindKeyByName(const String& name, const Key& excluded) const;
    // The text of the record's item of that index when the item is an XML unit; empty otherwise.
    String GetItemText(const Entry& entry, uint32_t index) const;
    // The wanted name when no record's item of that index holds it; otherwise its numbered form (see
    // userdatabase::UniqueName). clash, when given, receives the first entry in key order that holds the
    // wanted name (an entry without record when none does).
    String MakeUniqueName(const String& wanted, uint32_t index, Entry* clash) const;

    const RecordList& GetRecords() const { return records_; }

protected:
    RecordList records_;
    Key defaultKey_;

private:
    // The names of the records, by name, by stem and number, and by key.
    struct NameIndex {
        // The keys filed under a name; their records are in byKey.
        using Holders = std::set<Key>;
        struct Filed {
            const Record* record;
            String name;
        };
        std::map<Key, Filed> byKey;
        std::unordered_map<std::string, Holders> byName;
        std::unordered_map<std::string, std::map<std::string, Holders, userdatabase::NumberOrder>> byStem;
        // The size of the record list when the index last saw it: a list changed behind the database's
        // back is indexed anew.
        size_t listSize = 0;

        // Files the key's entry as holding the record (null: none) under the name.
        void Refile(const Key& key, const Record* record, const String& name);

    private:
        void File(const Key& key, const Record* record, const String& name);
        void Unfile(typename std::map<Key, Filed>::iterator filed);
        // The holders of the name and of its stem and number.
        Holders& NameHolders(const std::string& name);
        Holders& NumberHolders(const std::string& name);
    };
    // The index and its holds; a copy of the database starts without either.
    struct NameIndexSlot {
        NameIndexSlot() = default;
        NameIndexSlot(const NameIndexSlot&) {}
        NameIndexSlot& operator=(const NameIndexSlot&) = delete;

        std::unique_ptr<NameIndex> index;
        uint32_t holds = 0;
    };

    // MakeUniqueName, where the record self (when not null) holds no name.
    String MakeUniqueName(const String& wanted, uint32_t index, const Record* self, Entry* clash) const;
    // The same through the name index, for the name item while a hold is kept.
    String MakeUniqueNameFromIndex(const String& wanted, const Record* self, Entry* clash) const;
    // The name index, made from the record list when there is none or the list changed behind it.
    NameIndex& GetNameIndex() const;
    // Files the key's entry in the name index anew as holding the record (null: none); nothing while no
    // index is kept. Every operation that stores, replaces, erases or renames a record calls it.
    void IndexName(const Key& key, const RecordPointer& record);

    mutable NameIndexSlot names_;
};

}  // namespace morvaine

#include "framework/presets/UserDatabase.inl"
#include "framework/presets/UserDatabaseXML.inl"
