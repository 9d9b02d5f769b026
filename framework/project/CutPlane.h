// The view of a section or an elevation: the model cut by a plane. Its elements are section elements
// (type 29), each standing for a model element; a link found in it can be turned to name the section
// element, and a link seen through one back to its model element. Interior elevations and 3D documents
// show their elements the same way and share these two rules.
#pragma once

#include "framework/project/Drawing.h"
#include "framework/runtime/ElementId.h"

namespace morvaine {

class CutPlane : public Drawing {
public:
    CutPlane(Project* project, const Guid& databaseGuid);
    ~CutPlane() override;

    bool RetargetVuve(ElementVuve& link) override;
    // A copy of the link; a link seen in this view through a section element becomes the model
    // element's link, with this view as its home. The filter plays no part.
    ElementVuve CopyVuveWithType(const ElementVuve& link, const Filter& filter) override;
    // The kind of the marker elements that refer to views of this kind.
    virtual element_id GetMarkerElementID() const = 0;

    // The link names a section element (type 29, variation byte 0, its neig id computed anew); false,
    // and nothing changes, when it names one already.
    static bool RetargetToSectionElement(ElementVuve& link);
    // What CopyVuveWithType answers for a view of this kind.
    static ElementVuve CopyAsModelElement(Drawing& view, const ElementVuve& link);
};

}  // namespace morvaine
