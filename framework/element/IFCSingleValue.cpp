/*
 * Holds one owned setting and moves it between the property and the singleValue part of the host
 * record. The value may be null, and then ToHostRecord answers false until SetValue supplies one.
 */
#include "framework/element/IFCSingleValue.h"

#include "host/acapi/IFC.h"

namespace morvaine {

IFCSingleValue::IFCSingleValue(const Setting* value, const String& name, const String& propertySetName,
                               const String& typeName, const String& description)
    : IFCProperty(name, propertySetName, typeName, description), value_(value != nullptr ? value->Clone() : nullptr)
{
}

IFCSingleValue::IFCSingleValue(const IFCSingleValue& other)
    : IFCProperty(other), value_(other.value_ != nullptr ? other.value_->Clone() : nullptr)
{
}

// The base is built first, so the property's type is known when ReadValue creates the setting from
// it.
IFCSingleValue::IFCSingleValue(const API_IFCProperty& record)
    : IFCProperty(record, record.singleValue), value_(ReadValue(record.singleValue))
{
}

IFCSingleValue::~IFCSingleValue() = default;

std::unique_ptr<IFCSingleValue> IFCSingleValue::Create(const API_IFCProperty& record)
{
    if (!CanCreate(record, kSingleValue, &record.singleValue))
        return nullptr;
    return std::unique_ptr<IFCSingleValue>(new IFCSingleValue(record));
}

IFCSingleValue* IFCSingleValue::Clone() const { return new IFCSingleValue(*this); }

int32_t IFCSingleValue::GetKind() const { return kSingleValue; }

bool IFCSingleValue::ToHostRecord(API_IFCProperty& record) const
{
    const bool head = WriteHead(record);
    const bool written = value_ != nullptr && WriteHostValue(record.singleValue, *value_);
    return head && written;
}

Setting* IFCSingleValue::GetValue() const { return value_.get(); }

void IFCSingleValue::SetValue(const Setting& value)
{
    // An existing setting is assigned in place, so pointers from GetValue stay valid; only a
    // missing one is created.
    if (value_ == nullptr)
        value_ = CreateSetting(&value);
    else
        value_->Assign(value);
}

}  // namespace morvaine
