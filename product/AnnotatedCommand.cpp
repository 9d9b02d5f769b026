/*
 * Adds one optional annotation record to the path command's items and leaves the other indexes and
 * tags to the base class. The flag hasAnnotation decides whether the record's item is enabled;
 * SetAnnotation raises it along with the copy, and SetDefault clears both.
 */
#include "product/AnnotatedCommand.h"

#include "framework/foundation/XMLAssemblyProxy.h"

namespace zexlink {

using morvaine::String;

AnnotatedCommand::AnnotatedCommand(uint32_t commandID) : PathCommand(commandID) {}

AnnotatedCommand::AnnotatedCommand(const AnnotatedCommand& other) = default;

AnnotatedCommand& AnnotatedCommand::operator=(const AnnotatedCommand& other) = default;

AnnotatedCommand::~AnnotatedCommand() = default;

// Indexes 0 to 2 go to the path command and 3 is kAnnotationItem.
uint32_t AnnotatedCommand::GetItemCount() const { return 4; }

void AnnotatedCommand::SetDefault()
{
    PathCommand::SetDefault();
    annotation.SetDefault();
    hasAnnotation = false;
}

std::unique_ptr<morvaine::Shipping> AnnotatedCommand::GetItem(uint32_t index, bool attributesOnly)
{
    if (index != kAnnotationItem)
        return PathCommand::GetItem(index, attributesOnly);
    if (attributesOnly)
        return nullptr;
    auto item = std::make_unique<morvaine::XMLAssemblyProxy>(annotation);
    item->SetEnabled(hasAnnotation);
    return item;
}

std::unique_ptr<morvaine::Shipping> AnnotatedCommand::GetItemForTag(const String& tag)
{
    // Going through GetItem gives the same enabled state: without a record the item is disabled,
    // not null.
    if (tag == Annotation::kTagName)
        return GetItem(kAnnotationItem, false);
    return PathCommand::GetItemForTag(tag);
}

void AnnotatedCommand::SetAnnotation(const Annotation& record)
{
    annotation = record;
    hasAnnotation = true;
}

}  // namespace zexlink
