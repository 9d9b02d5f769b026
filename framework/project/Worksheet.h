// A worksheet: a drawing of its own, named and with a reference id.
#pragma once

#include "framework/project/Drawing.h"

namespace morvaine {

class Worksheet : public Drawing {
public:
    Worksheet(Project* project, const Guid& databaseGuid);
    ~Worksheet() override;

    String GetTypeName() const override;
    uint32_t GetDatabaseType() const override;
    int32_t GetNavigatorItemType() const override;
    // Renames the worksheet (at most 127 characters); the host's answer.
    virtual GSErrCode SetName(const String& name);
};

}  // namespace morvaine
