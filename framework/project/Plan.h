// The floor plan: the project's one plan database, which holds the model's elements storey by storey.
// It lives as long as the project; its cache, the selection and the storeys, is dropped at every reset
// of the project.
#pragma once

#include "framework/project/Drawing.h"
#include "framework/project/StoreyList.h"

#include <cstdint>
#include <memory>

namespace morvaine {

class Plan : public Drawing {
public:
    // The plan has the null database Guid.
    explicit Plan(Project* project, const Guid& databaseGuid = Guid());
    ~Plan() override;

    // Drops the selection and the storeys: pointers to the plan's storeys become invalid.
    void ClearCache() override;
    String GetTypeName() const override;
    // The plan's key, naming the current storey when there is one.
    DatabaseKey GetDatabaseKey() override;
    // The plan is named after its current storey: its floor number, then "-" and the storey's name when
    // it has one ("2-First Floor", "2"); empty while no storey is current.
    String GetName() override;
    uint32_t GetDatabaseType() const override;
    int32_t GetNavigatorItemType() const override;

    // ---- The storeys, read from the host's storey settings on first use and kept until the cache is
    // cleared; the plan owns the storeys it answers ----
    // True when the storeys are loaded. When the host refuses to tell them the plan has none for now,
    // and the next storey operation asks the host again.
    bool LoadStoreys();
    int32_t GetStoreyCount();
    // The indexes of the lowest and the highest storey; 0 without storeys.
    int16_t GetFirstStoreyIndex();
    int16_t GetLastStoreyIndex();
    // The storey of that index, of that whole name (the first in the host's order) or of that floor
    // number; null when there is none.
    Storey* GetStorey(int16_t index);
    Storey* GetStoreyByName(const String& name);
    Storey* GetStoreyByField(int16_t floorId);
    // The storey the host reported current; null without storeys.
    Storey* GetCurrentStorey();
    // Makes the storey the host's current one ('CSTO'), rebuilding the view unless told not to; the
    // plan's current storey follows. False when the host refuses.
    bool SetCurrentStorey(const Storey& storey, bool rebuild);

private:
    template <typename Test>
    Storey* FindStorey(Test test);

    std::unique_ptr<StoreyList> storeys_;
    int16_t currentStorey_ = 0;
};

}  // namespace morvaine
