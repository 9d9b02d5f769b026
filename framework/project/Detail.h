// A detail view: a drawing of its own for a part of the model, enlarged.
#pragma once

#include "framework/project/Drawing.h"

namespace morvaine {

class Detail : public Drawing {
public:
    Detail(Project* project, const Guid& databaseGuid);
    ~Detail() override;

    String GetTypeName() const override;
    uint32_t GetDatabaseType() const override;
    int32_t GetNavigatorItemType() const override;
};

}  // namespace morvaine
