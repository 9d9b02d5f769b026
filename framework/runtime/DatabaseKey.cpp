/*
 * Identifies a view database by kind, Guid and storey index, and defines how such keys compare.
 * IsSingleKind steers most of it: for those kinds the Guid is ignored and the storey index counts
 * instead. Storey objects are looked up in the current project on demand, never kept in the key.
 */
#include "framework/runtime/DatabaseKey.h"

#include "framework/runtime/HostEnvironment.h"
#include "framework/runtime/ProjectServices.h"
#include "host/acapi/Database.h"

namespace morvaine {

DatabaseKey::DatabaseKey(uint32_t kind, const Guid& guid, AttributeIndex storey)
    : kind_(kind), guid_(guid), storey_(storey)
{
}

DatabaseKey::DatabaseKey(const API_DatabaseInfo& info, AttributeIndex storey)
    : kind_(static_cast<uint32_t>(info.typeID)), guid_(info.databaseUnId), storey_(storey)
{
}

void DatabaseKey::SetKind(uint32_t kind, const Guid& guid)
{
    kind_ = kind;
    guid_ = guid;
}

Storey* DatabaseKey::GetStorey() const
{
    // For other keys the index does not name a storey of the plan, so it is not looked up.
    if (!IsModel())
        return nullptr;
    return HostEnvironment::Get().GetProject().GetStorey(storey_);
}

void DatabaseKey::SetStorey(const Storey& storey)
{
    storey_ = HostEnvironment::Get().GetProject().GetStoreyIndex(storey);
}

bool DatabaseKey::IsEmpty() const { return kind_ == kNone && !guid_.IsValid(); }

bool DatabaseKey::IsValid() const
{
    if (kind_ == kNone)
        return false;
    if (kind_ == kFloorPlan || kind_ == kModel3D)
        return true;
    return guid_.IsValid();
}

bool DatabaseKey::IsModel() const { return IsSingleKind(kind_) || !guid_.IsValid(); }

void DatabaseKey::Clear(bool clearStorey)
{
    kind_ = kNone;
    guid_.Clear();
    if (clearStorey)
        storey_ = AttributeIndex();
}

bool DatabaseKey::operator==(const DatabaseKey& other) const
{
    if (kind_ != other.kind_)
        return false;
    // Two floor plan keys with storeys 0 and 2 are equal here, yet operator< puts the first before
    // the second, so a map holds both.
    if (IsSingleKind(kind_) || !guid_.IsValid())
        return true;
    return guid_ == other.guid_;
}

bool DatabaseKey::operator<(const DatabaseKey& other) const
{
    // Signed comparison: a kind of 0xFFFFFFFF counts as -1 and sorts before kind 0.
    auto kind = static_cast<int32_t>(kind_);
    auto otherKind = static_cast<int32_t>(other.kind_);
    if (kind != otherKind)
        return kind < otherKind;
    if (!IsSingleKind(kind_)) {
        const bool hasGuid = guid_.IsValid();
        // Exactly one key has a Guid: of two section keys, the one without it is less, whatever
        // the storeys.
        if (hasGuid != other.guid_.IsValid())
            return !hasGuid;
        if (hasGuid)
            return guid_.Compare(other.guid_) < 0;
    }
    return storey_.GetIndex() < other.storey_.GetIndex();
}

}  // namespace morvaine
