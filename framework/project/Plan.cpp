#include "framework/project/Plan.h"

#include "framework/project/OwnedHandle.h"
#include "framework/project/Project.h"
#include "framework/foundation/Numbers.h"
#include "host/acapi/Api.h"
#include "host/acapi/Errors.h"
#include "host/acapi/Storeys.h"

namespace morvaine {

Plan::Plan(Project* project, const Guid& databaseGuid) : Drawing(project, databaseGuid) {}

Plan::~Plan() = default;

void Plan::ClearCache()
{
    Drawing::ClearCache();
    storeys_.reset();
}

String Plan::GetTypeName() const { return "Floor Plan"; }

DatabaseKey Plan::GetDatabaseKey()
{
    DatabaseKey key = Drawing::GetDatabaseKey();
    if (const Storey* storey = GetCurrentStorey())
        key.SetStorey(*storey);
    return key;
}

String Plan::GetName()
{
    Storey* storey = GetCurrentStorey();
    if (storey == nullptr)
        return String();
    String name = NumberToString(storey->GetFloorId());
    const String storeyName = storey->GetName();
    if (!storeyName.IsEmpty())
        name = name + "-" + storeyName;
    return name;
}

uint32_t Plan::GetDatabaseType() const { return DatabaseKey::kFloorPlan; }

int32_t Plan::GetNavigatorItemType() const { return 2; }

bool Plan::LoadStoreys()
{
    if (storeys_ != nullptr)
        return true;
    Project* project = GetProject();
    Drawing* remembered = project->GetCurrentDatabase();
    if (!project->SetCurrentDatabase(this))
        return false;
    API_StoryInfo info{};
    const GSErrCode result = ACAPI_Environment(acapi::kGetStoryInfo, &info);
    OwnedHandle<API_StoryType> records(reinterpret_cast<API_StoryType**>(info.data));
    if (result == acapi::kNoError) {
        // Only a read that succeeded makes the list: after a refusal the next use asks the host again,
        // rather than taking the project for one without storeys.
        storeys_ = std::make_unique<StoreyList>();
        currentStorey_ = info.actStory;
        // The host closes its list with a record at the top of the highest storey, which gives that
        // storey its height and is no storey itself.
        const uint32_t count = records.GetCount();
        for (uint32_t i = 0; i + 1 < count; ++i)
            storeys_->push_back(new Storey(this, records[i], records[i + 1].level - records[i].level));
    }
    project->SetCurrentDatabase(remembered);
    return result == acapi::kNoError;
}

int32_t Plan::GetStoreyCount() { return LoadStoreys() ? static_cast<int32_t>(storeys_->size()) : 0; }

int16_t Plan::GetFirstStoreyIndex()
{
    return LoadStoreys() && !storeys_->empty() ? storeys_->front()->GetIndex().GetIndex() : 0;
}

int16_t Plan::GetLastStoreyIndex()
{
    return LoadStoreys() && !storeys_->empty() ? storeys_->back()->GetIndex().GetIndex() : 0;
}

template <typename Test>
Storey* Plan::FindStorey(Test test)
{
    if (!LoadStoreys())
        return nullptr;
    for (Storey* storey : *storeys_)
        if (storey != nullptr && test(*storey))
            return storey;
    return nullptr;
}

Storey* Plan::GetStorey(int16_t index)
{
    return FindStorey([index](Storey& storey) { return storey.GetIndex().GetIndex() == index; });
}

Storey* Plan::GetStoreyByName(const String& name)
{
    return FindStorey([&name](Storey& storey) { return storey.GetName() == name; });
}

Storey* Plan::GetStoreyByField(int16_t floorId)
{
    return FindStorey([floorId](Storey& storey) { return storey.GetFloorId() == floorId; });
}

Storey* Plan::GetCurrentStorey()
{
    // Loading first: the host tells which storey is current when the storeys are read.
    if (!LoadStoreys())
        return nullptr;
    return GetStorey(currentStorey_);
}

bool Plan::SetCurrentStorey(const Storey& storey, bool rebuild)
{
    if (!GetProject()->SetCurrentDatabase(this))
        return false;
    API_StoryCmdType command{};
    command.action = acapi::kStoryGoTo;
    command.index = storey.GetIndex().GetIndex();
    command.dontRebuild = rebuild ? 0 : 1;
    if (SetLastError(ACAPI_Environment(acapi::kChangeStory, &command)) != acapi::kNoError)
        return false;
    // The host went there: the plan's current storey is that one from now on, not the one it reported
    // when the storeys were read.
    currentStorey_ = command.index;
    return true;
}

}  // namespace morvaine
