/*
 * Keeps a host zone as its record plus two memo-backed parts, the plan polygon and the stamp's
 * component data. Constructors first settle the stamp, taken from the record, the caller or the
 * zone's category, and then fill the record, whose stamp index has to agree with the component
 * part. Attribute and geometry calls work on the record and the polygon, while measured quantities
 * are asked of the host by the zone's link. On the way in, LoadMemo fills the polygon from the
 * host's memo; on the way out, CreateHostRecord and CreateHostMemo bring the polygon's counts and
 * arrays back together.
 */
#include "framework/elements/ZoneElement.h"

#include "framework/elements/KindRecord.h"
#include "framework/elements/ShapeAttributes.h"
#include "framework/element/QuantityQuery.h"
#include "framework/library/Library.h"
#include "framework/library/ZoneCategory.h"
#include "framework/project/AttributeVuve.h"
#include "framework/project/Specification.h"
#include "framework/project/Storey.h"
#include "framework/runtime/AttributeIndex.h"
#include "framework/runtime/HostEnvironment.h"
#include "framework/geometry/MorPolygon.h"
#include "framework/geometry/PolyPoint.h"
#include "host/acapi/ElementMemo.h"
#include "host/acapi/Quantities.h"
#include "host/gs/UniString.h"

#include <array>
#include <cstring>

