// Builds a list of links one link at a time, as a walk over the selection adds or drops elements: with
// the add flag a link not yet in the list is appended as a copy, without it the first equal link is
// dropped.
#pragma once

#include "framework/project/ElementVuveList.h"

#include <memory>

namespace morvaine {

class SelectionEditor {
public:
    // Over the list (none: made with room for 50 links when the first is added).
    explicit SelectionEditor(bool add, std::unique_ptr<ElementVuveList> links = nullptr);

    // Adds or drops the link (equality of links, ElementVuve::operator==).
    void operator()(const ElementVuve& link);

    bool IsAdding() const { return add_; }
    ElementVuveList* GetList() const { return links_.get(); }
    // The list, handed to the caller; the editor is left without one.
    std::unique_ptr<ElementVuveList> ReleaseList() { return std::move(links_); }

private:
    std::unique_ptr<ElementVuveList> links_;
    bool add_;
};

}  // namespace morvaine
