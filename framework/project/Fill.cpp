/*
 * The constructors differ in the link they give the base; a name is looked up under the host
 * environment's specification, and only the default constructor resets the record.
 */
#include "framework/project/Fill.h"

#include "framework/runtime/HostEnvironment.h"

namespace morvaine {

Fill::Fill() : AttributeKind(AttributeVuve()) { ResetRecord(); }

Fill::Fill(const AttributeVuve& link) : AttributeKind(link) {}

Fill::Fill(const String& name) : AttributeKind(AttributeVuve(name, kTypeCode, HostEnvironment::Get().GetSpecification()))
{
    NameWhenNew(name);
}

Fill::Fill(const API_Attribute& record, const AttributeVuve& link) : AttributeKind(record, link) {}

Fill::~Fill() = default;

}  // namespace morvaine
