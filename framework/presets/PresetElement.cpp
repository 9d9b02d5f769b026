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
#include "framework/runtime/HostEnvironment.h"
#include "framework/runtime/MorvaineLibrary.h"
#include "framework/runtime/ProjectServices.h"
#include "framework/runtime/StringParameter.h"
#include "framework/foundation/Guid.h"
#include "framework/foundation/Setting.h"

#include <memory>
#include <string>

namespace morvaine {
namespace {

// The status codes of a row.
constexpr int32_t kStatusApply = 0;
constexpr int32_t kStatusNoPreset = 1;
constexpr int32_t kStatusStore = 2;
constexpr int32_t kStatusApplyAgain = 4;
constexpr int32_t kStatusDetach = 8;
constexpr int32_t kStatusDetached = 9;

// The parameter of the cell's name and kind when it has the cell's row (its own row plus i); null for an
// absent parameter, one of another kind or one too short.
template <typename Kind>
Kind* FindPresetCell(ComponentElem& element, const PresetParameter& cell, uint64_t i)
{
    if (cell.name.IsEmpty())
        return nullptr;
    auto* parameter = dynamic_cast<Kind*>(element.GetParameters().Find(cell.name));
    return parameter != nullptr && parameter->GetRows() > cell.row + i ? parameter : nullptr;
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
    parameter.SetValueText(String(std::to_string(value).c_str()), row, 0);
    return true;
}

// The record of a key field's value when the database holds it, else the record embedded in the field;
// the key is made null in the second case.
template <typename Record>
Record* FindSubRecord(Record& record, uint32_t index, Guid& key, const PresetDatabase& database,
                      std::shared_ptr<PresetRecord>& held)
{
    if (key.IsValid()) {
        held = database.FindRecord(key, false);
        if (held != nullptr)
            return held.get();
    }
    key = Guid();
    return record.GetSubRecord(index);
}

}  // namespace

PresetDatabase* GetProjectPresetDatabase()
{
    return dynamic_cast<PresetDatabase*>(HostEnvironment::Get().GetProject().GetPackage(PresetDatabase::kType));
}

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
    const uint32_t count = record.GetFieldCount();
    for (uint32_t index = 0; index < count; ++index) {
        const String field = record.GetFieldName(index);
        const PresetParameter parameter = FindParameterForField(field);
        if (field.IsEmpty() || parameter.name.IsEmpty())
            continue;
        const auto* keyField = dynamic_cast<const PresetKeyField*>(record.GetField(field, String()));
        if (keyField == nullptr)
            continue;
        Guid key = keyField->GetValue();
        std::shared_ptr<PresetRecord> held;
        const PresetRecord* subRecord = FindSubRecord(record, index, key, database, held);
        if (subRecord == nullptr)
            continue;
        const Preset* subPreset = FindLibraryPreset(subRecord->GetType(), parameter.name);
        if (subPreset != nullptr && subPreset->MapsParameter(name, *subRecord, database, visited))
            return true;
    }
    return false;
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
    const uint32_t count = record.GetFieldCount();
    for (uint32_t fieldIndex = 0; fieldIndex < count; ++fieldIndex) {
        const String field = record.GetFieldName(fieldIndex);
        const PresetParameter parameter = FindParameterForField(field);
        if (field.IsEmpty() || parameter.name.IsEmpty())
            continue;
        auto* keyField = dynamic_cast<PresetKeyField*>(record.GetField(field, String()));
        if (keyField == nullptr)
            continue;
        Guid key = keyField->GetValue();
        std::shared_ptr<PresetRecord> held;
        PresetRecord* subRecord = FindSubRecord(record, fieldIndex, key, database, held);
        if (subRecord == nullptr)
            continue;
        const Preset* subPreset = FindLibraryPreset(subRecord->GetType(), parameter.name);
        if (subPreset != nullptr && subPreset->SetFieldFromParameter(*subRecord, name, value, index, database, visited))
            return true;
    }
    return false;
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
    auto* nameCell = FindPresetCell<StringParameter>(element, nameParameter, i);
    auto* echoCell = FindPresetCell<StringParameter>(element, echoParameter, i);
    auto* keyCell = FindPresetCell<StringParameter>(element, keyParameter, i);
    auto* statusCell = FindPresetCell<IntegerParameter>(element, statusParameter, i);
    if (nameCell == nullptr || echoCell == nullptr || keyCell == nullptr || statusCell == nullptr)
        return false;
    if (!visited.insert(&record).second)
        return false;

    bool changed = WritePresetText(*nameCell, nameParameter, i, record.GetName());
    changed = WritePresetText(*echoCell, echoParameter, i, record.GetName()) || changed;
    if (Guid(ReadPresetText(*keyCell, keyParameter, i)) != key) {
        keyCell->SetValueText(key.GetString(), keyParameter.row + i, 0);
        changed = true;
    }
    changed = WritePresetNumber(*statusCell, statusParameter.row + i, kStatusApply) || changed;
    changed = settingList.WriteToElement(element, i, record) || changed;

