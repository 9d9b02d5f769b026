/*
 * Turns a host property record into a map from each enumeration value to whether it is selected,
 * and writes that map back. Create checks the record before the private constructor runs, because
 * the constructor takes the property's type from the first selected value. Values are compared
 * through SettingOrder, so equality goes by value and not by address.
 */
#include "framework/element/IFCEnumeratedValue.h"

#include "host/acapi/IFC.h"

#include <set>

namespace morvaine {

IFCEnumeratedValue::IFCEnumeratedValue(const API_IFCProperty& record)
    : IFCProperty(record, record.selectedValues.front())
{
    std::set<SharedSetting, SettingOrder> selected;
    for (const API_IFCPropertyValue& value : record.selectedValues)
        selected.insert(SharedSetting(ReadValue(value)));
    // Only values of the enumeration become entries: with A, B, B listed and B selected, the map
    // holds A false and B true.
    for (const API_IFCPropertyValue& value : record.enumerationValues) {
        const SharedSetting key = ShareSetting(SharedSetting(ReadValue(value)));
        // An equal value met again answers as the first did: selected or not by the same test.
        (*this)[key] = selected.contains(key);
    }
}

IFCEnumeratedValue::~IFCEnumeratedValue() = default;

std::unique_ptr<IFCEnumeratedValue> IFCEnumeratedValue::Create(const API_IFCProperty& record)
{
    if (!CanCreate(record, kEnumeratedValue, record.selectedValues.empty() ? nullptr : &record.selectedValues.front()))
        return nullptr;
    return std::unique_ptr<IFCEnumeratedValue>(new IFCEnumeratedValue(record));
}

IFCEnumeratedValue* IFCEnumeratedValue::Clone() const { return new IFCEnumeratedValue(*this); }

int32_t IFCEnumeratedValue::GetKind() const { return kEnumeratedValue; }

bool IFCEnumeratedValue::ToHostRecord(API_IFCProperty& record) const
{
    const bool head = WriteHead(record);
    record.enumerationValues.clear();
    record.selectedValues.clear();
    for (const auto& [key, isSelected] : *this) {
        API_IFCPropertyValue written;
        if (key == nullptr || !WriteHostValue(written, *key))
            continue;
        record.enumerationValues.push_back(written);
        // The selection is filled in the same pass, so it is a subset of the enumeration written.
        if (isSelected)
            record.selectedValues.push_back(written);
    }
    return head && !record.enumerationValues.empty();
}

}  // namespace morvaine
