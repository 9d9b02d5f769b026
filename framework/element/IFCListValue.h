// An IFC property with a list of values, in order. The property is the list: it owns its values.
#pragma once

#include "framework/element/IFCProperty.h"
#include "framework/foundation/Vector.h"

#include <cstdint>
#include <memory>

namespace morvaine {

class IFCListValue : public IFCProperty, public Vector<Setting> {
public:
    // An empty list with room for capacity values.
    IFCListValue(const String& name, const String& propertySetName, const String& typeName, uint32_t capacity,
                 const String& description);
    // The texts shared, every value cloned.
    IFCListValue(const IFCListValue& other) = default;
    ~IFCListValue() override;

    // Null unless the record is of this kind with a name, a property-set name and a list whose first
    // value has a type name.
    static std::unique_ptr<IFCListValue> Create(const API_IFCProperty& record);

    IFCListValue* Clone() const override;
    int32_t GetKind() const override;
    // A value that cannot be written is left out; complete when the head is and some value was written.
    bool ToHostRecord(API_IFCProperty& record) const override;

private:
    explicit IFCListValue(const API_IFCProperty& record);
};

}  // namespace morvaine
