// The view of a section or an elevation: the model cut by a plane. Its elements are section elements
// (type 29), each standing for a model element; a link found in it can be turned to name the section
// element, and a link seen through one back to its model element. Interior elevations and 3D documents
// show their elements the same way and share these two rules.
#pragma once

#include "framework/project/Drawing.h"
#include "framework/runtime/ElementId.h"
#include "framework/runtime/ElementVuve.h"

#include <cstdint>
#include <memory>

namespace morvaine {

class CutPlane : public Drawing {
public:
    CutPlane(Project* project, const Guid& databaseGuid);
    ~CutPlane() override;

    // The element of the link, owned by the caller. A link found in this view through a section element
    // is read by its own database, so that it yields the model element; any other is read as a drawing
    // reads it.
    std::unique_ptr<Element> GetElement(const ElementVuve& link) override;
    bool RetargetVuve(ElementVuve& link) override;
    // A copy of the link; a link seen in this view through a section element becomes the model
    // element's link, with this view as its home. The filter plays no part.
    ElementVuve CopyVuveWithType(const ElementVuve& link, const Filter& filter) override;
    // The kind of the marker elements that refer to views of this kind.
    virtual element_id GetMarkerElementID() const = 0;

    // The link of this view's proxy of the element (the model element seen here through its section
    // element); the empty link when the view does not show it.
    ElementVuve FindProxy(const ElementVuve& link);
    // The marker on the floor plan that opens this view, owned by the caller; null when there is none.
    std::unique_ptr<CutPlaneReference> FindReference();
    // Walks the view once, in its order: for each wanted link not matched yet whose Guid is the Guid of
    // an element met, appends a copy of that element's link as found here. Each wanted link is matched
    // once; the walk stops when every wanted link is. Answers how many links were appended.
    uint32_t FindElements(const ElementVuveList& wanted, ElementVuveList& found);

    // The link names a section element (type 29, variation byte 0, its neig id computed anew); false,
    // and nothing changes, when it names one already.
    static bool RetargetToSectionElement(ElementVuve& link);
    // What CopyVuveWithType answers for a view of this kind.
    static ElementVuve CopyAsModelElement(Drawing& view, const ElementVuve& link);
};

}  // namespace morvaine
