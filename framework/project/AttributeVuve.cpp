/*
 * Builds attribute references from a host header, from an index and type, or from a name the host
 * looks up. Each of these constructors ends in the database rule, which has to see the final
 * index.
 */
#include "framework/project/AttributeVuve.h"

#include "framework/runtime/HostEnvironment.h"
#include "host/acapi/Attributes.h"
#include "host/acapi/Errors.h"

namespace morvaine {

AttributeVuve::AttributeVuve(const API_Attr_Head& head, Specification* database)
    : index_(head.index), database_(database), type_(static_cast<uint8_t>(head.typeID))
{
    ApplyDatabaseRule();
}

AttributeVuve::AttributeVuve(AttributeIndex index, uint8_t type, Specification* database)
    : index_(index), database_(database), type_(type)
{
    ApplyDatabaseRule();
}

AttributeVuve::AttributeVuve(int16_t index, uint8_t type, Specification* database)
    : index_(index), database_(database), type_(type)
{
    ApplyDatabaseRule();
}

AttributeVuve::AttributeVuve(const String& name, uint8_t type, Specification* database)
    : database_(database), type_(type)
{
    API_Attr_Head head{};
    head.typeID = type;
    name.CopyTo(head.name, sizeof head.name);
    // The header carries type and name in and the index out; when the search fails, index_ keeps
    // its 0.
    if (ACAPI_Attribute_Search(&head) == acapi::kNoError)
        index_ = AttributeIndex(head.index);
    ApplyDatabaseRule();
}

AttributeVuve::~AttributeVuve() = default;

AttributeVuve* AttributeVuve::Clone() const { return new AttributeVuve(*this); }

bool AttributeVuve::operator==(const AttributeVuve& other) const
{
    return index_.GetIndex() == other.index_.GetIndex() && type_ == other.type_ && database_ == other.database_;
}

void AttributeVuve::ApplyDatabaseRule()
{
    // The setters do not come through here, so a database left null by index 0 stays null when an
    // index is set later.
    if (database_ == nullptr && index_.GetIndex() != 0)
        database_ = HostEnvironment::Get().GetSpecification();
}

}  // namespace morvaine
