// A composite structure of the project: the stack of skins, with the lines between them, that walls,
// slabs and roofs can be built of instead of a plain fill. Its header is the cached attribute record; its
// skins and lines are the variable-length part of the host's definition, loaded as a construction memo on
// first access and sent with the record when the attribute database stores the composite.
//
// A composite stands wherever an element asks for the fill of a part, as the pattern it is; it answers
// its index negated (composite 3 answers -3), which is how a caller tells it from a fill. Its link keeps
// the positive index the attribute database works with.
#pragma once

#include "framework/project/AttributeKind.h"
#include "framework/project/ConstructionMemo.h"
#include "framework/project/Pattern.h"
#include "framework/foundation/String.h"
#include "host/acapi/Attributes.h"

#include <cstdint>
#include <memory>

namespace morvaine {

class Composite : public AttributeKind<Composite, API_CompositeType>, public Pattern, public ConstructionMemo {
public:
    static constexpr uint8_t kTypeCode = 5;
    static constexpr bool kKeepsLinkWhenNew = true;

    // A new composite: index 0, no database, the default record, no structure.
    Composite();
    // The composite of the link, unloaded.
    explicit Composite(const AttributeVuve& link);
    // A copy of the host record (the creator's way); the structure loads on first access.
    Composite(const API_Attribute& record, const AttributeVuve& link);
    // Copies the link, the record and the structure (deeply).
    Composite(const Composite& other) = default;
    // Copies the link and the record; the structure stays this composite's own.
    Composite& operator=(const Composite& other);
    ~Composite() override;

    // The link's index negated, for the attribute and the pattern alike.
    AttributeIndex GetIndex() const override;
    bool IsValid() override { return Attribute::IsValid(); }
    const AttributeVuve& GetVuve() const override { return Attribute::GetVuve(); }
    using Attribute::GetName;
    void GetName(String& name) override { name = Attribute::GetName(); }

    // The skins and lines as a new definition, owned by the caller. Null while the structure was never
    // read (or could not be), which leaves the host's structure as it is when the composite is stored.
    AttributeDefinition CreateHostDefinition() override;
    // Reads the structure from the definition of the link's database (a new store, left to the caller);
    // without a database there is nothing to read and the structure counts as loaded with no lists.
    void LoadMemo(uint32_t mask, std::unique_ptr<MemoStore>& store) override;
};

}  // namespace morvaine
