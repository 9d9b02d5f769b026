// The element side of presets: the row status protocol over a library-part element's parameters, the
// record written into and read from those cells, and the walks that follow key fields into the records
// of nested presets.
#include "framework/presets/Preset.h"
#include "framework/presets/PresetDatabase.h"
#include "framework/presets/PresetField.h"
#include "framework/presets/PresetRecord.h"
#include "framework/element/ComponentElem.h"
#include "framework/library/IntegerParameter.h"
#include "framework/runtime/Addon.h"
#include "framework/runtime/MorvaineLibrary.h"
#include "framework/runtime/StringParameter.h"
#include "framework/foundation/Guid.h"
#include "framework/foundation/Numbers.h"
#include "framework/foundation/Setting.h"

#include <cstdint>
#include <memory>
#include <type_traits>

namespace morvaine {
namespace {

// The status codes of a row.
constexpr int32_t kStatusApply = 0;
constexpr int32_t kStatusNoPreset = 1;
constexpr int32_t kStatusStore = 2;
constexpr int32_t kStatusApplyAgain = 4;
constexpr int32_t kStatusDetach = 8;
constexpr int32_t kStatusDetached = 9;

// Whether a parameter of that many rows has the row `row` plus i; a sum beyond the largest row names no
// row at all, rather than one near the top wrapped round to the first rows.
bool HasPresetRow(uint64_t rows, uint64_t row, uint64_t i)
{
    return i <= UINT64_MAX - row && rows > row + i;
}

// The parameter of the cell's name and kind when it has the cell's row (its own row plus i); null for an
// absent parameter, one of another kind or one too short.
template <typename Kind>
Kind* FindPresetCell(ComponentElem& element, const PresetParameter& cell, uint64_t i)
{
    if (cell.name.IsEmpty())
        return nullptr;
    auto* parameter = dynamic_cast<Kind*>(element.GetParameters().Find(cell.name));
    return parameter != nullptr && HasPresetRow(parameter->GetRows(), cell.row, i) ? parameter : nullptr;
}

String ReadPresetText(StringParameter& parameter, const PresetParameter& cell, uint64_t i)
{
    return parameter.GetValueText(cell.row + i, 0);
}

// Writes the text when the cell holds another; true when it did.
bool WritePresetText(StringParameter& parameter, const PresetParameter& cell, uint64_t i, const String& text)
{
    if (parameter.GetValueText(cell.row + i, 0) == text)
        return false;
    parameter.SetValueText(text, cell.row + i, 0);
    return true;
}

int32_t ReadPresetNumber(IntegerParameter& parameter, uint64_t row)
{
    int32_t value = 0;
    if (std::unique_ptr<Setting> setting = parameter.GetSetting(row, 0))
        setting->GetInt32(value);
    return value;
}

bool WritePresetNumber(IntegerParameter& parameter, uint64_t row, int32_t value)
{
    if (ReadPresetNumber(parameter, row) == value)
        return false;
    parameter.SetValueText(NumberToString(value), row, 0);
    return true;
}

// The cells of one row of a preset: the name, echo and key texts and the status number, each null where
// the element has no such cell for the row.
struct PresetRow {
    StringParameter* name = nullptr;
    StringParameter* echo = nullptr;
    StringParameter* key = nullptr;
    IntegerParameter* status = nullptr;

