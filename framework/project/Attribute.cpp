/*
 * Implements what attributes share whatever their kind: the link, and the header fields reached
 * through the virtual GetRecord. GetIndex, SetVuve and ClearVuve touch only the link, while the
 * flags, the name and IsValid go through GetRecord, which may load the record first.
 * FetchFromDatabase serves that loading by handing the link to its own database.
 */
#include "framework/project/Attribute.h"

#include "framework/project/Specification.h"
#include "host/acapi/Attributes.h"

#include <cstring>

namespace morvaine {

void AttributeDefinitionDeleter::operator()(API_AttributeDef* definition) const
{
    if (definition == nullptr)
        return;
    // The handles are reached through the record, so they go before it does.
    ACAPI_DisposeAttrDefsHdls(definition);
    delete definition;
}

Attribute::Attribute(const AttributeVuve& link, uint8_t type) : link_(link) { link_.SetType(type); }

Attribute::~Attribute() = default;

// GetRecord must run first: loading may reset the link, and the second test has to see the result.
bool Attribute::IsValid() { return GetRecord().index != 0 && link_.IsValid(); }

AttributeIndex Attribute::GetIndex() const { return link_.GetIndex(); }

uint16_t Attribute::GetFlags() { return GetRecord().flags; }

String Attribute::GetName()
{
    const API_Attr_Head& head = GetRecord();
    // A name that fills its field has no terminator.
    char name[sizeof head.name + 1] = {};
    std::memcpy(name, head.name, sizeof head.name);
    return String(name);
}

void Attribute::SetVuve(const AttributeVuve& link)
{
    link_ = link;
    link_.SetType(GetType());
}

void Attribute::ClearVuve()
{
    link_.SetIndex(AttributeIndex());
    link_.SetDatabase(nullptr);
}

void Attribute::SetFlags(uint16_t flags) { GetRecord().flags = flags; }

void Attribute::SetName(const String& name)
{
    API_Attr_Head& head = GetRecord();
    std::memset(head.name, 0, sizeof head.name);
    name.CopyTo(head.name, sizeof head.name);
}

HostRead Attribute::FetchFromDatabase(std::unique_ptr<Attribute>& found) const
{
    found.reset();
    Specification* database = link_.GetDatabase();
    return database != nullptr ? database->ReadAttribute(link_, found) : HostRead::kNone;
}

bool IndexLess(const Attribute* a, const Attribute* b) { return a->GetIndex().GetIndex() < b->GetIndex().GetIndex(); }

// The type is not compared, so a pen and a layer that both have index 3 count as equal.
bool IndexEqual(const Attribute* a, const Attribute* b) { return a->GetIndex().GetIndex() == b->GetIndex().GetIndex(); }

}  // namespace morvaine
