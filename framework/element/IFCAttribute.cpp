#include "framework/element/IFCAttribute.h"

#include "host/acapi/IFC.h"

namespace morvaine {

IFCAttribute::IFCAttribute(const Setting* value, const String& name, const String& typeName, uint8_t flag)
    : IFCData(name, typeName, flag), value_(CreateSetting(value))
{
}

IFCAttribute::IFCAttribute(const IFCAttribute& other)
    : IFCData(other), value_(other.value_ != nullptr ? other.value_->Clone() : nullptr)
{
}

IFCAttribute::~IFCAttribute() = default;

std::unique_ptr<IFCAttribute> IFCAttribute::Create(const API_IFCAttribute& record)
{
    const String name(record.attributeName);
    const String typeName(record.attributeType);
    if (name.IsEmpty() || typeName.IsEmpty())
        return nullptr;
    std::unique_ptr<IFCAttribute> attribute(new IFCAttribute());
    attribute->name_ = MakeSharedText(name);
    attribute->valueType_ = MakeValueType(typeName, true);
    attribute->flag_ = record.flags;
    attribute->value_ = attribute->CreateSetting(nullptr);
    if (attribute->value_ != nullptr)
        attribute->value_->SetText(String(record.attributeValue));
    return attribute;
}

IFCAttribute* IFCAttribute::Clone() const { return new IFCAttribute(*this); }

int32_t IFCAttribute::GetKind() const { return kAttribute; }

Setting* IFCAttribute::GetValue() const { return value_.get(); }

void IFCAttribute::SetValue(const Setting& value)
{
    if (value_ == nullptr)
        value_ = CreateSetting(&value);
    else
        value_->Assign(value);
}

bool IFCAttribute::ToHostRecord(API_IFCAttribute& record) const
{
    record.attributeName = GetName().ToUniString();
    if (valueType_.typeName != nullptr)
        record.attributeType = valueType_.typeName->ToUniString();
    String text;
    if (value_ != nullptr)
        value_->GetText(text);
    record.attributeValue = text.ToUniString();
    record.hasValue = !text.IsEmpty();
    record.flags = flag_;
    return !record.attributeName.IsEmpty() && !record.attributeType.IsEmpty();
}

}  // namespace morvaine
