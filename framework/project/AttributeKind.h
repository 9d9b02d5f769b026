// What every attribute kind with a host table shares: its cached host record and the protocol that loads
// it on first use. A kind derives from AttributeKind<Kind, Record> (Record being the host's record of
// the kind, which opens with the attribute header `head`), names its type code in `Kind::kTypeCode`,
// and overrides MakeDefaultRecord when its new attributes start from more than a cleared record.
//
// Loading: the link's database is asked for the attribute; when it answers one of the same kind, its
// record is taken over. Otherwise (no database, no such attribute, another kind) the record is the
// kind's default one and the link is reset to index 0 without a database, so that the object stands for
// a new attribute, which storing creates.
#pragma once

#include "framework/project/Attribute.h"
#include "host/acapi/Attributes.h"

#include <cstring>
#include <memory>
#include <type_traits>

namespace morvaine {

template <typename Kind, typename Record>
class AttributeKind : public Attribute {
    static_assert(std::is_trivially_copyable_v<Record> && sizeof(Record) <= sizeof(API_Attribute));

public:
    ~AttributeKind() override = default;

    Attribute* Clone() const override { return new Kind(static_cast<const Kind&>(*this)); }
    uint8_t GetType() const override { return Kind::kTypeCode; }
    std::unique_ptr<API_Attribute> CreateHostRecord() override
    {
        auto host = std::make_unique<API_Attribute>();
        std::memcpy(host.get(), &GetKindRecord(), sizeof(Record));
        return host;
    }
    AttributeDefinition CreateHostDefinition() override { return nullptr; }
    API_Attr_Head& GetRecord() override { return GetKindRecord().head; }

    // The kind's host record, loaded on first use.
    Record& GetKindRecord()
    {
        if (record_ == nullptr)
            Load();
        return *record_;
    }

protected:
    // Unloaded.
    explicit AttributeKind(const AttributeVuve& link) : Attribute(link, Kind::kTypeCode) {}
    // A copy of the host record, loaded at once.
    AttributeKind(const API_Attribute& record, const AttributeVuve& link)
        : Attribute(link, Kind::kTypeCode), record_(std::make_unique<Record>())
    {
        std::memcpy(record_.get(), &record, sizeof(Record));
    }
    AttributeKind(const AttributeKind& other)
        : Attribute(other), record_(other.record_ != nullptr ? std::make_unique<Record>(*other.record_) : nullptr)
    {
    }
    AttributeKind& operator=(const AttributeKind& other)
    {
        if (this != &other) {
            Attribute::operator=(other);
            record_ = other.record_ != nullptr ? std::make_unique<Record>(*other.record_) : nullptr;
        }
        return *this;
    }

    // Fills the cleared record of a new attribute of the kind: here its type.
    virtual void MakeDefaultRecord(Record& record) { record.head.typeID = Kind::kTypeCode; }

    // Whether a record is held yet.
    bool IsLoaded() const { return record_ != nullptr; }

private:
    void Load()
    {
        std::unique_ptr<Attribute> found = FetchFromDatabase();
        if (auto* same = dynamic_cast<AttributeKind*>(found.get()); same != nullptr && same->GetType() == GetType()) {
            record_ = std::move(same->record_);
            if (record_ != nullptr)
                return;
        }
        record_ = std::make_unique<Record>();
        MakeDefaultRecord(*record_);
        SetVuve(AttributeVuve());
    }

    std::unique_ptr<Record> record_;
};

}  // namespace morvaine
