/*
 * Keeps a static registry of record types and makes records by cloning its prototypes, while each
 * database holds records and lists their names for an element's menu. The first accepted
 * RegisterRecordType creates the registry; with an add-on present, registration also subscribes
 * the updater and editor and registers the package for project storage. Creating or selecting a
 * type gives null or false until then, and again once OnClose has released the registry, so types
 * must be registered before records are made.
 */
#include "framework/presets/PresetDatabase.h"

#include "framework/presets/PresetEditor.h"
#include "framework/presets/PresetUpdater.h"
#include "framework/runtime/Addon.h"
#include "framework/runtime/HostEnvironment.h"
#include "framework/runtime/ProjectServices.h"
#include "framework/runtime/StringParameter.h"

#include <algorithm>
#include <vector>

namespace morvaine {
namespace {

// The record types an add-on registered: made on the first registration, shared by every preset
// database.
struct Registry {
    // Owns the prototypes that current points to; CreateRecord hands out clones and never a
    // prototype itself.
    PresetDatabase::PresetMap prototypes;
    std::map<String, String> displayNames;  // type → display name
    std::map<String, String> legacyTypes;  // legacy type name → type
    // The prototype CreateRecord uses for an empty type; null until it is first needed or selected.
    const PresetRecord* current = nullptr;
    // The updater of the library-part elements and the editor that opens the preset manager,
    // subscribed with the add-on that registered the first type while the registry lives.
    PresetUpdater updater;
    PresetEditor editor;
    Addon* subscribedTo = nullptr;
};

// Returns the pointer by reference so that RegisterRecordType can fill it and ReleaseRecordTypes
// can empty it; callers must allow for null.
std::unique_ptr<Registry>& TheRegistry()
{
    static std::unique_ptr<Registry> registry;
    return registry;
}

// The registry when it holds a type, else null.
Registry* FilledRegistry()
{
    Registry* registry = TheRegistry().get();
    return registry != nullptr && !registry->prototypes.empty() ? registry : nullptr;
}

}  // namespace

PresetDatabase::~PresetDatabase() = default;

std::unique_ptr<Package> PresetDatabase::Clone() const { return std::make_unique<PresetDatabase>(*this); }

std::unique_ptr<Package> PresetDatabase::CreateEmpty() const { return std::make_unique<PresetDatabase>(); }

// Closing one database drops the registry for all of them, and CreateRecord then returns null
// until a type is registered again.
void PresetDatabase::OnClose() { ReleaseRecordTypes(); }

void PresetDatabase::AppendTo(UserDatabaseCollection& collection, bool copy, const FilterList& filters)
{
    collection.SetTagName(kCollectionTagName);
    if (!copy) {
        // Without a copy the proxy refers to this database, which must therefore outlive the
        // proxy's use in the collection.
        collection.AddItem(std::make_unique<FilteredProxy>(*this, filters));
        return;
    }
    std::unique_ptr<PresetDatabase> database = CloneFiltered(nullptr);
    // The proxy is made before database is moved from, since the pointer is null afterwards. The
    // collection receives the clone together with the proxy that refers to it.
    auto proxy = std::make_unique<FilteredProxy>(*database, filters);
    collection.AddItem(std::move(proxy), std::move(database));
}

std::unique_ptr<Package> PresetDatabase::ForwardToArgument(const Package& object) const { return object.Copy(); }

auto PresetDatabase::CreateRecordForLegacyType(const String& legacyType, const String& name) const -> RecordPointer
{
    Registry* registry = FilledRegistry();
    if (registry == nullptr)
        return nullptr;
    const auto mapped = registry->legacyTypes.find(legacyType);
    // Besides checking that the type is registered, this makes it the current one, so a later
    // CreateRecord with an empty type yields it too.
    if (mapped == registry->legacyTypes.end() || !SelectRecordType(mapped->second, false))
        return nullptr;
    RecordPointer record(CreateRecord(mapped->second));
    if (record == nullptr)
        return nullptr;
    // Defaults come first, as setting them after the name could overwrite it.
    record->SetDefault();
    record->SetName(name);
    return record;
}

bool PresetDatabase::HasRecordOfType(const String& type) const
{
    // Records marked deleted count here, unlike in WritePresetMenu; only null entries are passed
    // over.
    return std::any_of(records_.begin(), records_.end(),
                       [&](const auto& entry) { return entry.second != nullptr && entry.second->GetType() == type; });
}

// Fills the array parameter with the sorted names of the type's records and writes only cells that
// differ, so the result tells whether the element really changed. With records "B" and "A" and a
// menu of "A" and "C", row 0 stays, row 1 becomes "B" and the result is true. Records of equal
// name each keep a row.
bool PresetDatabase::WritePresetMenu(StringParameter& parameter, const String& type, const Filter* keyFilter) const
{
    if (!parameter.IsArray())
        return false;
    std::vector<String> names;
    for (const auto& [key, record] : records_) {
        if (record == nullptr || record->IsDeleted() || record->GetType() != type)
            continue;
        if (keyFilter != nullptr && !keyFilter->Accept(Entry{key, record}))
            continue;
        names.push_back(record->GetName());
    }

    if (names.empty()) {
        // One empty row says that there is nothing to choose.
        if (parameter.GetRows() < 2 && parameter.GetValueText(0, 0).IsEmpty())
            return false;
        parameter.SetRows(0);
        parameter.SetValueText(String(), 0, 0);
        return true;
    }

    bool changed = false;
    if (parameter.GetRows() != names.size()) {
        parameter.SetRows(names.size());
        changed = true;
    }
    // Sorting before the comparison makes the outcome independent of the order of records_, so the
    // same set of names does not count as a change.
    std::sort(names.begin(), names.end());
    for (size_t row = 0; row < names.size(); ++row) {
        if (parameter.GetValueText(row, 0) != names[row]) {
            parameter.SetValueText(names[row], row, 0);
            changed = true;
        }
    }
    return changed;
}

void PresetDatabase::RegisterRecordType(std::unique_ptr<PresetRecord> prototype, const String& displayName,
                                        const String& legacyName)
{
    if (prototype == nullptr || displayName.IsEmpty())
        return;
    std::unique_ptr<Registry>& registry = TheRegistry();
    // Read before the prototype is moved into the map, which leaves the pointer null.
    const String type = prototype->GetType();
    // The first registration of a type wins; a repeat changes neither its display name nor its
    // legacy name.
    if (registry != nullptr && registry->prototypes.count(type) != 0)
        return;
    if (registry == nullptr)
        registry = std::make_unique<Registry>();
    registry->prototypes.emplace(type, std::move(prototype));
    registry->displayNames[type] = displayName;
    if (!legacyName.IsEmpty())
        registry->legacyTypes[legacyName] = type;

    // The project keeps its presets from the first registration on, the host's requests to update
    // library-part elements through their presets reach the updater, and its requests to edit the
    // presets reach the editor.
    Addon* addon = GetAddon();
    // Tested on each new type, so a registry first filled without an add-on is subscribed by the
    // next new type once there is one. The add-on is given addresses inside the registry, which
    // must stay alive until Unsubscribe.
    if (addon != nullptr && registry->subscribedTo == nullptr) {
        addon->Subscribe(&registry->updater);
        addon->Subscribe(&registry->editor);
        registry->subscribedTo = addon;
    }
    if (addon != nullptr && !addon->IsPackageRegistered(kType, Addon::kProjectStorage))
        addon->RegisterPackage(PresetDatabase(), Addon::kProjectStorage);
}

bool PresetDatabase::SelectRecordType(const String& name, bool isDisplayName)
{
    Registry* registry = FilledRegistry();
    if (registry == nullptr)
        return false;
    String type = name;
    if (isDisplayName) {
        // The map is keyed by type, so a display name needs a linear search; of two types sharing
        // one, the type that sorts first is taken.
        const auto named = std::find_if(registry->displayNames.begin(), registry->displayNames.end(),
                                        [&](const auto& entry) { return entry.second == name; });
        if (named == registry->displayNames.end())
            return false;
        type = named->first;
    }
    const auto found = registry->prototypes.find(type);
    if (found == registry->prototypes.end())
        return false;
    registry->current = found->second.get();
    return true;
}

std::unique_ptr<PresetRecord> PresetDatabase::CreateRecord(const String& type)
{
    Registry* registry = FilledRegistry();
    if (registry == nullptr)
        return nullptr;
    if (type.IsEmpty()) {
        // With nothing selected, the first prototype in the map becomes current and stays so until
        // SelectRecordType picks another.
        if (registry->current == nullptr)
            registry->current = registry->prototypes.begin()->second.get();
        return registry->current->Clone();
    }
    const auto found = registry->prototypes.find(type);
    return found != registry->prototypes.end() ? found->second->Clone() : nullptr;
}

void PresetDatabase::ReleaseRecordTypes()
{
    std::unique_ptr<Registry>& registry = TheRegistry();
    // An add-on that has gone took its subscriptions with it.
    if (registry != nullptr && registry->subscribedTo != nullptr && registry->subscribedTo == GetAddon()) {
        // Both must be unsubscribed before the reset below destroys them, or the add-on would be
        // left with dangling pointers.
        registry->subscribedTo->Unsubscribe(&registry->updater);
        registry->subscribedTo->Unsubscribe(&registry->editor);
    }
    registry.reset();
}

String PresetDatabase::GetDisplayName(const String& type)
{
    Registry* registry = TheRegistry().get();
    if (registry == nullptr)
        return String();
    const auto found = registry->displayNames.find(type);
    return found != registry->displayNames.end() ? found->second : String();
}

// Returns a copy, which stays valid after the registry is released.
std::map<String, String> PresetDatabase::GetDisplayNames()
{
    Registry* registry = TheRegistry().get();
    return registry != nullptr ? registry->displayNames : std::map<String, String>();
}

PresetDatabase* GetProjectPresetDatabase()
{
    // The cast also gives null when the project has no such package, so callers must check the
    // result, as LibraryPresetList::UpdateElement does.
    return dynamic_cast<PresetDatabase*>(HostEnvironment::Get().GetProject().GetPackage(PresetDatabase::kType));
}

}  // namespace morvaine
