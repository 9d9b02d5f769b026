// A section view: the model cut by a vertical plane, its markers section markers on the floor plan.
#pragma once

#include "framework/project/CutPlane.h"

namespace morvaine {

class Section : public CutPlane {
public:
    Section(Project* project, const Guid& databaseGuid);
    ~Section() override;

    String GetTypeName() const override;
    uint32_t GetDatabaseType() const override;
    int32_t GetNavigatorItemType() const override;
    element_id GetMarkerElementID() const override;
};

}  // namespace morvaine
