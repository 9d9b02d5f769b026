#include "framework/presets/PresetsLayer.h"

#include "framework/presets/LibraryPresetList.h"
#include "framework/presets/PresetDatabase.h"
#include "framework/runtime/Framework.h"
#include "framework/runtime/PresetList.h"
#include "framework/runtime/PresetServices.h"

namespace morvaine {
namespace {

class DatabaseServices : public PresetServices {
public:
    // A preset database that holds no record, deleted or not, has never been filled: a project's
    // presets, once there, are the user's and are not topped up with the library's.
    bool NeedsStarterPresets(Package& package) override
    {
        const auto* database = dynamic_cast<const PresetDatabase*>(&package);
        return database != nullptr && database->GetRecords().empty();
    }

    // The database itself, not a copy, so that reading the collection merges into it; no filter.
    void AddToCollection(Package& package, UserDatabaseCollection& collection) override
    {
        if (auto* database = dynamic_cast<PresetDatabase*>(&package))
            database->AppendTo(collection, false, {});
    }
};

}  // namespace

void InstallPresetsLayer()
{
    static DatabaseServices services;
    InstallPresetServices(&services);
    InstallPresetListFactory(&LibraryPresetList::Create);
    InstallFrameworkSteps(nullptr, &PresetDatabase::ReleaseRecordTypes);
}

}  // namespace morvaine
