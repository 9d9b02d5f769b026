// The binding of a script's attributes to library-part parameters, and the state of the script being
// written. Per attribute kind (line type, surface, fill, and pens in four slots) it says which parameter
// carries the attribute and in which mode (AttributeParameter.h), makes those parameters in a parameter
// list through the kinds' FindOrCreate, and remembers what the script has written so far: the index
// last written per kind, the slot of the pen last written and the gradient fills already declared.
//
// One map stands for one script: a new script takes a new map, or this one Reset. Kinds are told by
// the host's attribute type codes (1 pen, 3 line type, 4 fill, 6 surface); operations given any other
// kind do nothing and answer 0, false or null. Pen slots run from 0 to 3.
//
// Surfaces are told by their index, except those of index 0 (the surfaces of the 3D window's model,
// which have names but no index): those are told by their names.
#pragma once

#include "framework/library/Forward.h"
#include "framework/project/Forward.h"
#include "framework/runtime/AttributeIndex.h"
#include "framework/runtime/Forward.h"
#include "framework/foundation/String.h"

#include <array>
#include <cstdint>

namespace morvaine {

class AttributeParameterMap {
public:
    static constexpr int32_t kPenSlots = 4;

    // No bindings (all modes kAttributeArray with empty names, which makes no parameter); nothing
    // written yet (see Reset).
    explicit AttributeParameterMap(ParameterList* parameterOwner);

    // Starts a new script into the list: the modes become kAttributeArray again, the last written
    // line type, surface and fill index -4 (which no attribute has, so the first of each is written),
    // the last pens 0 and the last pen slot -1, and the gradient names empty, since a gradient is
    // declared in the script that uses it. Names and descriptions stay.
    void Reset(ParameterList* parameterOwner);

    // The binding of the kind; for pens that of the slot (nothing for a slot outside 0 to 3).
    void SetBinding(uint8_t kind, const String& name, const String& description, int32_t mode, int32_t penSlot);
    void SetLineTypeBinding(const String& name, const String& description, int32_t mode);
    void SetSurfaceBinding(const String& name, const String& description, int32_t mode);
    void SetFillBinding(const String& name, const String& description, int32_t mode);
    void SetPenBinding(int32_t penSlot, const String& name, const String& description, int32_t mode);

    // The mode of the kind (pens: of the slot); 0 for other kinds and slots.
    int32_t GetMode(uint8_t kind, int32_t penSlot) const;

    // Records the index as the kind's last written; a pen (slot 0 to 3, nothing otherwise) becomes the
    // last pen of any slot and of its slot, and its slot the last pen slot.
    void SetLastWritten(uint8_t kind, AttributeIndex index, int32_t penSlot);
    // Records the attribute as SetLastWritten does its index; a surface of index 0 with its name.
    void RecordWritten(Attribute& attribute, int32_t penSlot);
    void SetLastWrittenPen(int32_t penSlot, AttributeIndex index);
    // The kind's last written (pens: the last pen of any slot); index 0 for other kinds.
    AttributeIndex GetLastWritten(uint8_t kind) const;
    // Whether the index last written for the kind (pens: for the slot) is not 0. The -4 of a new map
    // counts as written.
    bool HasLastWritten(uint8_t kind, int32_t penSlot) const;

    // Whether the attribute is to be written again: never in kAttributeNotWritten; always for a pen of
    // another slot than the last pen's, unless its slot writes literal indexes; otherwise when its index
    // differs from the last written of its kind (all pens share one), or for a surface of index 0 when
    // its name differs from that of the surface last written.
    bool NeedsOutput(const Attribute& attribute, int32_t penSlot) const;

    // The parameter that now carries the attribute (its row in row), or null; by the attribute's kind.
    Parameter* FindOrCreateParameter(const Attribute& attribute, uint64_t& row, bool skipIfUnchanged,
                                     int32_t penSlot);
    // The parameter of the binding of the attribute's kind (of the pen slot) found or made for an
    // attribute written inside another statement: nothing is skipped and nothing is recorded, since
    // only statements of their own change what the script has. Null for other kinds and slots.
    Parameter* FindOrCreateArgumentParameter(const Attribute& attribute, uint64_t& row, int32_t penSlot);
    // Null for a slot outside 0 to 3. With skipIfUnchanged, a pen the slot has written already that
    // NeedsOutput does not ask for is recorded and answers null. Otherwise the slot's binding finds or
    // makes the parameter. The pen is recorded as the last pen and the slot's; the last pen slot stays
    // (the writer sets it).
    PenParameter* FindOrCreatePenParameter(const Attribute& pen, int32_t penSlot, uint64_t& row,
                                           bool skipIfUnchanged);
    // With skipIfUnchanged, the index last written (when not 0) is recorded and answers null. Otherwise
    // the kind's binding finds or makes the parameter. Either way the index is recorded as written.
    FillParameter* FindOrCreateFillParameter(const Attribute& fill, uint64_t& row, bool skipIfUnchanged);
    MaterialParameter* FindOrCreateSurfaceParameter(const Attribute& surface, uint64_t& row, bool skipIfUnchanged);
    LineStyleParameter* FindOrCreateLineTypeParameter(const Attribute& lineType, uint64_t& row,
                                                      bool skipIfUnchanged);

    // The list that receives the parameters (not owned); null: no parameters, indexes are written.
    ParameterList* parameterOwner = nullptr;
    // The names under which the script has declared its linear and radial gradient fills; empty until
    // then. The GDL writer keeps them.
    String linearGradientName;
    String radialGradientName;
    // The fill last written; the GDL writer stores the codes of the gradient fills it selects here.
    AttributeIndex lastFillIndex;

private:
    struct Binding {
        String name;
        String description;
        int32_t mode = 0;
    };

    static bool IsPenSlot(int32_t penSlot) { return penSlot >= 0 && penSlot < kPenSlots; }
    // The parameter of the attribute's binding, recording nothing; null for other kinds and slots.
    Parameter* FindOrCreateOfBinding(const Attribute& attribute, int32_t penSlot, uint64_t& row);
    // The binding of a kind other than pens; null for any other.
    Binding* FindBinding(uint8_t kind);
    const Binding* FindBinding(uint8_t kind) const;
    // The last written of a kind other than pens; null for any other.
    AttributeIndex* FindLastWritten(uint8_t kind);
    const AttributeIndex* FindLastWritten(uint8_t kind) const;

    Binding lineType_;
    Binding surface_;
    Binding fill_;
    std::array<Binding, kPenSlots> pens_;
    AttributeIndex lastLineType_;
    AttributeIndex lastSurface_;
    AttributeIndex lastPen_;
    std::array<AttributeIndex, kPenSlots> lastPens_;
    int32_t lastPenSlot_ = -1;
    // The name of the surface last written when it has index 0; empty otherwise.
    String lastSurfaceName_;
};

}  // namespace morvaine
