// What every IFC property of an element has: its name and value type, the property set it belongs to
// and a description. The kinds of property (a single value, a list, two bounds, an enumeration, a
// table) hold their values themselves and write themselves into the host's property record.
#pragma once

#include "framework/element/IFCData.h"

#include <cstdint>
#include <memory>

struct API_IFCProperty;

namespace morvaine {

class IFCProperty : public IFCData {
public:
    // The flag byte clear.
    IFCProperty(const String& name, const String& propertySetName, const String& typeName,
                const String& description);
    // The texts shared.
    IFCProperty(const IFCProperty& other) = default;
    ~IFCProperty() override;

    // The property of a host record, of the kind the record names; null for a kind outside 0 to 4 and
    // for a record that gives no property of its kind.
    static std::unique_ptr<IFCProperty> Create(const API_IFCProperty& record);

    IFCProperty* Clone() const override = 0;
    // Fills the record made by the caller: the head (kind, names, description, flag byte), then the part
    // of the property's kind. True when the record is complete enough to give to the host.
    virtual bool ToHostRecord(API_IFCProperty& record) const = 0;

    const String& GetPropertySetName() const { return TextOf(propertySetName_); }
    const SharedText& GetSharedPropertySetName() const { return propertySetName_; }
    const String& GetDescription() const { return TextOf(description_); }

protected:
    // The head of a host record: names, description and flag byte, the host's texts kept whole; the value
    // type from the type name of the value that gives it (text for a name the table lacks).
    IFCProperty(const API_IFCProperty& record, const API_IFCPropertyValue& typeValue);

    // Whether a record may give a property of the kind: the record is of that kind, has a name and a
    // property-set name, and the value that gives the type is there (not null) with a type name.
    static bool CanCreate(const API_IFCProperty& record, int32_t kind, const API_IFCPropertyValue* typeValue);
    // A new setting of the type (the own type when none is given) holding the host value; null for a
    // type whose values have no setting.
    std::unique_ptr<Setting> ReadValue(const API_IFCPropertyValue& value, const IFCValueType* type = nullptr) const;
    // Writes the head into the record; true when the name and the property-set name are not empty.
    bool WriteHead(API_IFCProperty& record) const;

private:
    SharedText propertySetName_;
    SharedText description_;
};

}  // namespace morvaine
