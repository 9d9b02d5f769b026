/*
 * Reads two parallel columns of a host record into a map from shared defining values to owned
 * defined values, and writes the map back as two columns. The property's own type comes from the
 * first defined value and definingType_ from the defining column, and each side is read and
 * written with its own type. Rows are written in key order, not in the order the host gave them.
 */
#include "framework/element/IFCTableValue.h"

#include "host/acapi/IFC.h"

#include <algorithm>

namespace morvaine {

IFCTableValue::IFCTableValue(const String& name, const String& propertySetName, const String& definingTypeName,
                             const String& typeName, const String& description)
    : IFCProperty(name, propertySetName, typeName, description), definingType_(MakeValueType(definingTypeName, true))
{
}

IFCTableValue::IFCTableValue(const API_IFCProperty& record) : IFCProperty(record, record.definedValues.front())
{
    const size_t rows = std::min(record.definingValues.size(), record.definedValues.size());
    for (size_t row = 0; row < rows; ++row) {
        const API_IFCPropertyValue& defining = record.definingValues[row];
        // The type must be settled before the key is read; the test repeats for each row as long
        // as no type with a setting was found.
        if (definingType_.kind == kNoSettingKind)
            definingType_ = MakeValueType(String(defining.valueType), true);
        std::unique_ptr<Setting> defined = ReadValue(record.definedValues[row]);
        std::unique_ptr<Setting> key = ReadValue(defining, &definingType_);
        if (key == nullptr)
            continue;
        // Set takes over the released setting: rows 1 to a, 2 to b, 1 to c leave 1 to c and 2 to
        // b.
        Set(ShareSetting(SharedSetting(std::move(key))), defined.release());
    }
}

IFCTableValue::~IFCTableValue() = default;

std::unique_ptr<IFCTableValue> IFCTableValue::Create(const API_IFCProperty& record)
{
    if (!CanCreate(record, kTableValue, record.definedValues.empty() ? nullptr : &record.definedValues.front()))
        return nullptr;
    return std::unique_ptr<IFCTableValue>(new IFCTableValue(record));
}

IFCTableValue* IFCTableValue::Clone() const { return new IFCTableValue(*this); }

int32_t IFCTableValue::GetKind() const { return kTableValue; }

bool IFCTableValue::ToHostRecord(API_IFCProperty& record) const
{
    const bool head = WriteHead(record);
    record.definingValues.clear();
    record.definedValues.clear();
    for (const auto& [key, defined] : *this) {
        if (key == nullptr || defined == nullptr)
            continue;
        API_IFCPropertyValue definingValue;
        API_IFCPropertyValue definedValue;
        // Both values are written to locals first, so a failure of either drops the whole row and
        // the columns keep equal length.
        if (!WriteHostValue(definingValue, *key, &definingType_) || !WriteHostValue(definedValue, *defined))
            continue;
        record.definingValues.push_back(definingValue);
        record.definedValues.push_back(definedValue);
    }
    return head && !record.definingValues.empty() && record.definingValues.size() == record.definedValues.size();
}

}  // namespace morvaine
