/*
 * Exposes a library configuration as two named items, a version number and a preset list, that are
 * reached by index or by name. Items are handed out as proxies onto the members, so the record
 * itself holds the data. The constructor makes sure a preset list exists, and the other methods
 * rely on that.
 */
#include "framework/runtime/MorvaineLibrary.h"

#include "framework/foundation/Numbers.h"
#include "framework/foundation/XMLArrayProxy.h"
#include "framework/foundation/XMLTypeProxy.h"

#include <iterator>

namespace morvaine {
namespace {

// The order must match the cases in GetItem. The table's size is also the item count, so a third
// name without a case 2 would yield a null item.
constexpr const char* kItemNames[] = {"version", PresetList::kTagName};

// The list of a configuration made without the preset layer: it holds no presets and reads none.
class NoPresets : public PresetList {
public:
    uint32_t GetItemCount() const override { return 0; }
    std::unique_ptr<Shipping> GetItem(uint32_t, bool) override { return nullptr; }
    std::unique_ptr<Shipping> NewItem(const String&, const String&) override { return nullptr; }
};

}  // namespace

MorvaineLibrary::MorvaineLibrary(std::unique_ptr<PresetList> presets)
    : presets_(std::move(presets))
{
    // The factory is asked only when the caller gave no list.
    if (presets_ == nullptr && GetPresetListFactory() != nullptr)
        presets_ = GetPresetListFactory()();
    // Covers a missing factory as well as one that returns null; presets_ is dereferenced without
    // a check elsewhere.
    if (presets_ == nullptr)
        presets_ = std::make_unique<NoPresets>();
}

uint32_t MorvaineLibrary::GetItemCount() const { return static_cast<uint32_t>(std::size(kItemNames)); }

std::unique_ptr<Shipping> MorvaineLibrary::GetItem(uint32_t index, bool)
{
    switch (index) {
    // The proxy points at version_, so it must not outlive this record.
    case 0: return std::make_unique<XMLTypeProxy<uint32_t>>(&version_, kItemNames[0], true);
    case 1: return std::make_unique<XMLArrayProxy>(*presets_, kItemNames[1]);
    default: return nullptr;
    }
}

std::unique_ptr<Shipping> MorvaineLibrary::GetItemByName(const String& name, const String&)
{
    return GetItemFromTable(name, kItemNames);
}

String MorvaineLibrary::GetVersionText() const { return NumberToString(version_); }

void MorvaineLibrary::SetDefault()
{
    version_ = 0;
    fileTime_ = DateTime();
}

}  // namespace morvaine
