// An IFC attribute of an element: a named value ("GlobalId", "Name" ...) that the host gives as text
// with the name of its value type.
#pragma once

#include "framework/element/IFCData.h"

#include <cstdint>
#include <memory>

struct API_IFCAttribute;

namespace morvaine {

class IFCAttribute : public IFCData {
public:
    // A value of the type's kind, taking the given value when there is one (the caller keeps it).
    IFCAttribute(const Setting* value, const String& name, const String& typeName, uint8_t flag);
    // The texts shared, the value cloned.
    IFCAttribute(const IFCAttribute& other);
    ~IFCAttribute() override;

    // The attribute of a host record, with its flag byte; null unless the record has a name and a type
    // name. The value is the record's value text read by a setting of the type's kind; a number kind
    // reads it as a plain number, whatever the user's units.
    static std::unique_ptr<IFCAttribute> Create(const API_IFCAttribute& record);

    IFCAttribute* Clone() const override;
    int32_t GetKind() const override;
    // The value; the attribute keeps it.
    virtual Setting* GetValue() const;
    // The value takes the given one's, through its text; the caller keeps the given setting.
    virtual void SetValue(const Setting& value);
    // Writes name, type name, value text, whether the text is not empty, and the flag byte into the
    // record; true when the record has a name and a type name. A number's text is the shortest that
    // reads back as the same number, whatever the user's units and decimals.
    virtual bool ToHostRecord(API_IFCAttribute& record) const;

private:
    IFCAttribute() = default;

    std::unique_ptr<Setting> value_;
};

}  // namespace morvaine
