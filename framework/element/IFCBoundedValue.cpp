/*
 * Carries a property's range between the host record and two optional settings. Create checks the
 * record first, then the private constructor reads each bound that names a value type; from then
 * on a null bound means an open end. The setters fill an open end with a new setting of the
 * property's own value type, and writing back skips the ends that are still open.
 */
#include "framework/element/IFCBoundedValue.h"

#include "host/acapi/IFC.h"

namespace morvaine {

IFCBoundedValue::IFCBoundedValue(const IFCBoundedValue& other)
    : IFCProperty(other),
      first_(other.first_ != nullptr ? other.first_->Clone() : nullptr),
      second_(other.second_ != nullptr ? other.second_->Clone() : nullptr)
{
}

namespace {

// A host bound without a value type name is no bound: an open end of the range.
bool HoldsBound(const API_IFCPropertyValue& bound) { return !bound.valueType.IsEmpty(); }

}  // namespace

IFCBoundedValue::IFCBoundedValue(const API_IFCProperty& record)
    : IFCProperty(record, record.lowerBound),
      first_(HoldsBound(record.lowerBound) ? ReadValue(record.lowerBound) : nullptr),
      second_(HoldsBound(record.upperBound) ? ReadValue(record.upperBound) : nullptr)
{
}

IFCBoundedValue::~IFCBoundedValue() = default;

std::unique_ptr<IFCBoundedValue> IFCBoundedValue::Create(const API_IFCProperty& record)
{
    if (!CanCreate(record, kBoundedValue, &record.lowerBound))
        return nullptr;
    // The constructor is private, so std::make_unique could not reach it.
    return std::unique_ptr<IFCBoundedValue>(new IFCBoundedValue(record));
}

IFCBoundedValue* IFCBoundedValue::Clone() const { return new IFCBoundedValue(*this); }

int32_t IFCBoundedValue::GetKind() const { return kBoundedValue; }

bool IFCBoundedValue::ToHostRecord(API_IFCProperty& record) const
{
    // A bound the property does not hold stays without a value in the record.
    const bool head = WriteHead(record);
    // Each write has its own constant, so a failed head does not keep the bounds from being
    // written. With only the second bound held, first is true and the result rests on head and
    // second.
    const bool first = first_ == nullptr || WriteHostValue(record.lowerBound, *first_);
    const bool second = second_ == nullptr || WriteHostValue(record.upperBound, *second_);
    return head && first && second && (first_ != nullptr || second_ != nullptr);
}

Setting* IFCBoundedValue::GetFirstBound() const { return first_.get(); }

Setting* IFCBoundedValue::GetSecondBound() const { return second_.get(); }

void IFCBoundedValue::SetFirstBound(const Setting& bound) { SetBound(first_, bound); }

void IFCBoundedValue::SetSecondBound(const Setting& bound) { SetBound(second_, bound); }

void IFCBoundedValue::SetBound(std::unique_ptr<Setting>& bound, const Setting& value)
{
    // CreateSetting gives null for a value type without a setting; the bound then stays open.
    if (bound == nullptr)
        bound = CreateSetting(&value);
    else
        bound->Assign(value);
}

}  // namespace morvaine
