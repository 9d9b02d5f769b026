/*
 * Extends the path command's items with the annotation list. Index and tag lookups both lead to
 * the one branch that makes the list's proxy, and whatever else is asked for goes to PathCommand.
 */
#include "product/CommandKinds.h"

#include "framework/foundation/XMLArrayProxy.h"

namespace zexlink {

using morvaine::String;

RetrieveClauseCommand::RetrieveClauseCommand(AnnotationList* annotations, uint32_t commandID)
    : PathCommand(commandID), annotations_(annotations)
{
}

RetrieveClauseCommand::RetrieveClauseCommand(const RetrieveClauseCommand& other) = default;

RetrieveClauseCommand& RetrieveClauseCommand::operator=(const RetrieveClauseCommand& other) = default;

RetrieveClauseCommand::~RetrieveClauseCommand() = default;

RetrieveClauseCommand* RetrieveClauseCommand::Clone() const { return new RetrieveClauseCommand(*this); }

// Indexes 0 to 2 belong to PathCommand and 3 is the list, which counts even when the pointer is
// null.
uint32_t RetrieveClauseCommand::GetItemCount() const { return 4; }

std::unique_ptr<morvaine::Shipping> RetrieveClauseCommand::GetItem(uint32_t index, bool attributesOnly)
{
    if (index != kAnnotationsItem)
        return PathCommand::GetItem(index, attributesOnly);
    // The list is written as an element, so the attribute pass gets nothing for it.
    if (attributesOnly || annotations_ == nullptr)
        return nullptr;
    return std::make_unique<morvaine::XMLArrayProxy>(*annotations_);
}

std::unique_ptr<morvaine::Shipping> RetrieveClauseCommand::GetItemForTag(const String& tag)
{
    if (tag == AnnotationList::kTagName)
        return GetItem(kAnnotationsItem, false);
    return PathCommand::GetItemForTag(tag);
}

}  // namespace zexlink
