// One entry of an element's IFC data: an attribute, a property of one of five kinds of value, or a
// classification reference. Each entry has a name, the type of its values and a flag byte that the host
// keeps beside it; its values are held as settings of the kind the value type gives, and are moved to
// and from the host's value records here.
#pragma once

#include "framework/element/IFCTypeMaps.h"
#include "framework/foundation/Setting.h"
#include "framework/foundation/String.h"
#include "host/gs/UniString.h"

#include <cstdint>
#include <memory>

struct API_IFCPropertyValue;

namespace morvaine {

class IFCData {
public:
    // What GetKind answers: the host's property kinds 0 to 4, and two kinds of the framework's own.
    static constexpr int32_t kSingleValue = 0;
    static constexpr int32_t kListValue = 1;
    static constexpr int32_t kBoundedValue = 2;
    static constexpr int32_t kEnumeratedValue = 3;
    static constexpr int32_t kTableValue = 4;
    static constexpr int32_t kAttribute = -1;
    static constexpr int32_t kClassificationReference = -2;

    // The name, and the value type of the type name (a name the measure-type table lacks is text).
    IFCData(const String& name, const String& typeName, uint8_t flag);
    // As the first, from the host's texts, which the entry keeps whole.
    IFCData(const GS::UniString& name, const GS::UniString& typeName, uint8_t flag);
    IFCData(const IFCData& other) = default;
    IFCData& operator=(const IFCData& other) = delete;
    virtual ~IFCData();

    // A new copy owned by the caller; the texts are shared.
    virtual IFCData* Clone() const = 0;
    virtual int32_t GetKind() const = 0;
    // A new setting of the value type's kind (the entry's own type when none is given; a text an
    // IFCTextSetting), taking the source's value when one is given; null for a type whose values have
    // no setting.
    virtual std::unique_ptr<Setting> CreateSetting(const Setting* source, const IFCValueType* type = nullptr) const;
    // Sets the target from the host value's field that the type's kind reads (an IFCTextSetting keeps
    // the host's text whole); false, with the target unchanged, for a type whose values have no setting.
    virtual bool ReadHostValue(Setting& target, const API_IFCPropertyValue& value,
                               const IFCValueType* type = nullptr) const;
    // Writes the source into the host value's field of the type's kind (a text as HostTextOf gives it)
    // and the type's name into its value type name; the primitive type stays as the record was made. True when the type has a name
    // and a kind whose values have a setting (the value is written even without the name).
    virtual bool WriteHostValue(API_IFCPropertyValue& value, const Setting& source,
                                const IFCValueType* type = nullptr) const;

    const String& GetName() const { return TextOf(name_); }
    const SharedText& GetSharedName() const { return name_; }
    const IFCValueType& GetValueType() const { return valueType_; }
    // The flag byte the host keeps beside the entry; the entry carries it from the host record it was
    // read from back into the records it writes.
    uint8_t GetFlag() const { return flag_; }
    void SetFlag(uint8_t flag) { flag_ = flag; }

protected:
    // An entry without name, type or flag, for the kinds that fill them from a host record.
    IFCData() = default;

    SharedText name_;
    IFCValueType valueType_;
    uint8_t flag_ = 0;
};

}  // namespace morvaine
