// An elevation view: the model seen from one side, its markers elevation markers on the floor plan.
#pragma once

#include "framework/project/CutPlane.h"

namespace morvaine {

class Elevation : public CutPlane {
public:
    Elevation(Project* project, const Guid& databaseGuid);
    ~Elevation() override;

    String GetTypeName() const override;
    uint32_t GetDatabaseType() const override;
    int32_t GetNavigatorItemType() const override;
    element_id GetMarkerElementID() const override;
};

}  // namespace morvaine
