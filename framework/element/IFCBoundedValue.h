// An IFC property with two bounds: the first and the second, in the host record's order.
#pragma once

#include "framework/element/IFCProperty.h"

#include <cstdint>
#include <memory>

namespace morvaine {

class IFCBoundedValue : public IFCProperty {
public:
    // The texts shared, both bounds cloned.
    IFCBoundedValue(const IFCBoundedValue& other);
    ~IFCBoundedValue() override;

    // Null unless the record is of this kind with a name, a property-set name and a type name on its
    // first bound.
    static std::unique_ptr<IFCBoundedValue> Create(const API_IFCProperty& record);

    IFCBoundedValue* Clone() const override;
    int32_t GetKind() const override;
    // The bounds held are written; a bound the property does not hold (the host's bound without a value
    // type name: an open end) stays without a value. Complete when the head and each bound held are,
    // and at least one bound is held.
    bool ToHostRecord(API_IFCProperty& record) const override;
    // The bounds, null for an open end; the property keeps them.
    virtual Setting* GetFirstBound() const;
    virtual Setting* GetSecondBound() const;
    // The bound takes the given one's value, through its text; the caller keeps the given setting.
    virtual void SetFirstBound(const Setting& bound);
    virtual void SetSecondBound(const Setting& bound);

private:
    explicit IFCBoundedValue(const API_IFCProperty& record);
    void SetBound(std::unique_ptr<Setting>& bound, const Setting& value);

    std::unique_ptr<Setting> first_;
    std::unique_ptr<Setting> second_;
};

}  // namespace morvaine
