/*
 * Maps presets and their parts to and from XML and answers the lookups between parameters and
 * record fields. GetItem turns an index into a proxy over one member, in the order of the name
 * tables; records of fixed shape look an item up by name in the same tables, while those with
 * repeating or optional parts create the part in NewItem before a proxy can refer to it. Preset
 * owns its filter and PresetSetting its legacy list, both null until needed and copied with their
 * owner. The lookups walk settingList in order, so the order of the settings decides which one
 * answers.
 */
#include "framework/presets/Preset.h"

#include "framework/foundation/XMLArrayProxy.h"
#include "framework/foundation/XMLAssemblyProxy.h"
#include "framework/foundation/XMLTypeProxy.h"

#include <algorithm>
#include <iterator>

namespace morvaine {
namespace {

constexpr const char* kParameterItems[] = {"name", "row", "column"};
constexpr const char* kRangeItems[] = {"row", "count"};
// NewItem passes the position of a name in this table to GetItem, so the entries and the switch
// cases there must keep the same order.
constexpr const char* kSettingItems[] = {"field", "parameter", "flags"};
constexpr const char* kLegacyTag = "legacy";
constexpr const char* kSettingTag = "setting";
constexpr const char* kFilterItems[] = {"type", "keyFilterField", "keyParameter"};
// The positions are the case numbers in Preset::GetItem, and NewItem also relies on "filter" being
// at position 2. Subtypes are numbered from the end of this table, so a new entry needs a case of
// its own.
constexpr const char* kPresetItems[] = {"type",         "menuName",        "filter",      "nameParameter",
                                        "echoParameter", "keyParameter",   "statusParameter", "settingList",
                                        "indexRange"};
constexpr const char* kSubtypeTag = "subtype";

// An unsigned member: its text is a decimal number, and a text that is none reads as 0 without failing
// the record.
template <typename T>
class PresetNumberProxy : public XMLTypeProxy<T> {
public:
    using XMLTypeProxy<T>::XMLTypeProxy;

