// An interior elevation view: the walls of a room seen from inside; its elements, like a section's, are section elements standing for model elements.
#pragma once

#include "framework/project/Drawing.h"

namespace morvaine {

class InteriorElevation : public Drawing {
public:
    InteriorElevation(Project* project, const Guid& databaseGuid);
    ~InteriorElevation() override;

    String GetTypeName() const override;
    uint32_t GetDatabaseType() const override;
    int32_t GetNavigatorItemType() const override;
    bool RetargetVuve(ElementVuve& link) override;
    ElementVuve CopyVuveWithType(const ElementVuve& link, const Filter& filter) override;
};

}  // namespace morvaine
