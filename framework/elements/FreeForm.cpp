/*
 * Answers a free-form element's text, pens, line types, finishes and elevation from the element's
 * own copy of its host record, handing the record's fields to shared helpers that choose by part
 * number. Area and volume are not in that copy: they are queried through the element's link when
 * asked for. Loading passes only the body part to the memo reader, and a host memo made here names
 * no parts.
 */
#include "framework/elements/FreeForm.h"

#include "framework/elements/KindMemo.h"
#include "framework/elements/KindRecord.h"
#include "framework/element/QuantityQuery.h"
#include "framework/geometry/Cube.h"
#include "host/acapi/Quantities.h"

namespace morvaine {
namespace {

double MorphQuantity(const ElementVuve& link, double API_MorphQuantity::*field)
{
    return QueryQuantity(link, &API_ElementQuantity::morph, field);
}

}  // namespace

FreeForm::FreeForm() : ElementKind(kNewElement, NewLink()) { ApplyDefaults(); }

FreeForm::~FreeForm() = default;

String FreeForm::GetRecordText() const { return ReadRecordText(Record().recordText); }

void FreeForm::SetRecordText(const String& text) { WriteRecordText(Record().recordText, text); }

// Goes through the virtual GetQuantity17, so a subclass that overrides that one changes both
// answers.
double FreeForm::GetQuantity16() { return GetQuantity17(); }

double FreeForm::GetQuantity17() { return MorphQuantity(GetVuve(), &API_MorphQuantity::surface); }

double FreeForm::GetQuantity18() { return MorphQuantity(GetVuve(), &API_MorphQuantity::volume); }

Pen FreeForm::GetPen(int32_t part)
{
    return GetRecordPartPen(GetBodyShapePens(Record()), Record(), part);
}

LineStyle FreeForm::GetLineStyle(int32_t part)
{
    return GetTwoLineStyles(part, Record().contLineType, Record().secondLineType);
}

std::unique_ptr<Pattern> FreeForm::GetFill(int32_t part) { return GetMaterialFill(part, Record().material); }

int16_t FreeForm::SetPen(const Pen& pen, int32_t part) { return SetPartPen(GetBodyShapePens(Record()), pen, part); }

void FreeForm::SetFill(const Pattern& /*fill*/, int32_t /*part*/) {}

void FreeForm::SetLineStyle(const LineStyle& lineStyle, int32_t part)
{
    SetTwoLineStyles(lineStyle, part, Record().contLineType, Record().secondLineType);
}

Finish FreeForm::GetPartFinish(int32_t part)
{
    // Only parts 0 and 1 hand over the record's own surface. For another part, such as 6, the null
    // pointer leaves the material as the only source of the finish.
    return GetOverriddenFinish(IsMainPart(part) ? &Record().surface : nullptr, Record().material);
}

void FreeForm::SetPartFinish(const Finish& finish, int32_t part)
{
    if (IsMainPart(part))
        SetOverriddenFinish(Record().surface, finish);
}

MorPoint FreeForm::GetReferencePoint()
{
    const std::unique_ptr<Cube> bounds = GetBounds();
    return bounds != nullptr ? bounds->GetMin() : MorPoint();
}

double FreeForm::GetElevation(bool absolute)
{
    // With a stored level of 1.2 on a storey at 3.0, absolute gives 4.2 and relative gives 1.2.
    return Record().level + (absolute ? GetStoreyLevel() : 0.0);
}

void FreeForm::SetElevation(double elevation, bool absolute)
{
    SetStoreyElevation(Record().level, elevation, absolute);
}

void FreeForm::LoadMemo(uint32_t mask, std::unique_ptr<MemoStore>& store)
{
    // The cast picks the BodyMemo base out of the two memo bases, so IFC data takes no part in
    // this load.
    const KindMemoPart parts[] = {{static_cast<BodyMemo*>(this), BodyMemo::kMemoMask, nullptr}};
    LoadKindMemo(GetVuve(), parts, mask, store);
}

ElementMemoPtr FreeForm::CreateHostMemo(uint32_t& mask)
{
    // Cleared before anything can return, so the caller reads a mask of 0 with the null result
    // too.
    mask = 0;
    ElementMemoStore store;
    if (!BodyMemo::WriteTo(store))
        return nullptr;
    // The memo holds none of the element's parts, and a mask that names none makes the host keep them.
    return store.Release();
}

bool FreeForm::IsFlagTripleSet(int32_t part) const { return Triples().IsSet(part); }

// Triples are indexed from 0, so the second byte is index 1 and the third is index 2.
uint8_t FreeForm::GetTripleFlag2(int32_t part) const { return Triples().Get(part, 1); }

uint8_t FreeForm::GetTripleFlag3(int32_t part) const { return Triples().Get(part, 2); }

void FreeForm::SetFlagTriple(uint8_t value, int32_t part) { Triples().SetAll(value, part); }

void FreeForm::SetTripleFlag2(uint8_t value, int32_t part) { Triples().Set(value, part, 1); }

void FreeForm::SetTripleFlag3(uint8_t value, int32_t part) { Triples().Set(value, part, 2); }

void FreeForm::ApplyDefaults() { TakeDefaults(true); }

// The setters call methods on the temporary returned here, so FlagTriples has to refer to the
// record's bytes; a copy of them would lose every write.
FlagTriples FreeForm::Triples() const { return GetRecordTriples(Record()); }

}  // namespace morvaine