    bool ReadText(const String& text) override
    {
        if (!XMLTypeProxy<T>::ReadText(text))
            this->SetDefault();
        return true;
    }
};

}  // namespace

// ---- PresetParameter ----

std::unique_ptr<Shipping> PresetParameter::GetItem(uint32_t index, bool)
{
    switch (index) {
    case 0: return std::make_unique<XMLTypeProxy<String>>(&name, kParameterItems[0], true);
    case 1: return std::make_unique<PresetNumberProxy<uint64_t>>(&row, kParameterItems[1]);
    case 2: return std::make_unique<PresetNumberProxy<uint64_t>>(&column, kParameterItems[2]);
    default: return nullptr;
    }
}

std::unique_ptr<Shipping> PresetParameter::GetItemByName(const String& itemName, const String&)
{
    return GetItemFromTable(itemName, kParameterItems);
}

void PresetParameter::SetDefault()
{
    name = String();
    row = 0;
    column = 0;
}

// ---- IndexRange ----

std::unique_ptr<Shipping> IndexRange::GetItem(uint32_t index, bool)
{
    switch (index) {
    case 0: return std::make_unique<PresetNumberProxy<uint64_t>>(&row, kRangeItems[0], true);
    case 1: return std::make_unique<PresetNumberProxy<uint64_t>>(&count, kRangeItems[1], true);
    default: return nullptr;
    }
}

std::unique_ptr<Shipping> IndexRange::GetItemByName(const String& name, const String&)
{
    return GetItemFromTable(name, kRangeItems);
}

// ---- PresetSetting ----

PresetSetting::PresetSetting(const String& field, const PresetParameter& parameter)
    : field(field), parameter(parameter)
{
}

// Written out because the unique_ptr member rules out a default copy; the copy gets a legacy list
// of its own, or null when the source has none.
PresetSetting::PresetSetting(const PresetSetting& other)
    : Shipping(other), XMLShipping(other), field(other.field), parameter(other.parameter), flags(other.flags),
      legacy_(other.legacy_ != nullptr ? std::make_unique<LegacyList>(*other.legacy_) : nullptr)
{
}

PresetSetting::~PresetSetting() = default;

uint32_t PresetSetting::GetItemCount() const
{
    // The three fixed items come first and the legacy entries follow, so a setting with two
    // entries has five items, at indexes 0 to 4.
    return 3 + (legacy_ != nullptr ? legacy_->size() : 0);
}

std::unique_ptr<Shipping> PresetSetting::GetItem(uint32_t index, bool)
{
    switch (index) {
    case 0: return std::make_unique<XMLTypeProxy<String>>(&field, kSettingItems[0], true);
    case 1: return std::make_unique<XMLAssemblyProxy>(parameter, kSettingItems[1]);
    case 2: {
        auto item = std::make_unique<XMLAssemblyProxy>(flags, kSettingItems[2]);
        // A disabled proxy rather than null, because NewItem fetches the item for a "flags"
        // element from here while the name is still empty.
        item->SetEnabled(!flags.name.IsEmpty());
        return item;
    }
    default:
        // Only indexes from 3 up arrive here, so the subtraction cannot wrap. Index 4 is legacy
        // entry 1, and with one entry it gives null, as 4 - 3 is not below 1.
        if (legacy_ == nullptr || index - 3 >= legacy_->size())
            return nullptr;
        return std::make_unique<XMLAssemblyProxy>(*(*legacy_)[index - 3], kLegacyTag);
    }
}

std::unique_ptr<Shipping> PresetSetting::NewItem(const String& name, const String&)
{
    if (name == String(kLegacyTag)) {
        // AddLegacy makes the list when there is none, so legacy_ may be dereferenced on the next
        // line, and back() is the entry just added.
        AddLegacy(PresetParameter());
        return std::make_unique<XMLAssemblyProxy>(*legacy_->back(), kLegacyTag);
    }
    const uint32_t index = FindItemInTable(name, kSettingItems);
    // An unknown tag yields an index outside the table and so no item.
    return index < std::size(kSettingItems) ? GetItem(index, false) : nullptr;
}

void PresetSetting::SetDefault()
{
    field = String();
    legacy_.reset();
}

void PresetSetting::AddLegacy(const PresetParameter& entry)
{
    if (legacy_ == nullptr)
        legacy_ = std::make_unique<LegacyList>();
    // The list takes a clone, so the caller keeps its own entry and may pass a temporary, as
    // NewItem does.
    legacy_->push_back(entry.Clone());
}

// ---- PresetSettingList ----

std::unique_ptr<Shipping> PresetSettingList::GetItem(uint32_t index, bool)
{
    if (index >= size())
        return nullptr;
    return std::make_unique<XMLArrayProxy>(**GetPosition(index), kSettingTag);
}

std::unique_ptr<Shipping> PresetSettingList::NewItem(const String& name, const String&)
{
    if (name != String(kSettingTag))
        return nullptr;
    // The list takes over the new setting; the proxy only refers to it, so the setting must stay
    // in the list while it is being read.
    push_back(new PresetSetting(String(), PresetParameter()));
    return std::make_unique<XMLArrayProxy>(*back(), kSettingTag);
}

// ---- PresetFilter ----

std::unique_ptr<Shipping> PresetFilter::GetItem(uint32_t index, bool)
{
    switch (index) {
    case 0: return std::make_unique<XMLTypeProxy<String>>(&type, kFilterItems[0], true);
    case 1: return std::make_unique<XMLTypeProxy<String>>(&keyFilterField, kFilterItems[1], true);
    case 2: return std::make_unique<XMLAssemblyProxy>(keyParameter, kFilterItems[2]);
    default: return nullptr;
    }
}

std::unique_ptr<Shipping> PresetFilter::GetItemByName(const String& name, const String&)
{
    return GetItemFromTable(name, kFilterItems);
}

void PresetFilter::SetDefault()
{
    type = String();
    keyFilterField = String();
    keyParameter.SetDefault();
}

// ---- Preset ----

Preset::Preset(const String& type, const String& menuName) : type(type), menuName(menuName) {}

// The filter is held by unique_ptr and has to be copied by hand; a change to the copy's filter
// leaves the source's filter alone.
Preset::Preset(const Preset& other)
    : Shipping(other), XMLShipping(other), type(other.type), menuName(other.menuName),
      nameParameter(other.nameParameter), echoParameter(other.echoParameter), keyParameter(other.keyParameter),
      statusParameter(other.statusParameter), settingList(other.settingList), indexRange(other.indexRange),
      subtypes(other.subtypes),
      filter_(other.filter_ != nullptr ? std::make_unique<PresetFilter>(*other.filter_) : nullptr)
{
}

Preset::~Preset() = default;

uint32_t Preset::GetItemCount() const
{
    return static_cast<uint32_t>(std::size(kPresetItems) + subtypes.size());
}

std::unique_ptr<Shipping> Preset::GetItem(uint32_t index, bool)
{
    switch (index) {
    case 0: return std::make_unique<XMLTypeProxy<String>>(&type, kPresetItems[0], true);
    case 1: return std::make_unique<XMLTypeProxy<String>>(&menuName, kPresetItems[1], true);
    // Null when there is no filter, although GetItemCount still counts this position; whoever
    // walks the items must accept a null among them.
    case 2: return filter_ != nullptr ? std::make_unique<XMLAssemblyProxy>(*filter_, kPresetItems[2]) : nullptr;
    case 3: return std::make_unique<XMLAssemblyProxy>(nameParameter, kPresetItems[3]);
    case 4: return std::make_unique<XMLAssemblyProxy>(echoParameter, kPresetItems[4]);
    case 5: return std::make_unique<XMLAssemblyProxy>(keyParameter, kPresetItems[5]);
    case 6: return std::make_unique<XMLAssemblyProxy>(statusParameter, kPresetItems[6]);
    case 7: return std::make_unique<XMLArrayProxy>(settingList, kPresetItems[7]);
    case 8: return std::make_unique<XMLAssemblyProxy>(indexRange, kPresetItems[8]);
    default: {
        // Nine fixed items precede the subtypes, so index 10 is subtypes[1]; with a single subtype
        // that is past the end and gives null.
        const size_t subtype = index - std::size(kPresetItems);
        if (subtype >= subtypes.size())
            return nullptr;
        return std::make_unique<PresetNumberProxy<uint32_t>>(&subtypes[subtype], kSubtypeTag);
    }
    }
}

std::unique_ptr<Shipping> Preset::NewItem(const String& name, const String&)
{
    if (name == String(kSubtypeTag)) {
        // The proxy points into the vector, and a later push_back may move the elements, so each
        // subtype must be read before the next one is added.
        subtypes.push_back(0);
        return std::make_unique<PresetNumberProxy<uint32_t>>(&subtypes.back(), kSubtypeTag);
    }
    const uint32_t index = FindItemInTable(name, kPresetItems);
    // GetItem gives null for a missing filter, so it has to exist before the call below. A second
    // "filter" element replaces the first with an empty one.
    if (index == 2)
        filter_ = std::make_unique<PresetFilter>();
    return index < std::size(kPresetItems) ? GetItem(index, false) : nullptr;
}

void Preset::SetDefault()
{
    type = String();
    menuName = String();
    subtypes.clear();
    filter_.reset();
}

// Takes ownership; null removes the filter. The previous filter is destroyed, which invalidates
// pointers obtained from GetFilter.
void Preset::SetFilter(std::unique_ptr<PresetFilter> filter) { filter_ = std::move(filter); }

// Returns a field name and a column packed into a PresetParameter; row stays 0, and an empty name
// means that nothing matched. Suppose setting A has a legacy entry "x" with column 2 and a later
// setting B has one with column 1: "x" gives B and 1. If a setting C anywhere in the list has "x"
// as its parameter, the result is C and 0.
PresetParameter Preset::FindFieldForParameter(const String& name) const
{
    PresetParameter result;
    for (const PresetSetting* setting : settingList) {
        if (setting->parameter.name == name) {
            // A direct match stands for column 0, whatever a legacy entry of an earlier setting said.
            result.name = setting->field;
            result.column = 0;
            break;
        }
        if (const PresetSetting::LegacyList* legacy = setting->GetLegacyList()) {
            // The break inside leaves only this loop. The walk over the settings goes on, because
            // a later direct match must still override a legacy one.
            for (const PresetParameter* entry : *legacy) {
                if (entry->name == name) {
                    result.name = setting->field;
                    result.column = entry->column;
                    break;
                }
            }
        }
    }
    return result;
}

// Returns a copy that carries the parameter's row and column as well as its name. Legacy names
// play no part in this direction.
PresetParameter Preset::FindParameterForField(const String& field) const
{
    for (const PresetSetting* setting : settingList)
        if (setting->field == field)
            return setting->parameter;
    return PresetParameter();
}

// An empty list places no restriction, so a preset without "subtype" elements applies to every
// variation.
bool Preset::AcceptsSubtype(uint32_t subtype) const
{
    return subtypes.empty() || std::find(subtypes.begin(), subtypes.end(), subtype) != subtypes.end();
}

}  // namespace morvaine
