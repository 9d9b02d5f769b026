// An IFC property whose value is chosen from an enumeration. The property is a map from each value of
// the enumeration, in value order, to whether it is selected; the values are shared settings that are
// never changed (equal values are held once through the setting pool).
#pragma once

#include "framework/element/IFCProperty.h"

#include <cstdint>
#include <map>
#include <memory>

namespace morvaine {

using IFCEnumeration = std::map<SharedSetting, bool, SettingOrder>;

class IFCEnumeratedValue : public IFCProperty, public IFCEnumeration {
public:
    // The texts and the values shared, the selection copied.
    IFCEnumeratedValue(const IFCEnumeratedValue& other) = default;
    ~IFCEnumeratedValue() override;

    // Null unless the record is of this kind with a name, a property-set name and a selected value
    // with a type name. Every value of the enumeration is entered once, selected when an equal value is
    // among the selected ones.
    static std::unique_ptr<IFCEnumeratedValue> Create(const API_IFCProperty& record);

    IFCEnumeratedValue* Clone() const override;
    int32_t GetKind() const override;
    // Every value that can be written, in value order, into the enumeration, and those selected into
    // the selection as well; complete when the head is and some value was written.
    bool ToHostRecord(API_IFCProperty& record) const override;

private:
    explicit IFCEnumeratedValue(const API_IFCProperty& record);
};

}  // namespace morvaine