    bool HasTexts() const { return name != nullptr && echo != nullptr && key != nullptr; }
    bool HasAll() const { return HasTexts() && status != nullptr; }
};

PresetRow FindPresetRow(const Preset& preset, ComponentElem& element, uint64_t i)
{
    return PresetRow{FindPresetCell<StringParameter>(element, preset.nameParameter, i),
                     FindPresetCell<StringParameter>(element, preset.echoParameter, i),
                     FindPresetCell<StringParameter>(element, preset.keyParameter, i),
                     FindPresetCell<IntegerParameter>(element, preset.statusParameter, i)};
}

// Runs visit(index, keyField, parameterName) over the fields of the record that hold the key of another
// record and that a setting of the preset binds to a parameter, in the record's order, until visit
// answers true; answers whether it did. The walks that only look pass a const record, and see const
// fields.
template <typename Record, typename Visit>
bool VisitKeyFields(const Preset& preset, Record& record, Visit visit)
{
    using KeyField = std::conditional_t<std::is_const_v<Record>, const PresetKeyField, PresetKeyField>;
    const uint32_t count = record.GetFieldCount();
    for (uint32_t index = 0; index < count; ++index) {
        const String field = record.GetFieldName(index);
        if (field.IsEmpty())
            continue;
        const PresetParameter parameter = preset.FindParameterForField(field);
        if (parameter.name.IsEmpty())
            continue;
        auto* keyField = dynamic_cast<KeyField*>(record.GetField(field, String()));
        if (keyField != nullptr && visit(index, *keyField, parameter.name))
            return true;
    }
    return false;
}

// Where a key field leads: the record of its key when the database holds it, else the record embedded in
// the field (and the key null), and the library configuration's preset for that record's type and the
// field's parameter. The record or the preset is null when there is none.
template <typename Record>
struct SubPreset {
    Guid key;
    Record* record = nullptr;
    const Preset* preset = nullptr;
    std::shared_ptr<PresetRecord> held;  // keeps a record of the database while the walk uses it
};

template <typename Record>
SubPreset<Record> FindSubPreset(Record& record, uint32_t index, const PresetKeyField& keyField,
                                const String& parameter, const PresetDatabase& database)
{
    SubPreset<Record> sub;
    sub.key = keyField.GetValue();
    if (sub.key.IsValid())
        sub.held = database.FindRecord(sub.key, false);
    if (sub.held != nullptr) {
        sub.record = sub.held.get();
    } else {
        sub.key = Guid();
        sub.record = record.GetSubRecord(index);
    }
    if (sub.record != nullptr)
        sub.preset = FindLibraryPreset(sub.record->GetType(), parameter);
    return sub;
}

}  // namespace

const Preset* FindLibraryPreset(const String& type, const String& keyParameter)
{
    Addon* addon = GetAddon();
    return addon != nullptr ? addon->GetLibraryConfiguration().FindPreset(type, keyParameter) : nullptr;
}

// ---- Settings ----

bool PresetSetting::WriteToElement(ComponentElem& element, uint64_t i, PresetRecord& record) const
{
    PresetField* value = record.GetField(field, String());
    if (value == nullptr)
        return false;
    bool changed = false;
    if (auto* flagCell = FindPresetCell<IntegerParameter>(element, flags, i))
        changed = WritePresetNumber(*flagCell, flags.row + i, value->IsOverridden() ? 1 : 0);
    if (!value->IsOverridden())
        if (auto* cell = FindPresetCell<Parameter>(element, parameter, i))
            changed = value->WriteToParameter(*cell, parameter.row + i) || changed;
    return changed;
}

void PresetSetting::ReadFromElement(ComponentElem& element, uint64_t i, PresetRecord& record) const
{
    PresetField* value = record.GetField(field, String());
    if (value == nullptr)
        return;
    if (auto* flagCell = FindPresetCell<IntegerParameter>(element, flags, i))
        value->SetOverridden((ReadPresetNumber(*flagCell, flags.row + i) & 1) != 0);
    if (!value->IsOverridden())
        if (auto* cell = FindPresetCell<Parameter>(element, parameter, i))
            value->ReadFromParameter(*cell, parameter.row + i);
}

bool PresetSettingList::WriteToElement(ComponentElem& element, uint64_t i, PresetRecord& record) const
{
    bool changed = false;
    for (const PresetSetting* setting : *this)
        changed = setting->WriteToElement(element, i, record) || changed;
    return changed;
}

void PresetSettingList::ReadFromElement(ComponentElem& element, uint64_t i, PresetRecord& record) const
{
    for (const PresetSetting* setting : *this)
        setting->ReadFromElement(element, i, record);
}

// ---- The filter ----

std::unique_ptr<PresetKeyFilter> PresetFilter::CreateKeyFilter(ComponentElem& element) const
{
    PresetDatabase* database = GetProjectPresetDatabase();
    if (type.IsEmpty() || database == nullptr || keyFilterField.IsEmpty())
        return nullptr;
    auto* cell = FindPresetCell<StringParameter>(element, keyParameter, 0);
    if (cell == nullptr)
        return nullptr;
    const Guid key(ReadPresetText(*cell, keyParameter, 0));
    if (!key.IsValid())
        return nullptr;
    std::shared_ptr<PresetRecord> record = database->FindRecord(key, false);
    if (record == nullptr || record->GetType() != type)
        return nullptr;
    // The filter refers to the record's field; the database keeps the record while the filter is used.
    const auto* field = dynamic_cast<const PresetKeyField*>(std::as_const(*record).GetField(keyFilterField, String()));
    return field != nullptr ? std::make_unique<PresetKeyFilter>(*field) : nullptr;
}

// ---- Walks through nested presets ----

bool Preset::MapsParameter(const String& name, const PresetRecord& record, const PresetDatabase& database) const
{
    Visited visited;
    return MapsParameter(name, record, database, visited);
}

bool Preset::MapsParameter(const String& name, const PresetRecord& record, const PresetDatabase& database,
                           Visited& visited) const
{
    if (!visited.insert(&record).second)
        return false;
    if (!FindFieldForParameter(name).name.IsEmpty())
        return true;
    return VisitKeyFields(*this, record, [&](uint32_t index, const PresetKeyField& keyField, const String& parameter) {
        const SubPreset sub = FindSubPreset(record, index, keyField, parameter, database);
        return sub.preset != nullptr && sub.preset->MapsParameter(name, *sub.record, database, visited);
    });
}

bool Preset::SetFieldFromParameter(PresetRecord& record, const String& name, const Setting& value, uint32_t index,
                                   PresetDatabase& database) const
{
    Visited visited;
    return SetFieldFromParameter(record, name, value, index, database, visited);
}

bool Preset::SetFieldFromParameter(PresetRecord& record, const String& name, const Setting& value, uint32_t index,
                                   PresetDatabase& database, Visited& visited) const
{
    if (!visited.insert(&record).second)
        return false;
    const PresetParameter found = FindFieldForParameter(name);
    if (!found.name.IsEmpty()) {
        record.SetFieldValue(found.name, value, index + static_cast<uint32_t>(found.column));
        return true;
    }
    return VisitKeyFields(*this, record, [&](uint32_t fieldIndex, PresetKeyField& keyField, const String& parameter) {
        const SubPreset sub = FindSubPreset(record, fieldIndex, keyField, parameter, database);
        return sub.preset != nullptr &&
               sub.preset->SetFieldFromParameter(*sub.record, name, value, index, database, visited);
    });
}

// ---- Records in the element ----

bool Preset::WriteRecordToElement(const Guid& key, PresetRecord& record, ComponentElem& element, uint64_t i,
                                  PresetDatabase& database) const
{
    Visited visited;
    return WriteRecordToElement(key, record, element, i, database, visited);
}

bool Preset::WriteRecordToElement(const Guid& key, PresetRecord& record, ComponentElem& element, uint64_t i,
                                  PresetDatabase& database, Visited& visited) const
{
    const PresetRow row = FindPresetRow(*this, element, i);
    if (!row.HasAll())
        return false;
    if (!visited.insert(&record).second)
        return false;

    bool changed = WritePresetText(*row.name, nameParameter, i, record.GetName());
    changed = WritePresetText(*row.echo, echoParameter, i, record.GetName()) || changed;
    if (Guid(ReadPresetText(*row.key, keyParameter, i)) != key) {
        row.key->SetValueText(key.GetString(), keyParameter.row + i, 0);
        changed = true;
    }
    changed = WritePresetNumber(*row.status, statusParameter.row + i, kStatusApply) || changed;
    changed = settingList.WriteToElement(element, i, record) || changed;

    VisitKeyFields(*this, record, [&](uint32_t index, PresetKeyField& keyField, const String& parameter) {
        // An overridden link keeps the sub-preset the element has.
        if (keyField.IsOverridden())
            return false;
        const SubPreset sub = FindSubPreset(record, index, keyField, parameter, database);
        if (sub.preset != nullptr)
            changed = sub.preset->WriteRecordToElement(sub.key, *sub.record, element, i, database, visited) || changed;
        return false;
    });
    return changed;
}

void Preset::ReadRecordFromElement(PresetRecord& record, ComponentElem& element, uint64_t i,
                                   PresetDatabase& database) const
{
    Visited visited;
    ReadRecordFromElement(record, element, i, database, visited);
}

void Preset::ReadRecordFromElement(PresetRecord& record, ComponentElem& element, uint64_t i,
                                   PresetDatabase& database, Visited& visited) const
{
    if (!visited.insert(&record).second)
        return;
    settingList.ReadFromElement(element, i, record);
    VisitKeyFields(*this, record, [&](uint32_t index, PresetKeyField& keyField, const String& parameter) {
        const Guid key = keyField.GetValue();
        // A linked preset stays as the database holds it.
        if (key.IsValid() && database.FindRecord(key, false) != nullptr)
            return false;
        keyField.SetValue(Guid());
        PresetRecord* subRecord = record.GetSubRecord(index);
        if (subRecord == nullptr)
            return false;
        if (const Preset* subPreset = FindLibraryPreset(subRecord->GetType(), parameter))
            subPreset->ReadRecordFromElement(*subRecord, element, i, database, visited);
        return false;
    });
}

// ---- The row status protocol ----

bool Preset::UpdateElement(ComponentElem& element, PresetDatabase& database) const
{
    auto* status = dynamic_cast<IntegerParameter*>(element.GetParameters().Find(statusParameter.name));
    if (statusParameter.name.IsEmpty() || status == nullptr)
        return false;
    bool changed = false;
    // Counted from the range's first row, so a range reaching the top of the row numbers still visits
    // its rows.
    for (uint64_t i = indexRange.row;
         i - indexRange.row < indexRange.count && HasPresetRow(status->GetRows(), statusParameter.row, i); ++i) {
        const bool hasRecords = database.HasRecordOfType(type);
        switch (static_cast<int16_t>(ReadPresetNumber(*status, statusParameter.row + i))) {
        case kStatusApply:
        case kStatusApplyAgain:
            changed = (hasRecords ? ApplyStoredPreset(element, i, database) : MarkNoPreset(element, i)) || changed;
            break;
        case kStatusStore:
            StoreElementAsPreset(element, i, database);
            changed = WritePresetNumber(*status, statusParameter.row + i, kStatusApply) || changed;
            break;
        case kStatusDetach:
        case kStatusDetached: changed = DetachPreset(element, i, database) || changed; break;
        default: break;
        }
    }
    if (auto* menu = dynamic_cast<StringParameter*>(element.GetParameters().Find(menuName));
        menu != nullptr && !menuName.IsEmpty()) {
        std::unique_ptr<PresetKeyFilter> keyFilter = filter_ != nullptr ? filter_->CreateKeyFilter(element) : nullptr;
        changed = database.WritePresetMenu(*menu, type, keyFilter.get()) || changed;
    }
    return changed;
}

bool Preset::MarkNoPreset(ComponentElem& element, uint64_t i) const
{
    auto* status = FindPresetCell<IntegerParameter>(element, statusParameter, i);
    return status != nullptr && WritePresetNumber(*status, statusParameter.row + i, kStatusNoPreset);
}

bool Preset::ApplyStoredPreset(ComponentElem& element, uint64_t i, PresetDatabase& database) const
{
    const PresetRow row = FindPresetRow(*this, element, i);
    if (!row.HasTexts())
        return false;

    Guid key;
    std::shared_ptr<PresetRecord> record;
    const String name = ReadPresetText(*row.name, nameParameter, i);
    if (name != ReadPresetText(*row.echo, echoParameter, i) && !name.IsEmpty()) {
        // The user has chosen another preset by its name; one of another type does not count.
        key = database.FindKeyByName(name, Guid());
        record = database.FindRecord(key, false);
        if (record == nullptr || record->GetType() != type) {
            key = Guid();
            record = nullptr;
        }
    }
    if (!key.IsValid()) {
        key = Guid(ReadPresetText(*row.key, keyParameter, i));
        record = key.IsValid() ? database.FindRecord(key, false) : nullptr;
        if (record == nullptr || record->GetType() != type) {
            key = database.GetDefaultKey();
            record = database.FindRecord(key, false);
        }
    }
    if (record != nullptr && !record->IsDeleted() && record->GetType() == type)
        return WriteRecordToElement(key, *record, element, i, database);
    return MarkNoPreset(element, i);
}

void Preset::StoreElementAsPreset(ComponentElem& element, uint64_t i, PresetDatabase& database) const
{
    const PresetRow row = FindPresetRow(*this, element, i);
    if (!row.HasTexts())
        return;

    String name = ReadPresetText(*row.name, nameParameter, i);
    Guid key(ReadPresetText(*row.key, keyParameter, i));
    std::shared_ptr<PresetRecord> record = database.FindRecord(key, false);
    // A key of a record of another preset kind is no record of this one: the element's values make a new
    // record, and the other stays as it was.
    if (record == nullptr || record->GetType() != type) {
        PresetDatabase::SelectRecordType(type, false);
        key = database.InsertRecord(Guid(), name, Guid());
        record = database.FindRecord(key, false);
        if (record == nullptr)
            return;
    } else {
        if (name.IsEmpty())
            name = record->GetName();
        if (name.IsEmpty())
            name = userdatabase::GetUntitledName();
        if (name != record->GetName()) {
            PresetDatabase::Entry clash;
            const String unique = database.MakeUniqueName(name, PresetRecord::kNameItem, &clash);
            if (clash.record != nullptr && clash.record != record && clash.record->IsDeleted()) {
                // A deleted record gives way to the live one.
                clash.record->SetName(unique);
                record->SetName(name);
            } else {
                record->SetName(unique);
            }
        }
    }
    record->SetDeleted(false);
    WritePresetText(*row.name, nameParameter, i, record->GetName());
    WritePresetText(*row.echo, echoParameter, i, record->GetName());
    WritePresetText(*row.key, keyParameter, i, key.GetString());
    ReadRecordFromElement(*record, element, i, database);
}

bool Preset::DetachPreset(ComponentElem& element, uint64_t i, PresetDatabase& database) const
{
    const PresetRow row = FindPresetRow(*this, element, i);
    if (!row.HasAll())
        return false;

    bool changed = WritePresetText(*row.echo, echoParameter, i, String());
    const String keyText = ReadPresetText(*row.key, keyParameter, i);
    if (!keyText.IsEmpty()) {
        database.SetDefaultKey(Guid(keyText));
        changed = WritePresetText(*row.key, keyParameter, i, String()) || changed;
    }
    const String name = ReadPresetText(*row.name, nameParameter, i);
    if (static_cast<int16_t>(ReadPresetNumber(*row.status, statusParameter.row + i)) != kStatusDetached) {
        changed = WritePresetText(*row.name, nameParameter, i, String()) || changed;
        return WritePresetNumber(*row.status, statusParameter.row + i, kStatusDetached) || changed;
    }
    if (!name.IsEmpty()) {
        const Guid key = database.FindKeyByName(name, Guid());
        std::shared_ptr<PresetRecord> record = database.GetRecord(key, false);
        if (record != nullptr && record->GetType() == type) {
            WritePresetText(*row.key, keyParameter, i, key.GetString());
            changed = ApplyStoredPreset(element, i, database) || changed;
        }
    }
    return changed;
}

}  // namespace morvaine
