#include "framework/element/IFCAttribute.h"

#include "framework/element/IFCTextSetting.h"
#include "framework/foundation/Numbers.h"
#include "host/acapi/IFC.h"

#include <cmath>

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

// Whether the value is still the one read: of the same kind, a number exactly the same (a NaN as a NaN),
// any other value of the same text.
bool IsSameValue(const Setting& value, const Setting& read)
{
    if (value.GetKind() != read.GetKind())
        return false;
    if (IsRealKind(value.GetKind())) {
        double a = 0.0;
        double b = 0.0;
        value.GetDouble(a);
        read.GetDouble(b);
        return a == b || (std::isnan(a) && std::isnan(b));
    }
    if (IsNumberKind(value.GetKind())) {
        int64_t a = 0;
        int64_t b = 0;
        value.GetInt64(a);
        read.GetInt64(b);
        return a == b;
    }
    return HostTextOf(value) == HostTextOf(read);
}

}  // namespace

IFCAttribute::IFCAttribute(const Setting* value, const String& name, const String& typeName, uint8_t flag)
    : IFCData(name, typeName, flag), value_(CreateSetting(value))
{
}

IFCAttribute::IFCAttribute(const IFCAttribute& other)
    : IFCData(other),
      value_(other.value_ != nullptr ? other.value_->Clone() : nullptr),
      read_(other.read_ != nullptr ? other.read_->Clone() : nullptr),
      readText_(other.readText_),
      readHasValue_(other.readHasValue_)
{
}

IFCAttribute::~IFCAttribute() = default;

std::unique_ptr<IFCAttribute> IFCAttribute::Create(const API_IFCAttribute& record)
{
    if (record.attributeName.IsEmpty() || record.attributeType.IsEmpty())
        return nullptr;
    std::unique_ptr<IFCAttribute> attribute(new IFCAttribute());
    attribute->name_ = ShareHostText(record.attributeName);
    attribute->valueType_ = MakeHostValueType(record.attributeType, true);
    attribute->flag_ = record.flags;
    attribute->value_ = attribute->CreateSetting(nullptr);
    if (attribute->value_ != nullptr) {
        Setting& value = *attribute->value_;
        if (IsNumberKind(value.GetKind()))
            ReadNumberText(value, String(record.attributeValue));
        else if (auto* text = dynamic_cast<IFCTextSetting*>(&value))
            text->SetHostText(record.attributeValue);
        else
            value.SetText(String(record.attributeValue));
        // What the host holds goes back as it is while the value stays the one read: a number kind
        // without a value, or with a text that is no plain number, is not given one it never had.
        attribute->read_.reset(value.Clone());
        attribute->readText_ = record.attributeValue;
        attribute->readHasValue_ = record.hasValue;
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
    // A value given is written as given, even one equal to the value read.
    read_.reset();
}

bool IFCAttribute::ToHostRecord(API_IFCAttribute& record) const
{
    record.attributeName = HostTextOf(name_);
    if (valueType_.typeName != nullptr)
        record.attributeType = valueType_.typeName->GetHostText();
    if (value_ != nullptr && read_ != nullptr && IsSameValue(*value_, *read_)) {
        record.attributeValue = readText_;
        record.hasValue = readHasValue_;
    } else {
        if (value_ != nullptr && IsNumberKind(value_->GetKind()))
            record.attributeValue = NumberText(*value_).ToUniString();
        else
            record.attributeValue = value_ != nullptr ? HostTextOf(*value_) : GS::UniString();
        record.hasValue = !record.attributeValue.IsEmpty();
    }
    record.flags = flag_;
    return !record.attributeName.IsEmpty() && !record.attributeType.IsEmpty();
}

}  // namespace morvaine
