// The floor plan: the project's one plan database, which holds the model's elements storey by storey.
// It lives as long as the project; its cache is dropped at every reset of the project.
#pragma once

#include "framework/project/Drawing.h"

namespace morvaine {

class Plan : public Drawing {
public:
    // The plan has the null database Guid.
    explicit Plan(Project* project, const Guid& databaseGuid = Guid());
    ~Plan() override;

    String GetTypeName() const override;
    // The plan is named after its current storey, and has no name while none is current.
    String GetName() override;
    uint32_t GetDatabaseType() const override;
    int32_t GetNavigatorItemType() const override;
};

}  // namespace morvaine
