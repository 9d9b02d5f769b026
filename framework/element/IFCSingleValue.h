// An IFC property with one value.
#pragma once

#include "framework/element/IFCProperty.h"

#include <cstdint>
#include <memory>

namespace morvaine {

class IFCSingleValue : public IFCProperty {
public:
    // The value is a clone of the given one (of its own kind; none for null).
    IFCSingleValue(const Setting* value, const String& name, const String& propertySetName, const String& typeName,
                   const String& description);
    // The texts shared, the value cloned.
    IFCSingleValue(const IFCSingleValue& other);
    ~IFCSingleValue() override;

    // Null unless the record is of this kind with a name, a property-set name and a type name on its
    // value.
    static std::unique_ptr<IFCSingleValue> Create(const API_IFCProperty& record);

    IFCSingleValue* Clone() const override;
    int32_t GetKind() const override;
    // Complete when the head is and the value was written.
    bool ToHostRecord(API_IFCProperty& record) const override;
    // The value; the property keeps it.
    virtual Setting* GetValue() const;
    // The value takes the given one's, through its text; the caller keeps the given setting.
    virtual void SetValue(const Setting& value);

private:
    explicit IFCSingleValue(const API_IFCProperty& record);

    std::unique_ptr<Setting> value_;
};

}  // namespace morvaine
