/*
 * Decides under which script parameter an attribute's index is carried, and whether it has to be
 * written again. For line types, surfaces, fills and each pen slot it keeps a binding (name,
 * description, mode) and the index last written. A caller sets the bindings, may ask NeedsOutput,
 * fetches the parameter and records what it wrote. FindOrCreateParameter updates the last index
 * itself, while FindOrCreateArgumentParameter leaves that state alone. The parameter list is held
 * as a plain pointer, so it must stay alive as long as parameters are looked up through the map.
 */
#include "framework/library/AttributeParameterMap.h"

#include "framework/library/AttributeParameter.h"
#include "framework/library/FillParameter.h"
#include "framework/library/LineStyleParameter.h"
#include "framework/library/MaterialParameter.h"
#include "framework/library/PenParameter.h"
#include "framework/project/Attribute.h"
#include "framework/project/Fill.h"
#include "framework/project/Finish.h"
#include "framework/project/LineStyle.h"
#include "framework/project/Pen.h"

namespace morvaine {
namespace {

// What a new map holds as the last written line type, surface and fill: an index no attribute has.
constexpr AttributeIndex kNothingWritten{-4};

// The kind's parameter of the attribute through the kind's FindOrCreate; null for an attribute that is
// not of the kind's class.
template <typename KindParameter, typename Kind>
KindParameter* FindOrCreateOfKind(const Attribute& attribute, ParameterList* list, const String& name,
                                  const String& description, int32_t mode, uint64_t& row)
{
    // The attribute's class decides here, not its type code. On a mismatch no lookup runs, so row
    // has to be set to 0 by hand.
    const auto* ofKind = dynamic_cast<const Kind*>(&attribute);
    if (ofKind == nullptr) {
        row = 0;
        return nullptr;
    }
    return KindParameter::FindOrCreate(*ofKind, list, name, description, mode, row);
}

// The line type, surface or fill: unless skipped as the index last written, the kind's parameter;
// the index becomes the last written either way.
template <typename KindParameter, typename Kind>
KindParameter* FindOrCreateRecorded(const Attribute& attribute, ParameterList* list, const String& name,
                                    const String& description, int32_t mode, AttributeIndex& last, uint64_t& row,
                                    bool skipIfUnchanged)
{
    const AttributeIndex index = attribute.GetIndex();
    // Index 0 never counts as unchanged, since different attributes can share it. With 5 last
    // written, another 5 is unchanged; with 0 last written, another 0 is looked up again.
    const bool unchanged = last.GetIndex() != 0 && last.GetIndex() == index.GetIndex();
    KindParameter* parameter = nullptr;
    // When the lookup is skipped, row keeps the caller's value and the answer is null, the same
    // answer as for a parameter that could not be made.
    if (!skipIfUnchanged || !unchanged)
        parameter = FindOrCreateOfKind<KindParameter, Kind>(attribute, list, name, description, mode, row);
    // This has to follow the comparison above; set earlier, each attribute would match itself.
    last = index;
    return parameter;
}

}  // namespace

// The argument hides the member of the same name, so Reset receives the caller's list and not the
// member, which has no value yet.
AttributeParameterMap::AttributeParameterMap(ParameterList* parameterOwner) { Reset(parameterOwner); }

void AttributeParameterMap::Reset(ParameterList* owner)
{
    parameterOwner = owner;
    // Only the modes go back to arrays; names and descriptions bound earlier stay in force.
    lineType_.mode = kAttributeArray;
    surface_.mode = kAttributeArray;
    fill_.mode = kAttributeArray;
    for (Binding& pen : pens_)
        pen.mode = kAttributeArray;
    lastLineType_ = kNothingWritten;
    lastSurface_ = kNothingWritten;
    lastFillIndex = kNothingWritten;
    lastPen_ = AttributeIndex();
    lastPens_.fill(AttributeIndex());
    // No slot has the number -1, so in NeedsOutput the first pen counts as a change of slot,
    // whichever slot it is for.
    lastPenSlot_ = -1;
    lastSurfaceName_ = String();
    linearGradientName = String();
    radialGradientName = String();
}

void AttributeParameterMap::SetBinding(uint8_t kind, const String& name, const String& description, int32_t mode,
                                       int32_t penSlot)
{
    if (kind == Pen::kTypeCode) {
        SetPenBinding(penSlot, name, description, mode);
        return;
    }
    // A kind without a binding is ignored without notice, as is a pen slot out of range in
    // SetPenBinding.
    if (Binding* binding = FindBinding(kind); binding != nullptr)
        *binding = Binding{name, description, mode};
}

void AttributeParameterMap::SetLineTypeBinding(const String& name, const String& description, int32_t mode)
{
    lineType_ = Binding{name, description, mode};
}

void AttributeParameterMap::SetSurfaceBinding(const String& name, const String& description, int32_t mode)
{
    surface_ = Binding{name, description, mode};
}

void AttributeParameterMap::SetFillBinding(const String& name, const String& description, int32_t mode)
{
    fill_ = Binding{name, description, mode};
}

void AttributeParameterMap::SetPenBinding(int32_t penSlot, const String& name, const String& description,
                                          int32_t mode)
{
    if (IsPenSlot(penSlot))
        pens_[static_cast<size_t>(penSlot)] = Binding{name, description, mode};
}

int32_t AttributeParameterMap::GetMode(uint8_t kind, int32_t penSlot) const
{
    if (kind == Pen::kTypeCode)
        return IsPenSlot(penSlot) ? pens_[static_cast<size_t>(penSlot)].mode : 0;
    const Binding* binding = FindBinding(kind);
    // The fallback 0 equals kAttributeArray, so the answer alone does not tell an unknown kind or
    // slot from one bound as an array.
    return binding != nullptr ? binding->mode : 0;
}

void AttributeParameterMap::SetLastWritten(uint8_t kind, AttributeIndex index, int32_t penSlot)
{
    if (kind == Pen::kTypeCode) {
        SetLastWrittenPen(penSlot, index);
        return;
    }
    if (AttributeIndex* last = FindLastWritten(kind); last != nullptr)
        *last = index;
    // An index alone brings no name, and the name of an earlier surface must not be compared with
    // the next one.
    if (kind == Finish::kTypeCode)
        lastSurfaceName_ = String();
}

void AttributeParameterMap::RecordWritten(Attribute& attribute, int32_t penSlot)
{
    const AttributeIndex index = attribute.GetIndex();
    SetLastWritten(attribute.GetType(), index, penSlot);
    // The name is stored after SetLastWritten, which clears it; in the other order it would be
    // lost. Only index 0 needs it, because other surfaces are told apart by index.
    if (attribute.GetType() == Finish::kTypeCode && index.GetIndex() == 0)
        lastSurfaceName_ = attribute.GetName();
}

void AttributeParameterMap::SetLastWrittenPen(int32_t penSlot, AttributeIndex index)
{
    if (!IsPenSlot(penSlot))
        return;
    // Three records are kept together: the last pen of any slot, the last pen of this slot, and
    // the slot itself, which NeedsOutput compares with the one it is asked about.
    lastPen_ = index;
    lastPens_[static_cast<size_t>(penSlot)] = index;
    lastPenSlot_ = penSlot;
}

AttributeIndex AttributeParameterMap::GetLastWritten(uint8_t kind) const
{
    // For pens this is the last one of any slot; HasLastWritten looks at a single slot instead.
    if (kind == Pen::kTypeCode)
        return lastPen_;
    const AttributeIndex* last = FindLastWritten(kind);
    return last != nullptr ? *last : AttributeIndex();
}

bool AttributeParameterMap::HasLastWritten(uint8_t kind, int32_t penSlot) const
{
    if (kind == Pen::kTypeCode)
        return IsPenSlot(penSlot) && lastPens_[static_cast<size_t>(penSlot)].GetIndex() != 0;
    const AttributeIndex* last = FindLastWritten(kind);
    return last != nullptr && last->GetIndex() != 0;
}

// The tests run from the strongest reason to the weakest: a mode that writes nothing, a change of
// pen slot, a change of index, and last the name of a surface with index 0. Nothing is recorded
// here, so asking twice gives the same answer.
bool AttributeParameterMap::NeedsOutput(const Attribute& attribute, int32_t penSlot) const
{
    const uint8_t kind = attribute.GetType();
    const bool isPen = kind == Pen::kTypeCode;
    if ((isPen || FindBinding(kind) != nullptr) && GetMode(kind, penSlot) == kAttributeNotWritten)
        return false;
    // Say pen 7 was last written in slot 2. Asked about pen 7 in slot 3, an array binding answers
    // true at once, while a literal binding goes on to compare 7 with 7 and answers false.
    if (isPen && GetMode(kind, penSlot) != kAttributeLiteral && penSlot != lastPenSlot_)
        return true;
    const int16_t index = attribute.GetIndex().GetIndex();
    if (index != GetLastWritten(kind).GetIndex())
        return true;
    // Surfaces of index 0 share it: their names tell them apart. Reading a name changes no attribute
    // as its users see it (it loads the record at most).
    return kind == Finish::kTypeCode && index == 0 && const_cast<Attribute&>(attribute).GetName() != lastSurfaceName_;
}

Parameter* AttributeParameterMap::FindOrCreateArgumentParameter(const Attribute& attribute, uint64_t& row,
                                                                int32_t penSlot)
{
    return FindOrCreateOfBinding(attribute, penSlot, row);
}

// For a pen slot out of range or an unknown kind no lookup runs and row is not touched, so a
// caller that reads row after a null answer must set it beforehand.
Parameter* AttributeParameterMap::FindOrCreateOfBinding(const Attribute& attribute, int32_t penSlot, uint64_t& row)
{
    switch (attribute.GetType()) {
    case Pen::kTypeCode: {
        if (!IsPenSlot(penSlot))
            return nullptr;
        const Binding& binding = pens_[static_cast<size_t>(penSlot)];
        return FindOrCreateOfKind<PenParameter, Pen>(attribute, parameterOwner, binding.name, binding.description,
                                                     binding.mode, row);
    }
    case Fill::kTypeCode:
        return FindOrCreateOfKind<FillParameter, Fill>(attribute, parameterOwner, fill_.name, fill_.description,
                                                       fill_.mode, row);
    case Finish::kTypeCode:
        return FindOrCreateOfKind<MaterialParameter, Finish>(attribute, parameterOwner, surface_.name,
                                                             surface_.description, surface_.mode, row);
    case LineStyle::kTypeCode:
        return FindOrCreateOfKind<LineStyleParameter, LineStyle>(attribute, parameterOwner, lineType_.name,
                                                                 lineType_.description, lineType_.mode, row);
    default:
        return nullptr;
    }
}

// Chooses by type code the method that also updates the kind's last index. penSlot matters for
// pens only; an unknown kind gives null and changes nothing.
Parameter* AttributeParameterMap::FindOrCreateParameter(const Attribute& attribute, uint64_t& row,
                                                        bool skipIfUnchanged, int32_t penSlot)
{
    switch (attribute.GetType()) {
    case Pen::kTypeCode:
        return FindOrCreatePenParameter(attribute, penSlot, row, skipIfUnchanged);
    case Fill::kTypeCode:
        return FindOrCreateFillParameter(attribute, row, skipIfUnchanged);
    case Finish::kTypeCode:
        return FindOrCreateSurfaceParameter(attribute, row, skipIfUnchanged);
    case LineStyle::kTypeCode:
        return FindOrCreateLineTypeParameter(attribute, row, skipIfUnchanged);
    default:
        return nullptr;
    }
}

PenParameter* AttributeParameterMap::FindOrCreatePenParameter(const Attribute& pen, int32_t penSlot, uint64_t& row,
                                                              bool skipIfUnchanged)
{
    if (!IsPenSlot(penSlot))
        return nullptr;
    const auto slot = static_cast<size_t>(penSlot);
    const AttributeIndex index = pen.GetIndex();
    PenParameter* parameter = nullptr;
    // A slot whose last index is 0 is looked up even when skipping is asked for. Otherwise, with
    // pen 4 last written in slot 1, pen 4 in slot 1 is skipped, but it is looked up again once
    // SetLastWrittenPen has recorded a pen in slot 2.
    if (!skipIfUnchanged || lastPens_[slot].GetIndex() == 0 || NeedsOutput(pen, penSlot)) {
        const Binding& binding = pens_[slot];
        parameter = FindOrCreateOfKind<PenParameter, Pen>(pen, parameterOwner, binding.name, binding.description,
                                                          binding.mode, row);
    }
    // NeedsOutput compares with lastPen_, so the new index may be stored only after that call. It
    // is stored even when the lookup was skipped or gave null.
    lastPen_ = index;
    lastPens_[slot] = index;
    return parameter;
}

FillParameter* AttributeParameterMap::FindOrCreateFillParameter(const Attribute& fill, uint64_t& row,
                                                                bool skipIfUnchanged)
{
    // lastFillIndex is passed by reference, and the helper writes the new index into it.
    return FindOrCreateRecorded<FillParameter, Fill>(fill, parameterOwner, fill_.name, fill_.description, fill_.mode,
                                                     lastFillIndex, row, skipIfUnchanged);
}

MaterialParameter* AttributeParameterMap::FindOrCreateSurfaceParameter(const Attribute& surface, uint64_t& row,
                                                                       bool skipIfUnchanged)
{
    // The stored surface name plays no part here: a surface of index 0 is always looked up, so
    // there is no need to compare names.
    return FindOrCreateRecorded<MaterialParameter, Finish>(surface, parameterOwner, surface_.name,
                                                           surface_.description, surface_.mode, lastSurface_, row,
                                                           skipIfUnchanged);
}

LineStyleParameter* AttributeParameterMap::FindOrCreateLineTypeParameter(const Attribute& lineType, uint64_t& row,
                                                                         bool skipIfUnchanged)
{
    return FindOrCreateRecorded<LineStyleParameter, LineStyle>(lineType, parameterOwner, lineType_.name,
                                                               lineType_.description, lineType_.mode, lastLineType_,
                                                               row, skipIfUnchanged);
}

AttributeParameterMap::Binding* AttributeParameterMap::FindBinding(uint8_t kind)
{
    // The cast to const selects the const overload; without it this method would call itself
    // without end. Casting const away again is allowed because this object is not const here.
    return const_cast<Binding*>(static_cast<const AttributeParameterMap&>(*this).FindBinding(kind));
}

// Pens have one binding per slot and so none here: Pen::kTypeCode gives null, and callers deal
// with pens before they ask.
const AttributeParameterMap::Binding* AttributeParameterMap::FindBinding(uint8_t kind) const
{
    switch (kind) {
    case LineStyle::kTypeCode:
        return &lineType_;
    case Finish::kTypeCode:
        return &surface_;
    case Fill::kTypeCode:
        return &fill_;
    default:
        return nullptr;
    }
}

AttributeIndex* AttributeParameterMap::FindLastWritten(uint8_t kind)
{
    // The cast picks the const overload, as in FindBinding.
    return const_cast<AttributeIndex*>(static_cast<const AttributeParameterMap&>(*this).FindLastWritten(kind));
}

// The kinds here must match those in FindBinding, or a kind could have a binding but no last
// index. Pens give null here too, as their last indexes are kept per slot.
const AttributeIndex* AttributeParameterMap::FindLastWritten(uint8_t kind) const
{
    switch (kind) {
    case LineStyle::kTypeCode:
        return &lastLineType_;
    case Finish::kTypeCode:
        return &lastSurface_;
    case Fill::kTypeCode:
        return &lastFillIndex;
    default:
        return nullptr;
    }
}

}  // namespace morvaine
