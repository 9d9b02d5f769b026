// An IFC attribute of an element: a named value ("GlobalId", "Name" ...) that the host gives as text
// with the name of its value type.
#pragma once

#include "framework/element/IFCData.h"
#include "host/gs/UniString.h"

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
    // reads it as a plain number, whatever the user's units. The record's value text and value-set flag
    // are kept, to go back as they were while the value is unchanged.
    static std::unique_ptr<IFCAttribute> Create(const API_IFCAttribute& record);

    IFCAttribute* Clone() const override;
    int32_t GetKind() const override;
    // The value; the attribute keeps it.
    virtual Setting* GetValue() const;
    // The value takes the given one's, through its text; the caller keeps the given setting. The value
    // is written as given from then on.
    virtual void SetValue(const Setting& value);
    // Writes name, type name, value text, whether the text is not empty, and the flag byte into the
    // record; true when the record has a name and a type name. A number's text is the shortest that
    // reads back as the same number, whatever the user's units and decimals. An attribute read from the
    // host whose value is still the one read writes the host's value text and value-set flag as they
    // were: no value stays no value, and a text that is no plain number stays that text.
    virtual bool ToHostRecord(API_IFCAttribute& record) const;

private:
    IFCAttribute() = default;

    std::unique_ptr<Setting> value_;
    // The value as read from the host, its text and flag; no value for an attribute not read or whose
    // value was set since.
    std::unique_ptr<Setting> read_;
    GS::UniString readText_;
    bool readHasValue_ = false;
};

}  // namespace morvaine
