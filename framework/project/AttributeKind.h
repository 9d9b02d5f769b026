// What every attribute kind with a host table shares: its cached host record and the protocol that loads
// it on first use. A kind derives from AttributeKind<Kind, Record> (Record being the host's record of
// the kind, which opens with the attribute header `head`), names its type code in `Kind::kTypeCode`,
// and overrides MakeDefaultRecord when its new attributes start from more than a cleared record.
//
// Loading: the link's database is asked for the attribute; when it answers one of the same kind, its
// record is taken over. Otherwise (no database, no such attribute, another kind) the record is the
// kind's default one. What becomes of the link then is the kind's to say (kKeepsLinkWhenNew): most
// kinds keep it, so that the object still names what its maker asked for; a kind that hides it with
// false is reset to index 0 without a database, so that the object stands for a new attribute, which
// storing creates.
//
// A read the host refuses is none of these: nothing is known of the attribute. The default record
// stands in for it, the link stays, and the next access asks the database again (a change made to the
// stand-in goes when the record is read); while it stands in, no host record is made of it, so that a
// store answers false instead of writing the default over the host's attribute.
//
// A record that holds host objects of its own (a surface's texture file) says how they are copied and
// freed by specialising AttributeRecordTraits.
#pragma once

#include "framework/project/Attribute.h"
#include "framework/runtime/HostRead.h"
#include "framework/foundation/String.h"
#include "host/acapi/Attributes.h"

#include <cstring>
#include <memory>
#include <type_traits>

namespace morvaine {

// How an attribute's cached record is copied for another attribute object and freed: as plain bytes,
// unless a kind specialises this for its record.
template <typename Record>
struct AttributeRecordTraits {
    static void Copy(const Record& from, Record& to) { to = from; }
    // Frees what the record owns (not the record).
    static void Release(Record&) {}
};

template <typename Kind, typename Record>
class AttributeKind : public Attribute {
    static_assert(std::is_trivially_copyable_v<Record> && sizeof(Record) <= sizeof(API_Attribute));

public:
    ~AttributeKind() override = default;

    // The creator of the kind: a new attribute of a record of the kind's type (taking over what the
    // record owns), null for any other.
    static std::unique_ptr<Attribute> Create(const API_Attribute& record, const AttributeVuve& link)
    {
        if (record.header.typeID != Kind::kTypeCode)
            return nullptr;
        return std::make_unique<Kind>(record, link);
    }

    Attribute* Clone() const override { return new Kind(static_cast<const Kind&>(*this)); }
    uint8_t GetType() const override { return Kind::kTypeCode; }
    // The record's bytes: what it points to stays the attribute's. Null while the host refuses the
    // record.
    std::unique_ptr<API_Attribute> CreateHostRecord() override
    {
        const Record& record = GetKindRecord();
        if (recordRead_ == HostRead::kRefused)
            return nullptr;
        auto host = std::make_unique<API_Attribute>();
        std::memcpy(host.get(), &record, sizeof(Record));
        return host;
    }
    AttributeDefinition CreateHostDefinition() override { return nullptr; }
    API_Attr_Head& GetRecord() override { return GetKindRecord().head; }

    // The kind's host record, loaded on first use (and at every use while the host refuses it).
    Record& GetKindRecord()
    {
        if (record_ == nullptr || recordRead_ == HostRead::kRefused)
            Load();
        return *record_;
    }

    // Makes the record (allocated when absent) the kind's default record; the link stays.
    void ResetRecord()
    {
        if (record_ == nullptr)
            record_ = RecordPointer(new Record{});
        else
            ReplaceRecord();
        MakeDefaultRecord(*record_);
        recordRead_ = HostRead::kNone;
    }

protected:
    // Whether an attribute its database does not have keeps its link; see above.
    static constexpr bool kKeepsLinkWhenNew = false;

    // Unloaded.
    explicit AttributeKind(const AttributeVuve& link) : Attribute(link, Kind::kTypeCode) {}
    // A copy of the host record, loaded at once; what the record owns is taken over.
    AttributeKind(const API_Attribute& record, const AttributeVuve& link)
        : Attribute(link, Kind::kTypeCode), record_(new Record{})
    {
        std::memcpy(record_.get(), &record, sizeof(Record));
    }
    AttributeKind(const Record& record, const AttributeVuve& link)
        : Attribute(link, Kind::kTypeCode), record_(new Record(record))
    {
    }
    AttributeKind(const AttributeKind& other)
        : Attribute(other), record_(CopyOf(other.record_.get())), recordRead_(other.recordRead_)
    {
    }
    AttributeKind& operator=(const AttributeKind& other)
    {
        if (this != &other) {
            Attribute::operator=(other);
            record_ = CopyOf(other.record_.get());
            recordRead_ = other.recordRead_;
        }
        return *this;
    }

    // Fills the cleared record of a new attribute of the kind: here its type.
    virtual void MakeDefaultRecord(Record& record) { record.head.typeID = Kind::kTypeCode; }

    // Whether a record is held yet.
    bool IsLoaded() const { return record_ != nullptr; }
    // Called once the record has been taken over from the link's database (not for a default record):
    // a kind that keeps more beside its record learns here that the record is the database's.
    virtual void TookRecordFromDatabase() {}

    // The way of the kinds that can be made from a name: a new attribute of that name when the
    // project has none of it (the link's search found nothing), nothing otherwise. An empty name leaves
    // the object unloaded.
    void NameWhenNew(const String& name)
    {
        if (!name.IsEmpty() && !IsValid())
            SetName(name);
    }

private:
    struct RecordDeleter {
        void operator()(Record* record) const
        {
            AttributeRecordTraits<Record>::Release(*record);
            delete record;
        }
    };
    using RecordPointer = std::unique_ptr<Record, RecordDeleter>;

    static RecordPointer CopyOf(const Record* record)
    {
        if (record == nullptr)
            return nullptr;
        RecordPointer copy(new Record{});
        AttributeRecordTraits<Record>::Copy(*record, *copy);
        return copy;
    }

    // Frees what the held record owns and clears it.
    void ReplaceRecord()
    {
        AttributeRecordTraits<Record>::Release(*record_);
        *record_ = Record{};
    }

    void Load()
    {
        std::unique_ptr<Attribute> found;
        const HostRead read = FetchFromDatabase(found);
        if (read == HostRead::kRefused) {
            if (record_ == nullptr)
                ResetRecord();
            recordRead_ = HostRead::kRefused;
            return;
        }
        if (auto* same = dynamic_cast<AttributeKind*>(found.get()); same != nullptr && same->GetType() == GetType()) {
            if (same->record_ != nullptr) {
                record_ = std::move(same->record_);
                recordRead_ = HostRead::kRead;
                TookRecordFromDatabase();
                return;
            }
        }
        ResetRecord();
        if (!Kind::kKeepsLinkWhenNew)
            SetVuve(AttributeVuve());
    }

    RecordPointer record_;
    // How the record came: from the database, as the kind's default, or standing in for a refused read.
    HostRead recordRead_ = HostRead::kNone;
};

}  // namespace morvaine
