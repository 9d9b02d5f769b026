/*
 * Implements the behaviour common to the three shell classes on top of a copied host record and a
 * memo of two profiles. Attribute calls turn a part number into record fields through the shared
 * shape rules, while quantities are asked of the host through the element's link at each call. The
 * profiles live only in memory: loading never fills them and storing never writes them, though an
 * invalid second profile stops a store. The class is kept both in the link and in the record, and
 * the two have to agree.
 */
#include "framework/elements/Shell.h"

#include "framework/elements/KindMemo.h"
#include "framework/elements/KindRecord.h"
#include "framework/element/QuantityQuery.h"
#include "framework/runtime/ElementId.h"
#include "framework/geometry/Cube.h"
#include "framework/geometry/MorPolygon.h"
#include "host/acapi/Quantities.h"

#include <utility>

namespace morvaine {
namespace {

double ShellQuantity(const ElementVuve& link, double API_ShellQuantity::*field)
{
    return QueryQuantity(link, &API_ElementQuantity::shell, field);
}

}  // namespace

// ---- ProfileMemo -----------------------------------------------------------------------------------------

ProfileMemo::ProfileMemo() = default;

// The second profile is cloned because each memo deletes its own; sharing the pointer would delete
// it twice.
ProfileMemo::ProfileMemo(const ProfileMemo& other)
    : PolygonMemo(other), second_(other.second_ != nullptr ? other.second_->Clone() : nullptr), counts_(other.counts_)
{
}

ProfileMemo::~ProfileMemo() = default;

bool ProfileMemo::IsLoaded() const { return second_ == nullptr || second_->IsValid(false); }

bool ProfileMemo::WriteTo(MemoStore& /*store*/) { return IsLoaded(); }

bool ProfileMemo::ReadFrom(MemoStore& /*store*/)
{
    // The flag is cleared although the profiles are kept, so a failed read does not pass for a
    // loaded memo.
    SetLoadedFlag(false);
    return false;
}

uint32_t ProfileMemo::GetMemoMask() const { return kMemoMask; }

const API_Polygon& ProfileMemo::GetReadCounts(MemoStore& /*store*/) { return counts_; }

void ProfileMemo::SetProfilePolygon(std::unique_ptr<MorPolygon> polygon)
{
    // When the caller hands back the polygon already held, two owners point at it. Releasing the
    // argument leaves second_ as the one owner; a plain move would delete the polygon and keep a
    // dangling pointer.
    if (polygon.get() == second_.get())
        static_cast<void>(polygon.release());
    else
        second_ = std::move(polygon);
    SetLoadedFlag(true);
}

void ProfileMemo::CopyProfilePolygon(const MorPolygon& polygon)
{
    // The clone is made before second_ is replaced, so the argument may be the very profile this
    // memo holds.
    std::unique_ptr<MorPolygon> copy(polygon.Clone());
    SetLoadedFlag(true);
    second_ = std::move(copy);
}

MorPolygon* ProfileMemo::GetProfilePolygon()
{
    Load(GetMemoMask());
    return second_.get();
}

const MorPolygon* ProfileMemo::GetProfilePolygon() const { return const_cast<ProfileMemo*>(this)->GetProfilePolygon(); }

// ---- Profile ----------------------------------------------------------------------------------------------

Profile::Profile(const API_Element& record, const ElementVuve& link) : KindRecord(record, link) {}

Profile::Profile(int32_t shellClass)
    : KindRecord(kNewElement,
                 ElementVuve(element_id(kType, static_cast<uint8_t>(shellClass)), static_cast<uint32_t>(shellClass)))
{
    // The link built above has the class already, but IsShellOfClass and GetShellClass read it
    // from the record.
    Record().shellClass = shellClass;
}

Profile::Profile(const Profile& other) : KindRecord(other), ProfileMemo(other) {}

Profile::~Profile() = default;

ElementVuve Profile::ShellVuve(const ElementVuve& link, int32_t shellClass)
{
    // Only the element id changes, and on a copy, so the caller's link stays as it was.
    ElementVuve copy(link);
    copy.SetElementID(element_id(kType, static_cast<uint8_t>(shellClass)));
    return copy;
}

bool Profile::IsShellOfClass(const API_Element& record, int32_t shellClass)
{
    return record.header.typeID == kType && record.shell.shellClass == shellClass;
}

void Profile::TakeShellDefaults(int32_t shellClass)
{
    TakeDefaults(true);
    // The host's defaults need not be of the class: a kind's shells are of its own.
    Record().shellClass = shellClass;
}

String Profile::GetRecordText() const { return ReadRecordText(Record().recordText); }

void Profile::SetRecordText(const String& text) { WriteRecordText(Record().recordText, text); }

double Profile::GetQuantity14() { return ShellQuantity(GetVuve(), &API_ShellQuantity::referenceSurface); }

double Profile::GetQuantity15() { return ShellQuantity(GetVuve(), &API_ShellQuantity::oppositeSurface); }

double Profile::GetQuantity16() { return ShellQuantity(GetVuve(), &API_ShellQuantity::edgeSurface); }

// Three separate host queries, where one without an answer adds 0: areas of 12, 12.5 and 1.5 give
// 26.
double Profile::GetQuantity17() { return GetQuantity15() + GetQuantity14() + GetQuantity16(); }

double Profile::GetQuantity18() { return ShellQuantity(GetVuve(), &API_ShellQuantity::volume); }

Pen Profile::GetPen(int32_t part)
{
    // The pen table is a temporary array of pointers into the record. It lives until the end of
    // this statement, which is long enough for the span made from it, but the span must not be
    // kept.
    return GetRecordPartPen(GetBodyShapePens(Record()), Record(), part);
}

LineStyle Profile::GetLineStyle(int32_t part)
{
    return GetTwoLineStyles(part, Record().contLineType, Record().secondLineType);
}

Finish Profile::GetFinish(int32_t part)
{
    // True lets part 6 share the first surface with parts 0 and 1; SetFinish has to pass the same
    // value, or a finish would be read from another place than it was written to.
    return GetRecordFinish(Record(), GetSurfaceOfPart(part, true));
}

std::unique_ptr<Pattern> Profile::GetFill(int32_t part) { return GetMaterialFill(part, Record().material); }

int16_t Profile::SetPen(const Pen& pen, int32_t part) { return SetPartPen(GetBodyShapePens(Record()), pen, part); }

void Profile::SetFill(const Pattern& /*fill*/, int32_t /*part*/) {}

void Profile::SetLineStyle(const LineStyle& lineStyle, int32_t part)
{
    SetTwoLineStyles(lineStyle, part, Record().contLineType, Record().secondLineType);
}

void Profile::SetFinish(const Finish& finish, int32_t part)
{
    SetRecordFinish(Record(), finish, GetSurfaceOfPart(part, true));
}

MorPoint Profile::GetReferencePoint()
{
    const std::unique_ptr<Cube> bounds = GetBounds();
    return bounds != nullptr ? bounds->GetMin() : MorPoint();
}

double Profile::GetElevation(bool absolute)
{
    // A shell stands where its body is: the bounds as the model or the host gives them are absolute.
    // GetBounds cannot serve, since without a model it stands the host's box at this very elevation.
    const std::unique_ptr<Cube> bounds = GetGivenBounds();
    if (bounds == nullptr)
        return absolute ? GetStoreyLevel() : 0.0;
    // With a bottom at 7.5 and the home storey at 3, the absolute elevation is 7.5 and the
    // relative one 4.5.
    const double elevation = bounds->GetMin().GetZ();
    return absolute ? elevation : elevation - GetStoreyLevel();
}

void Profile::LoadMemo(uint32_t mask, std::unique_ptr<MemoStore>& store)
{
    const KindMemoPart parts[] = {{static_cast<ProfileMemo*>(this), ProfileMemo::kMemoMask, nullptr}};
    LoadKindMemo(GetVuve(), parts, mask, store);
}

ElementMemoPtr Profile::CreateHostMemo(uint32_t& mask)
{
    // Cleared before the first return, so that a caller whose store fails also gets a mask naming
    // no parts.
    mask = 0;
    ElementMemoStore store;
    if (!ProfileMemo::WriteTo(store))
        return nullptr;
    // The memo holds none of the shell's parts, and a mask that names none makes the host keep them.
    return store.Release();
}

bool Profile::IsFlagTripleSet(int32_t part) const { return Triples().IsSet(part); }

uint8_t Profile::GetTripleFlag2(int32_t part) const { return Triples().Get(part, 1); }

uint8_t Profile::GetTripleFlag3(int32_t part) const { return Triples().Get(part, 2); }

void Profile::SetFlagTriple(uint8_t value, int32_t part) { Triples().SetAll(value, part); }

void Profile::SetTripleFlag2(uint8_t value, int32_t part) { Triples().Set(value, part, 1); }

void Profile::SetTripleFlag3(uint8_t value, int32_t part) { Triples().Set(value, part, 2); }

// The triples point into this element's record even though the method is const, which is how the
// setters above change the record through them.
FlagTriples Profile::Triples() const { return GetRecordTriples(Record()); }

}  // namespace morvaine