namespace morvaine {
namespace {

template <typename Value>
Value ZoneQuantity(const ElementVuve& link, Value API_ZoneQuantity::*field)
{
    return QueryQuantity(link, &API_ElementQuantity::zone, field);
}

// The pens of the record by part: part 0 sets all four.
std::array<PartPen, 4> ZonePens(API_ZoneType& zone)
{
    // The table points into the record it is given, so a pen set through it lands there. GetPen
    // and SetPen build it afresh for each call, and it must not outlive the record.
    return {{{1, &zone.pen, true}, {2, &zone.pen2, true}, {6, &zone.pen6, true}, {8, &zone.pen8, true}}};
}

// A UTF-16 text field up to its terminator, never past the field.
template <size_t kSize>
String ReadUnicodeField(const GS::UniChar (&field)[kSize])
{
    uint32_t length = 0;
    // The bound is tested before the character, so a field filled to its last place without a
    // terminator is read whole and no further. A field of 4 holding A, 1, 0, 0 gives length 2.
    while (length < kSize && field[length] != 0)
        ++length;
    return String(GS::UniString(field, length));
}

template <size_t kSize>
void WriteUnicodeField(GS::UniChar (&field)[kSize], const String& text)
{
    // Clearing the whole field first keeps the tail of a longer earlier text from showing behind a
    // shorter new one.
    std::memset(field, 0, sizeof field);
    // The limit is the field's size in bytes, not in characters.
    text.CopyToUnicode(field, sizeof field);
}

}  // namespace

// Without a specification, or when the index does not lead to a zone category, the name stays
// empty and the link is made from that empty name.
ComponentVuve ZoneElement::GetStampVuve(const AttributeVuve& category)
{
    GS::UniString name;
    if (Specification* specification = HostEnvironment::Get().GetSpecification()) {
        // The index alone is taken from the given link and tied to the current specification, so a
        // link without one, as StampOf passes, works too.
        const std::unique_ptr<Attribute> attribute =
            specification->GetAttribute(AttributeVuve(category.GetIndex(), ZoneCategory::kTypeCode, specification));
        if (auto* zoneCategory = dynamic_cast<ZoneCategory*>(attribute.get()))
            name = zoneCategory->GetHostStampName();
    }
    return ComponentVuve(name, kStampPartType, HostEnvironment::Get().GetLibrary());
}

ComponentVuve ZoneElement::StampOf(const API_ZoneType& zone, Library* library)
{
    // The stamp the zone has is its own: its category's stamp only stands in when it has none.
    if (zone.stampIndex != 0)
        return ComponentVuve(zone.stampIndex, kStampPartType,
                             library != nullptr ? library : HostEnvironment::Get().GetLibrary());
    // The library argument has no part in this branch: GetStampVuve looks in the environment's
    // library.
    return GetStampVuve(AttributeVuve(zone.category, ZoneCategory::kTypeCode, nullptr));
}

ZoneElement::ZoneElement(const ComponentVuve& stamp) : ZoneElement(NewLink(), stamp) {}

ZoneElement::ZoneElement(const String& stampName, Library* library)
    : ZoneElement(stampName.ToUniString(), library)
{
}

// The constructors taking a name all end here, the char and String ones by converting first, so
// the fallback to the environment's library is decided in one place.
ZoneElement::ZoneElement(const GS::UniString& stampName, Library* library)
    : ZoneElement(ComponentVuve(stampName, kStampPartType,
                                library != nullptr ? library : HostEnvironment::Get().GetLibrary()))
{
}

ZoneElement::ZoneElement(const char* stampName, Library* library) : ZoneElement(String(stampName), library) {}

ZoneElement::ZoneElement(const ElementVuve& link, const ComponentVuve& stamp)
    : ElementKind(kNewElement, link, stamp)
{
    // The defaults have to come first: they fill the record, and the stamp index written after
    // them replaces the one they brought.
    ApplyDefaults();
    Record().stampIndex = stamp.GetIndex();
}

ZoneElement::ZoneElement(bool withMemo) : ElementKind(kNewElement, NewLink(), ComponentVuve())
{
    if (ReadToolDefaults(GetHostRecord(), withMemo))
        GetHostRecord().header.hasMemo = true;
    // The stamp can only be found once the defaults are in the record, which is why the base was
    // built with an empty part.
    const ComponentVuve stamp = StampOf(Record(), nullptr);
    // With a memo both flags are false; without one both are true, so the reset and the reload are
    // asked for only when no memo was wanted.
    SetComponentVuve(stamp, !withMemo, !withMemo);
}

// The delegated constructor has already run ApplyDefaults when the body starts, so the category
// written here is the one that stays.
ZoneElement::ZoneElement(ZoneCategory& category) : ZoneElement(GetStampVuve(category.GetVuve()))
{
    Record().category = category.GetIndex().GetIndex();
}

ZoneElement::ZoneElement(const API_Element& record, const ElementVuve& link)
    : ElementKind(record, link, StampOf(record.zone, link.GetLibrary()))
{
    // A record with stamp index 0 was given its category's stamp by StampOf; writing the index
    // back makes the record name the part the zone was built with.
    Record().stampIndex = GetPartVuve().GetIndex();
}

ZoneElement::~ZoneElement() = default;

String ZoneElement::GetRecordText() const { return ReadRecordText(Record().recordText); }

void ZoneElement::SetRecordText(const String& text) { WriteRecordText(Record().recordText, text); }

// ---- Quantities -------------------------------------------------------------------------------------------

double ZoneElement::GetQuantity14() { return ZoneQuantity(GetVuve(), &API_ZoneQuantity::area); }

// A zone has one area, so this and GetQuantity16 answer with that of GetQuantity14, through the
// virtual call.
double ZoneElement::GetQuantity15() { return GetQuantity14(); }

double ZoneElement::GetQuantity16() { return GetQuantity14(); }

double ZoneElement::GetQuantity18() { return ZoneQuantity(GetVuve(), &API_ZoneQuantity::volume); }

double ZoneElement::GetQuantity25() { return ZoneQuantity(GetVuve(), &API_ZoneQuantity::perimeter); }

double ZoneElement::GetZoneQuantity1() { return ZoneQuantity(GetVuve(), &API_ZoneQuantity::value3); }

int32_t ZoneElement::GetZoneQuantity3() { return ZoneQuantity(GetVuve(), &API_ZoneQuantity::count4); }

int32_t ZoneElement::GetZoneQuantity4() { return ZoneQuantity(GetVuve(), &API_ZoneQuantity::count5); }

double ZoneElement::GetZoneQuantity2() { return ZoneQuantity(GetVuve(), &API_ZoneQuantity::value6); }

double ZoneElement::GetZoneQuantity5() { return ZoneQuantity(GetVuve(), &API_ZoneQuantity::value7); }

double ZoneElement::GetZoneQuantity6() { return ZoneQuantity(GetVuve(), &API_ZoneQuantity::value8); }

double ZoneElement::GetZoneQuantity7() { return ZoneQuantity(GetVuve(), &API_ZoneQuantity::value9); }

double ZoneElement::GetZoneQuantity8() { return ZoneQuantity(GetVuve(), &API_ZoneQuantity::value10); }

double ZoneElement::GetZoneQuantity9() { return ZoneQuantity(GetVuve(), &API_ZoneQuantity::value11); }

double ZoneElement::GetZoneQuantity15() { return ZoneQuantity(GetVuve(), &API_ZoneQuantity::value13); }

double ZoneElement::GetZoneQuantity16() { return ZoneQuantity(GetVuve(), &API_ZoneQuantity::value14); }

double ZoneElement::GetZoneQuantity14() { return ZoneQuantity(GetVuve(), &API_ZoneQuantity::value15); }

double ZoneElement::GetZoneQuantity13() { return ZoneQuantity(GetVuve(), &API_ZoneQuantity::value16); }

double ZoneElement::GetZoneQuantity10() { return ZoneQuantity(GetVuve(), &API_ZoneQuantity::value17); }

double ZoneElement::GetZoneQuantity11() { return ZoneQuantity(GetVuve(), &API_ZoneQuantity::value18); }

double ZoneElement::GetZoneQuantity12() { return ZoneQuantity(GetVuve(), &API_ZoneQuantity::value19); }

double ZoneElement::GetZoneQuantity17() { return ZoneQuantity(GetVuve(), &API_ZoneQuantity::value20); }

double ZoneElement::GetZoneQuantity18() { return ZoneQuantity(GetVuve(), &API_ZoneQuantity::value21); }

double ZoneElement::GetZoneQuantity19() { return ZoneQuantity(GetVuve(), &API_ZoneQuantity::value22); }

int32_t ZoneElement::GetHoleCount()
{
    const MorPolygon* polygon = PolygonMemo::GetPolygon();
    return polygon != nullptr ? polygon->GetHoleCount() : 0;
}

// The summed area of the holes, not of the zone itself: holes of 2 and 3 give 5, and a zone
// without holes or without a polygon gives 0.
double ZoneElement::GetQuantity23()
{
    const MorPolygon* polygon = PolygonMemo::GetPolygon();
    if (polygon == nullptr)
        return 0.0;
    double area = 0.0;
    for (int32_t hole = 0; hole < polygon->GetHoleCount(); ++hole)
        area += polygon->GetHole(hole)->GetArea(true, false);
    return area;
}

// ---- Attributes -------------------------------------------------------------------------------------------

Pen ZoneElement::GetPen(int32_t part) { return GetPartPen(ZonePens(Record()), part); }

Finish ZoneElement::GetFinish(int32_t part)
{
    // A part other than a main one gets a finish of index 0, and SetFinish ignores such a part in
    // the same way.
    return Finish(AttributeIndex(IsMainPart(part) ? Record().finish : int16_t{0}));
}

int16_t ZoneElement::SetPen(const Pen& pen, int32_t part) { return SetPartPen(ZonePens(Record()), pen, part); }

void ZoneElement::SetFinish(const Finish& finish, int32_t part)
{
    if (IsMainPart(part))
        Record().finish = IndexOf(finish);
}

// ---- Geometry ---------------------------------------------------------------------------------------------

MorPoint ZoneElement::GetReferencePoint()
{
    const MorPolygon* polygon = PolygonMemo::GetPolygon();
    // Without a first vertex to stand on, the record's reference position serves instead.
    if (polygon == nullptr || polygon->GetSize() == 0)
        return GetReferencePosition();
    const PolyPoint& first = *polygon->GetVertex(0);
    // The vertex gives the plan position only; the height comes from the record, as in the
    // fallback above.
    return MorPoint(first.GetX(), first.GetY(), GetElevation(true));
}

double ZoneElement::GetElevation(bool absolute)
{
    // The record keeps the level relative to the home storey: 0.2 on a storey at 3.0 is 0.2, or
    // 3.2 when absolute.
    return Record().baseLevel + (absolute ? GetStoreyLevel() : 0.0);
}

double ZoneElement::GetHeight() { return Record().height; }

std::unique_ptr<MorPolygon> ZoneElement::GetPolygon()
{
    return CloneContour(PolygonMemo::GetPolygon());
}

void ZoneElement::SetReferencePoint(const MorPoint& point)
{
    // The polygon moves first, and when it cannot, the elevation is left alone too, so the zone is
    // not moved halfway.
    if (!MovePolygonTo(point, Record().poly))
        return;
    SetElevation(point.GetZ(), true);
}

void ZoneElement::SetElevation(double elevation, bool absolute)
{
    SetStoreyElevation(Record().baseLevel, elevation, absolute);
}

// ---- Host records and memos -------------------------------------------------------------------------------

std::unique_ptr<API_Element> ZoneElement::CreateHostRecord()
{
    std::unique_ptr<API_Element> record = KindRecord::CreateHostRecord();
    // The counts are taken from the polygon as it is now, so that the record handed out matches
    // the arrays CreateHostMemo writes.
    GetPolygonCounts(record->zone.poly);
    return record;
}

void ZoneElement::LoadMemo(uint32_t mask, std::unique_ptr<MemoStore>& store)
{
    // With loading on demand off, the polygon is added to what was asked for unless it is both
    // flagged as loaded and really there; either one missing is enough to read it.
    if (!MemoLoadOnDemand && (!PolygonMemo::GetLoadedFlag() || !PolygonMemo::IsLoaded()))
        mask |= PolygonMemo::GetMemoMask();
    switch (LoadParts(mask, store)) {
    case HostRead::kRead:
        // A load asked for other parts alone must not read the polygon again, which would replace
        // the one the zone holds.
        if ((mask & PolygonMemo::GetMemoMask()) != 0)
            PolygonMemo::ReadFrom(*store);
        break;
    case HostRead::kNone:
        // No memo of the host's: the polygon is what the zone holds.
        PolygonMemo::SetLoadedFlag(true);
        break;
    case HostRead::kRefused:
        // Nothing is known of the polygon: it stays as it was.
        break;
    }
}

ElementMemoPtr ZoneElement::CreateHostMemo(uint32_t& mask)
{
    uint32_t componentMask = 0;
    // Cleared before anything can fail, so a null result comes with an empty mask.
    mask = 0;
    ElementMemoPtr memo = ComponentElem::CreateHostMemo(componentMask);
    if (memo == nullptr)
        return nullptr;
    // The store owns the memo from here, so the early return below needs no cleanup of its own;
    // Release hands it to the caller at the end.
    ElementMemoStore store(std::move(memo));
    if (!PolygonMemo::WriteTo(store))
        return nullptr;
    // The gables and parameters are named as the component part named them, emptied ones among them.
    mask = componentMask;
    // The polygon is named only when its coordinates were really written; a zone without them
    // hands out a memo of the component parts alone.
    if (store.GetHandle(MemoPart::kCoordinates) != nullptr)
        mask |= acapi::kMemoPolygon;
    return store.Release();
}

// The zone's record holds the polygon counts itself, so the store is not needed to find them.
const API_Polygon& ZoneElement::GetReadCounts(MemoStore& /*store*/) { return Record().poly; }

void ZoneElement::SetComponentVuve(const ComponentVuve& part, bool resetDefaults, bool reloadParameters)
{
    // The record and the component part each keep the stamp, so both are set here. The part is
    // rebuilt with the stamp type, whatever type the caller's link had.
    Record().stampIndex = part.GetIndex();
    ComponentElem::SetComponentVuve(ComponentVuve(part.GetIndex(), kStampPartType, part.GetLibrary()), resetDefaults,
                                    reloadParameters);
}

// ---- The zone's own ---------------------------------------------------------------------------------------

bool ZoneElement::GetFlag1() const { return Record().zoneFlag1; }

bool ZoneElement::GetFlag2() const { return Record().zoneFlag2; }

void ZoneElement::SetFlag1(bool flag) { Record().zoneFlag1 = flag; }

void ZoneElement::SetFlag2(bool flag) { Record().zoneFlag2 = flag; }

ZoneCategory ZoneElement::GetZoneCategory() const { return ZoneCategory(AttributeIndex(Record().category)); }

void ZoneElement::SetZoneCategory(ZoneCategory& category)
{
    // The parameters are loaded while the record still names the old category and stamp; after the
    // lines below it no longer does.
    ComponentParameterMemo::Load(ComponentParameterMemo::GetMemoMask());
    Record().category = category.GetIndex().GetIndex();
    SetComponentVuve(GetStampVuve(category.GetVuve()), true, true);
    // SetComponentVuve stored the index of the link made from the stamp's name; this replaces it
    // with the index of the library part the zone now has.
    Record().stampIndex = GetLibraryPart().GetIndex();
}

double ZoneElement::GetZoneValue1() const { return Record().zoneValue1; }

double ZoneElement::GetZoneValue2() const { return Record().zoneValue2; }

// Only x and y are stored; z is worked out on each call, so it follows SetElevation. SetPosition
// accordingly ignores the z of its point.
MorPoint ZoneElement::GetPosition() { return MorPoint(Record().pos, GetElevation(true)); }

MorPoint ZoneElement::GetReferencePosition() { return MorPoint(Record().refPos, GetElevation(true)); }

int32_t ZoneElement::GetStampIndex() const { return Record().stampIndex; }

String ZoneElement::GetRoomNumber() const { return ReadUnicodeField(Record().roomNumber); }

String ZoneElement::GetRoomName() const { return ReadUnicodeField(Record().roomName); }

void ZoneElement::SetZoneValue1(double value) { Record().zoneValue1 = value; }

void ZoneElement::SetHeight(double height) { Record().height = height; }

void ZoneElement::SetZoneValue2(double value) { Record().zoneValue2 = value; }

void ZoneElement::SetPosition(const MorPoint& point) { Record().pos = API_Coord{point.GetX(), point.GetY()}; }

void ZoneElement::SetReferencePosition(const MorPoint& point)
{
    Record().refPos = API_Coord{point.GetX(), point.GetY()};
}

void ZoneElement::SetFlag3(uint8_t flag) { Record().zoneFlag3 = flag; }

void ZoneElement::SetRoomNumber(const String& number) { WriteUnicodeField(Record().roomNumber, number); }

void ZoneElement::SetRoomName(const String& name) { WriteUnicodeField(Record().roomName, name); }

void ZoneElement::ApplyDefaults() { TakeDefaults(true); }

Storey* ZoneElement::GetTopStorey() const { return StoreyAboveHome(GetVuve(), Record().relativeTopStorey); }

void ZoneElement::SetTopStorey(const Storey& storey)
{
    // The record keeps a storey count relative to the home storey, not the storey itself, so the
    // zone's link is needed both here and in GetTopStorey.
    Record().relativeTopStorey = StoreysAboveHome(GetVuve(), storey);
}

}  // namespace morvaine
