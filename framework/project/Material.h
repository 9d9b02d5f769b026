// A building material of the project: the cut fill, the two pens of that fill and the surface that an
// element takes when it is not a composite, and three physical values the class passes through
// unchanged. The getters hand out new, unloaded attributes of the indexes the record names.
#pragma once

#include "framework/project/AttributeKind.h"
#include "framework/project/Fill.h"
#include "framework/project/Finish.h"
#include "framework/project/Pen.h"
#include "framework/runtime/AttributeIndex.h"
#include "framework/foundation/String.h"
#include "host/acapi/Attributes.h"

#include <cstdint>

namespace morvaine {

class Material : public AttributeKind<Material, API_BuildingMaterialType> {
public:
    static constexpr uint8_t kTypeCode = 18;
    static constexpr bool kKeepsLinkWhenNew = true;

    // The current project's building material of that index (0: none).
    static Material OfIndex(int16_t index);
    // The cut fill of the current project's building material of that index.
    static Fill FillOf(int16_t index);

    // A new building material: index 0, no database, the default record.
    Material();
    // The current project's building material of that index, unloaded.
    explicit Material(AttributeIndex index);
    // The current project's building material of that name. A name no building material has gives a
    // new one of that name (cut to 255 bytes of whole characters), which storing creates; an empty name
    // gives an unloaded object of index 0.
    explicit Material(const String& name);
    // A copy of the host record (the creator's way).
    Material(const API_Attribute& record, const AttributeVuve& link);
    // The same, linked by the record's header (to the current project when its index is not 0).
    explicit Material(const API_BuildingMaterialType& record);
    Material(const Material& other) = default;
    Material& operator=(const Material& other) = default;
    ~Material() override;

    // The attributes the record names, by index (with its sign), of the current project.
    Fill GetFill();
    Pen GetFillPen();
    Pen GetFillBackgroundPen();
    Finish GetFinish();
    // The index of any attribute, whatever its kind.
    void SetFill(const Attribute& fill);
    void SetFinish(const Attribute& finish);
    // The index of the pen's link.
    void SetFillPen(const Pen& pen);
    void SetFillBackgroundPen(const Pen& pen);

    // The record's three physical values: the thermal conductivity.
    double GetValue1() { return GetKindRecord().thermalConductivity; }
    // The density.
    double GetValue2() { return GetKindRecord().density; }
    // The heat capacity.
    double GetValue3() { return GetKindRecord().heatCapacity; }
    // Writes the thermal conductivity.
    void SetValue1(double value) { GetKindRecord().thermalConductivity = value; }
    // Writes the density.
    void SetValue2(double value) { GetKindRecord().density = value; }
    // Writes the heat capacity.
    void SetValue3(double value) { GetKindRecord().heatCapacity = value; }

    // The same index; records are not compared.
    bool operator==(const Material& other) const
    {
        return GetIndex().GetIndex() == other.GetIndex().GetIndex();
    }
};

}  // namespace morvaine
