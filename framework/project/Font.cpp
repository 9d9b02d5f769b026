/*
 * Each constructor only picks the link or record handed to the base.
 */
#include "framework/project/Font.h"

#include "framework/runtime/HostEnvironment.h"

namespace morvaine {

// The empty link names no font, so ResetRecord supplies the record.
Font::Font() : AttributeKind(AttributeVuve()) { ResetRecord(); }

Font::Font(const String& name) : AttributeKind(AttributeVuve(name, kTypeCode, HostEnvironment::Get().GetSpecification()))
{
}

Font::Font(const AttributeVuve& link) : AttributeKind(link) {}

Font::Font(const API_Attribute& record, const AttributeVuve& link) : AttributeKind(record, link) {}

Font::~Font() = default;

}  // namespace morvaine
