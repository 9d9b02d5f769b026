/*
 * Applies one edit per call to a list of links, in a mode fixed at construction. Adding the same
 * link twice leaves one entry.
 */
#include "framework/project/SelectionEditor.h"

#include <algorithm>

namespace morvaine {

SelectionEditor::SelectionEditor(bool add, std::unique_ptr<ElementVuveList> links)
    : links_(std::move(links)), add_(add)
{
}

void SelectionEditor::operator()(const ElementVuve& link)
{
    if (add_) {
        if (links_ == nullptr)
            links_ = std::make_unique<ElementVuveList>(50);
        if (!links_->Contains(link))
            links_->push_back(link.Clone());
        return;
    }
    if (links_ == nullptr)
        return;
    // Null entries are passed over, not dereferenced. Only the first match goes: dropping B from
    // A, B, B leaves A, B.
    const auto found = std::find_if(links_->begin(), links_->end(),
                                    [&link](const ElementVuve* entry) { return entry != nullptr && *entry == link; });
    if (found != links_->end())
        links_->erase(found);
}

}  // namespace morvaine
