// Which view database of the project holds or shows an element: the host's database kind, the view
// database's Guid and, on the floor plan, the index of the element's storey.
#pragma once

#include "framework/runtime/AttributeIndex.h"
#include "framework/runtime/Forward.h"
#include "framework/foundation/Guid.h"

#include <cstdint>

struct API_DatabaseInfo;

namespace morvaine {

class DatabaseKey {
public:
    // The host's database kinds. The project has at most one database of kinds 0, 1 and 4, whose Guid
    // stays null; 5 and 9 are both layouts; 6 to 8 name no database of the project.
    static constexpr uint32_t kNone = 0;
    static constexpr uint32_t kFloorPlan = 1;
    static constexpr uint32_t kSection = 2;
    static constexpr uint32_t kDetail = 3;
    static constexpr uint32_t kModel3D = 4;
    static constexpr uint32_t kLayout = 5;
    static constexpr uint32_t kMasterLayout = 9;
    static constexpr uint32_t kElevation = 10;
    static constexpr uint32_t kInteriorElevation = 11;
    static constexpr uint32_t kWorksheet = 12;
    static constexpr uint32_t kDocument3D = 13;

    // The empty key: kind 0, null Guid, storey index 0.
    DatabaseKey() = default;
    DatabaseKey(uint32_t kind, const Guid& guid, AttributeIndex storey = AttributeIndex());
    // The database the host's information record names (its type and Guid).
    explicit DatabaseKey(const API_DatabaseInfo& info, AttributeIndex storey = AttributeIndex());

    uint32_t GetKind() const { return kind_; }
    const Guid& GetGuid() const { return guid_; }
    AttributeIndex GetStoreyIndex() const { return storey_; }
    void SetStoreyIndex(AttributeIndex storey) { storey_ = storey; }
    void SetKind(uint32_t kind, const Guid& guid);
    // For a key that names the model, the storey of its index on the project's floor plan; null
    // otherwise and when the plan has no such storey. The project keeps the storey until its next reset.
    Storey* GetStorey() const;
    // The storey index becomes the storey's.
    void SetStorey(const Storey& storey);

    // Kind 0 and a null Guid.
    bool IsEmpty() const;
    // Kind 0 is invalid, kinds 1 and 4 are valid, any other kind is valid with a Guid.
    bool IsValid() const;
    // Kind 0, 1 or 4, or a null Guid: the storey index then names a storey of the floor plan.
    bool IsModel() const;
    // Kind 0 and a null Guid; the storey index becomes 0 only when clearStorey is set.
    void Clear(bool clearStorey);

    // Equal kinds and, unless the kind is 0, 1 or 4 or this key's Guid is null, equal Guids. The storey
    // index is not compared.
    bool operator==(const DatabaseKey& other) const;
    // The order of maps and sorted lists keyed by DatabaseKey, a strict weak order whatever the keys
    // mix: by kind (signed); keys of kinds 0, 1 and 4 then by storey index (signed; the flag byte is not
    // compared). Of the other kinds, the keys without a Guid come first, by storey index, then the keys
    // with a Guid, by Guid alone, so that the elements of one view stay together whatever their home
    // storey. (Choosing between Guid and storey by the left key alone would let three keys run in a
    // circle, which breaks every map keyed by them.)
    bool operator<(const DatabaseKey& other) const;

private:
    static bool IsSingleKind(uint32_t kind) { return kind == kNone || kind == kFloorPlan || kind == kModel3D; }

    uint32_t kind_ = kNone;
    Guid guid_;
    AttributeIndex storey_;
};

}  // namespace morvaine
