// An IFC property that is a table: each row a defining value and the value it defines. The property is
// a map from the defining values, in value order (shared settings, held once through the setting pool),
// to the defined values it owns (a row may have none). Defining and defined values have a value type
// each; the property's own is the defined values'.
#pragma once

#include "framework/element/IFCProperty.h"
#include "framework/foundation/Map.h"

#include <cstdint>
#include <memory>

namespace morvaine {

using IFCTable = Map<SharedSetting, Setting, SettingOrder>;

class IFCTableValue : public IFCProperty, public IFCTable {
public:
    // An empty table; the defining values' type from its name (text for a name the table lacks).
    IFCTableValue(const String& name, const String& propertySetName, const String& definingTypeName,
                  const String& typeName, const String& description);
    // The texts and the defining values shared, the defined values cloned.
    IFCTableValue(const IFCTableValue& other) = default;
    ~IFCTableValue() override;

    // Null unless the record is of this kind with a name, a property-set name and a defined value with a
    // type name. The rows are read while both columns have one; the first row's defining value gives
    // the defining type, and a later row with an equal defining value replaces the earlier one.
    static std::unique_ptr<IFCTableValue> Create(const API_IFCProperty& record);

    IFCTableValue* Clone() const override;
    int32_t GetKind() const override;
    // Every row with both values, in the order of the defining values, whose two values can both be
    // written; complete when the head is and some row was written.
    bool ToHostRecord(API_IFCProperty& record) const override;

    const IFCValueType& GetDefiningValueType() const { return definingType_; }

private:
    explicit IFCTableValue(const API_IFCProperty& record);

    IFCValueType definingType_;
};

}  // namespace morvaine
