/*
 * Constructs line types from a link, an index, a name or a host record; the index and name
 * constructors link to the current project, and a name additionally goes through NameWhenNew once
 * the link exists.
 */
#include "framework/project/LineStyle.h"

#include "framework/runtime/HostEnvironment.h"

namespace morvaine {

LineStyle::LineStyle() : AttributeKind(AttributeVuve()) { ResetRecord(); }

LineStyle::LineStyle(AttributeIndex index)
    : AttributeKind(AttributeVuve(index, kTypeCode, HostEnvironment::Get().GetSpecification()))
{
}

LineStyle::LineStyle(const AttributeVuve& link) : AttributeKind(link) {}

LineStyle::LineStyle(const String& name)
    : AttributeKind(AttributeVuve(name, kTypeCode, HostEnvironment::Get().GetSpecification()))
{
    NameWhenNew(name);
}

LineStyle::LineStyle(const API_Attribute& record, const AttributeVuve& link) : AttributeKind(record, link) {}

LineStyle::~LineStyle() = default;

}  // namespace morvaine
