#include "framework/element/IFCAttribute.h"

#include "framework/foundation/Numbers.h"
#include "host/acapi/IFC.h"

namespace morvaine {
namespace {

bool IsRealKind(SettingKind kind) { return kind == SettingKind::Real || kind == SettingKind::Length; }

bool IsNumberKind(SettingKind kind)
{
    return IsRealKind(kind) || kind == SettingKind::Int32 || kind == SettingKind::Int64;
}

// The host's text of a number is data: it is read as a plain number, never in the user's working
// units, and written as the shortest text that reads back as the same number, never rounded to the
// user's decimals.
void ReadNumberText(Setting& value, const String& text)
{
    if (IsRealKind(value.GetKind()))
        value.SetDouble(ParseDouble(text).value);
    else
        value.SetInt64(ParseInt64(text).value);
}

String NumberText(const Setting& value)
{
    if (!IsRealKind(value.GetKind())) {
        int64_t number = 0;
        value.GetInt64(number);
        return NumberToString(number);
    }
    double number = 0.0;
    value.GetDouble(number);
    return ShortestNumberText(number);
}

}  // namespace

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
    if (attribute->value_ != nullptr) {
        const String text(record.attributeValue);
        if (IsNumberKind(attribute->value_->GetKind()))
            ReadNumberText(*attribute->value_, text);
        else
            attribute->value_->SetText(text);
    }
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
    if (value_ != nullptr && IsNumberKind(value_->GetKind()))
        text = NumberText(*value_);
    else if (value_ != nullptr)
        value_->GetText(text);
    record.attributeValue = text.ToUniString();
    record.hasValue = !text.IsEmpty();
    record.flags = flag_;
    return !record.attributeName.IsEmpty() && !record.attributeType.IsEmpty();
}

}  // namespace morvaine
