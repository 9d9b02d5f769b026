// A 3D document: a drawing made from a view of the 3D model; its elements, like a section's, are section elements standing for model elements.
#pragma once

#include "framework/project/Drawing.h"

namespace morvaine {

class Document3D : public Drawing {
public:
    Document3D(Project* project, const Guid& databaseGuid);
    ~Document3D() override;

    String GetTypeName() const override;
    uint32_t GetDatabaseType() const override;
    int32_t GetNavigatorItemType() const override;
    bool RetargetVuve(ElementVuve& link) override;
    ElementVuve CopyVuveWithType(const ElementVuve& link, const Filter& filter) override;
};

}  // namespace morvaine
