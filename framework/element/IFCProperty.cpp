/*
 * Holds what the kinds of IFC property share and picks the kind for a host record. CanCreate,
 * ReadValue and WriteHead are the steps the kinds build on: test a record before constructing,
 * turn a host value into a setting, and write the shared head before their own values.
 */
#include "framework/element/IFCProperty.h"

#include "framework/element/IFCBoundedValue.h"
#include "framework/element/IFCEnumeratedValue.h"
#include "framework/element/IFCListValue.h"
#include "framework/element/IFCSingleValue.h"
#include "framework/element/IFCTableValue.h"
#include "host/acapi/IFC.h"

namespace morvaine {

IFCProperty::IFCProperty(const String& name, const String& propertySetName, const String& typeName,
                         const String& description)
    : IFCData(name, typeName, 0),
      propertySetName_(MakeSharedText(propertySetName)),
      description_(MakeSharedText(description))
{
}

// The kinds keep their values in different parts of the record, so the caller passes the value
// whose type name sets the property's type; it must exist, which CanCreate tests beforehand.
IFCProperty::IFCProperty(const API_IFCProperty& record, const API_IFCPropertyValue& typeValue)
    : IFCData(record.head.propertyName, typeValue.valueType, record.head.flags),
      propertySetName_(ShareHostText(record.head.propertySetName)),
      description_(ShareHostText(record.head.propertyDescription))
{
}

IFCProperty::~IFCProperty() = default;

std::unique_ptr<IFCProperty> IFCProperty::Create(const API_IFCProperty& record)
{
    switch (record.head.propertyType) {
    case kSingleValue: return IFCSingleValue::Create(record);
    case kListValue: return IFCListValue::Create(record);
    case kBoundedValue: return IFCBoundedValue::Create(record);
    case kEnumeratedValue: return IFCEnumeratedValue::Create(record);
    case kTableValue: return IFCTableValue::Create(record);
    default: return nullptr;
    }
}

bool IFCProperty::CanCreate(const API_IFCProperty& record, int32_t kind, const API_IFCPropertyValue* typeValue)
{
    // The null test must stand before the look at the type name, since the kinds pass a null
    // typeValue for an empty list.
    return record.head.propertyType == kind && !record.head.propertyName.IsEmpty() &&
           !record.head.propertySetName.IsEmpty() && typeValue != nullptr && !typeValue->valueType.IsEmpty();
}

std::unique_ptr<Setting> IFCProperty::ReadValue(const API_IFCPropertyValue& value, const IFCValueType* type) const
{
    std::unique_ptr<Setting> setting = CreateSetting(nullptr, type);
    if (setting != nullptr)
        ReadHostValue(*setting, value, type);
    return setting;
}

bool IFCProperty::WriteHead(API_IFCProperty& record) const
{
    record.head.propertyType = GetKind();
    record.head.propertyName = HostTextOf(name_);
    record.head.propertySetName = HostTextOf(propertySetName_);
    record.head.propertyDescription = HostTextOf(description_);
    record.head.flags = flag_;
    // The head is filled in full even when the answer is false, so callers must check the result
    // before sending the record.
    return !GetName().IsEmpty() && !GetPropertySetName().IsEmpty();
}

}  // namespace morvaine
