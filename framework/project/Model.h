// The 3D window: the project's one 3D database. It shows the floor plan's elements, so element
// operations work in the floor plan. It lives as long as the project.
#pragma once

#include "framework/project/Drawing.h"

namespace morvaine {

class Model : public Drawing {
public:
    // The 3D window has the null database Guid.
    explicit Model(Project* project, const Guid& databaseGuid = Guid());
    ~Model() override;

    String GetTypeName() const override;
    uint32_t GetDatabaseType() const override;
    int32_t GetNavigatorItemType() const override;
    // The project's floor plan.
    Drawing* GetElementDatabase() override;
};

}  // namespace morvaine