    const uint32_t count = record.GetFieldCount();
    for (uint32_t index = 0; index < count; ++index) {
        const String field = record.GetFieldName(index);
        const PresetParameter parameter = FindParameterForField(field);
        if (field.IsEmpty() || parameter.name.IsEmpty())
            continue;
        auto* keyField = dynamic_cast<PresetKeyField*>(record.GetField(field, String()));
        if (keyField == nullptr || keyField->IsOverridden())
            continue;
        Guid subKey = keyField->GetValue();
        std::shared_ptr<PresetRecord> held;
        PresetRecord* subRecord = FindSubRecord(record, index, subKey, database, held);
        if (subRecord == nullptr)
            continue;
        if (const Preset* subPreset = FindLibraryPreset(subRecord->GetType(), parameter.name))
            changed = subPreset->WriteRecordToElement(subKey, *subRecord, element, i, database, visited) || changed;
    }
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
    const uint32_t count = record.GetFieldCount();
    for (uint32_t index = 0; index < count; ++index) {
        const String field = record.GetFieldName(index);
        const PresetParameter parameter = FindParameterForField(field);
        if (field.IsEmpty() || parameter.name.IsEmpty())
            continue;
        auto* keyField = dynamic_cast<PresetKeyField*>(record.GetField(field, String()));
        if (keyField == nullptr)
            continue;
        const Guid key = keyField->GetValue();
        // A linked preset stays as the database holds it.
        if (key.IsValid() && database.FindRecord(key, false) != nullptr)
            continue;
        keyField->SetValue(Guid());
        PresetRecord* subRecord = record.GetSubRecord(index);
        if (subRecord == nullptr)
            continue;
        if (const Preset* subPreset = FindLibraryPreset(subRecord->GetType(), parameter.name))
            subPreset->ReadRecordFromElement(*subRecord, element, i, database, visited);
    }
}

// ---- The row status protocol ----

bool Preset::UpdateElement(ComponentElem& element, PresetDatabase& database) const
{
    auto* status = dynamic_cast<IntegerParameter*>(element.GetParameters().Find(statusParameter.name));
    if (statusParameter.name.IsEmpty() || status == nullptr)
        return false;
    bool changed = false;
    const uint64_t end = indexRange.row + indexRange.count;
    for (uint64_t i = indexRange.row; i < end && status->GetRows() > statusParameter.row + i; ++i) {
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
    auto* nameCell = FindPresetCell<StringParameter>(element, nameParameter, i);
    auto* echoCell = FindPresetCell<StringParameter>(element, echoParameter, i);
    auto* keyCell = FindPresetCell<StringParameter>(element, keyParameter, i);
    if (nameCell == nullptr || echoCell == nullptr || keyCell == nullptr)
        return false;

    Guid key;
    std::shared_ptr<PresetRecord> record;
    const String name = ReadPresetText(*nameCell, nameParameter, i);
    if (name != ReadPresetText(*echoCell, echoParameter, i) && !name.IsEmpty()) {
        // The user has chosen another preset by its name; one of another type does not count.
        key = database.FindKeyByName(name, Guid());
        record = database.FindRecord(key, false);
        if (record == nullptr || record->GetType() != type) {
            key = Guid();
            record = nullptr;
        }
    }
    if (!key.IsValid()) {
        key = Guid(ReadPresetText(*keyCell, keyParameter, i));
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
    auto* nameCell = FindPresetCell<StringParameter>(element, nameParameter, i);
    auto* echoCell = FindPresetCell<StringParameter>(element, echoParameter, i);
    auto* keyCell = FindPresetCell<StringParameter>(element, keyParameter, i);
    if (nameCell == nullptr || echoCell == nullptr || keyCell == nullptr)
        return;

    String name = ReadPresetText(*nameCell, nameParameter, i);
    Guid key(ReadPresetText(*keyCell, keyParameter, i));
    std::shared_ptr<PresetRecord> record = database.FindRecord(key, false);
    if (record == nullptr) {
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
    WritePresetText(*nameCell, nameParameter, i, record->GetName());
    WritePresetText(*echoCell, echoParameter, i, record->GetName());
    WritePresetText(*keyCell, keyParameter, i, key.GetString());
    ReadRecordFromElement(*record, element, i, database);
}

bool Preset::DetachPreset(ComponentElem& element, uint64_t i, PresetDatabase& database) const
{
    auto* nameCell = FindPresetCell<StringParameter>(element, nameParameter, i);
    auto* echoCell = FindPresetCell<StringParameter>(element, echoParameter, i);
    auto* keyCell = FindPresetCell<StringParameter>(element, keyParameter, i);
    auto* statusCell = FindPresetCell<IntegerParameter>(element, statusParameter, i);
    if (nameCell == nullptr || echoCell == nullptr || keyCell == nullptr || statusCell == nullptr)
        return false;

    bool changed = WritePresetText(*echoCell, echoParameter, i, String());
    const String keyText = ReadPresetText(*keyCell, keyParameter, i);
    if (!keyText.IsEmpty()) {
        database.SetDefaultKey(Guid(keyText));
        changed = WritePresetText(*keyCell, keyParameter, i, String()) || changed;
    }
    const String name = ReadPresetText(*nameCell, nameParameter, i);
    if (static_cast<int16_t>(ReadPresetNumber(*statusCell, statusParameter.row + i)) != kStatusDetached) {
        changed = WritePresetText(*nameCell, nameParameter, i, String()) || changed;
        return WritePresetNumber(*statusCell, statusParameter.row + i, kStatusDetached) || changed;
    }
    if (!name.IsEmpty()) {
        const Guid key = database.FindKeyByName(name, Guid());
        std::shared_ptr<PresetRecord> record = database.GetRecord(key, false);
        if (record != nullptr && record->GetType() == type) {
            WritePresetText(*keyCell, keyParameter, i, key.GetString());
            changed = ApplyStoredPreset(element, i, database) || changed;
        }
    }
    return changed;
}

}  // namespace morvaine
