/*
 * Reads a host property record into an owning list of settings and writes the list back in the
 * same order. Create tests that the record has a first value before the constructor takes the
 * property's type from it.
 */
#include "framework/element/IFCListValue.h"

#include "host/acapi/IFC.h"

namespace morvaine {

IFCListValue::IFCListValue(const String& name, const String& propertySetName, const String& typeName,
                           uint32_t capacity, const String& description)
    : IFCProperty(name, propertySetName, typeName, description)
{
    reserve(capacity);
}

IFCListValue::IFCListValue(const API_IFCProperty& record) : IFCProperty(record, record.listValues.front())
{
    reserve(static_cast<uint32_t>(record.listValues.size()));
    // Each setting is made in the property's own type, which came from the first value; release
    // hands it over to the list.
    for (const API_IFCPropertyValue& value : record.listValues)
        push_back(ReadValue(value).release());
}

IFCListValue::~IFCListValue() = default;

std::unique_ptr<IFCListValue> IFCListValue::Create(const API_IFCProperty& record)
{
    if (!CanCreate(record, kListValue, record.listValues.empty() ? nullptr : &record.listValues.front()))
        return nullptr;
    return std::unique_ptr<IFCListValue>(new IFCListValue(record));
}

IFCListValue* IFCListValue::Clone() const { return new IFCListValue(*this); }

int32_t IFCListValue::GetKind() const { return kListValue; }

bool IFCListValue::ToHostRecord(API_IFCProperty& record) const
{
    const bool head = WriteHead(record);
    record.listValues.clear();
    for (const Setting* value : *this) {
        API_IFCPropertyValue written;
        // Skipping a value moves the later ones up: of three values with an unwritable second, the
        // record gets two.
        if (value != nullptr && WriteHostValue(written, *value))
            record.listValues.push_back(written);
    }
    return head && !record.listValues.empty();
}

}  // namespace morvaine
