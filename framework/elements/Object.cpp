/*
 * Reads and edits an object through its own copy of the host's record, and turns to the library
 * part where the record alone cannot answer. The part matters most for sizes: the record's
 * fixed-size flag decides whether a and b are lengths or factors of the part's defaults, so the
 * flag must be right before a size is read or stored. Constructors for new elements take a default
 * record first and settle part, flag and sizes after it. SetComponentVuve is the one place where a
 * change of part carries the sizes across. Lamps run through the same code with their own part
 * type and a shorter step for defaults.
 */
#include "framework/elements/Object.h"

#include "framework/elements/KindRecord.h"
#include "framework/element/QuantityQuery.h"
#include "framework/library/ComponentSource.h"
#include "framework/library/Library.h"
#include "framework/library/ObjectSource.h"
#include "framework/library/ParameterMemoStore.h"
#include "framework/project/AttributeVuve.h"
#include "framework/project/Fill.h"
#include "framework/project/MemoStore.h"
#include "framework/project/Storey.h"
#include "framework/runtime/AttributeIndex.h"
#include "framework/runtime/HostEnvironment.h"
#include "framework/geometry/Angles.h"
#include "framework/geometry/Cube.h"
#include "framework/geometry/MorPolygon.h"
#include "framework/geometry/Tolerances.h"
#include "framework/foundation/Guid.h"
#include "host/acapi/Api.h"
#include "host/acapi/ElementMemo.h"
#include "host/acapi/Errors.h"
#include "host/acapi/Library.h"
#include "host/acapi/ObjectSettings.h"
#include "host/acapi/Quantities.h"

#include <array>
#include <cmath>
#include <cstring>
#include <optional>
#include <utility>

namespace morvaine {
namespace {

// The part of an object that its setters of the cut fill's pens also take by their older numbers.
constexpr int32_t kCutFillPenAlias = 6;
constexpr int32_t kCutFillBackgroundPenAlias = 8;

// An angle of an object turned by half a turn: a result within the tolerance of a whole turn is the
// angle 0, so that a mirrored object shows one angle for what is one direction.
double HalfTurned(double angle)
{
    // The sum is brought back under a whole turn: 3/2 pi plus pi is 5/2 pi, which leaves 1/2 pi.
    // fmod keeps the sign of its dividend, so a sum below zero stays negative. The second line
    // folds a remainder that rounding left just short of a whole turn, in either direction, to 0.
    const double turned = std::fmod(angle + kPi, kTwoPi);
    return std::fabs(std::fabs(turned) - kTwoPi) <= kGeometryTolerance ? 0.0 : turned;
}

// The member pointer picks the field, so that surface and volume share one query.
double ObjectQuantity(const ElementVuve& link, double API_ObjectQuantity::*field)
{
    return QueryQuantity(link, &API_ElementQuantity::object, field);
}

// A size kept as a factor of the part's default size. A default of nought (a part whose defaults cannot
// be read gives 0.0) would make the factor infinite, and the host would get it: the factor stays then.
void StoreSize(double& field, double value, bool fixedSize, double defaultSize)
{
    // With a default of 1.5, a value of 3.0 is kept as the factor 2.0; a fixed-size object keeps
    // 3.0 itself.
    if (fixedSize)
        field = value;
    else if (std::fabs(defaultSize) >= kGeometryTolerance)
        field = value / defaultSize;
}

// A size as a length: the field itself for a fixed-size object, else the factor times the part's default
// size. Nothing when that default is nought (a part whose defaults cannot be read gives 0.0): the factor
// then tells no length.
std::optional<double> SizeAsLength(double field, bool fixedSize, double defaultSize)
{
    if (fixedSize)
        return field;
    // An empty result is kept apart from a length of 0.0, so that SetComponentVuve can tell a size
    // it must store again from one it must leave alone.
    if (std::fabs(defaultSize) < kGeometryTolerance)
        return std::nullopt;
    return field * defaultSize;
}

// The part's own library goes before the project's. The result can still be null, which callers
// must check.
Library* LibraryOf(const ComponentVuve& part)
{
    return part.GetLibrary() != nullptr ? part.GetLibrary() : HostEnvironment::Get().GetLibrary();
}

// The pens of the record by part code; the cut fill's pens are set under their older numbers as well.
std::array<PartPen, 6> ObjectPens(API_ObjectType& record)
{
    // The entries point into the record passed in, so the array must not outlive it. The last two
    // rows share their fields with parts 11 and 12: a pen set under 6 is the one read back under
    // 11.
    return {{{1, &record.pen, true},
             {Object::kSecondPenPart, &record.secondPen, true},
             {Object::kCutFillPenPart, &record.cutFillPen, true},
             {Object::kCutFillBackgroundPenPart, &record.cutFillBackgroundPen, true},
             {kCutFillPenAlias, &record.cutFillPen, false, true},
             {kCutFillBackgroundPenAlias, &record.cutFillBackgroundPen, false, true}}};
}

}  // namespace

Object::Object(const API_Element& record, const ElementVuve& link)
    : Object(record, link, ComponentVuve(static_cast<int32_t>(record.object.libInd), kPartType, link.GetLibrary()))
{
}

Object::Object(const API_Element& record, const ElementVuve& link, const ComponentVuve& part)
    : ElementKind(record, link, part)
{
}

Object::Object(const ComponentVuve& part, uint32_t variation) : Object(NewLink(variation), part) {}

// The constructors by name only build the part link; through the link constructors they all end in
// the protected one, with the defaults applied.
Object::Object(const String& partName, Library* library, uint32_t variation)
    : Object(ComponentVuve(partName, kPartType, library), variation)
{
}

Object::Object(const GS::UniString& partName, Library* library, uint32_t variation)
    : Object(ComponentVuve(partName, kPartType, library), variation)
{
}

Object::Object(const char* partName, Library* library, uint32_t variation)
    : Object(String(partName), library, variation)
{
}

Object::Object(const ElementVuve& link, const ComponentVuve& part) : Object(link, part, true) {}

// While this constructor runs, a virtual call reaches Object's own ApplyDefaults even when a lamp
// is being built. The flag lets Lamp skip that call and make its own once its base is complete.
Object::Object(const ElementVuve& link, const ComponentVuve& part, bool applyDefaults)
    : ElementKind(kNewElement, link, part)
{
    if (applyDefaults)
        ApplyDefaults();
}

Object::Object(bool withMemo, uint32_t variation)
    : ElementKind(kNewElement, NewLink(variation), ComponentVuve())
{
    ReadToolDefaults(GetHostRecord(), withMemo);
    // The part is known only once the defaults have filled in libInd, hence the empty part at
    // first. With a memo, the sizes and parameters just read are kept; without one, both are taken
    // from the part.
    SetComponentVuve(ComponentVuve(static_cast<int32_t>(Record().libInd), kPartType, nullptr), !withMemo, !withMemo);
}

Object::~Object() = default;

ElementVuve Object::GetOwner() const { return GetOwnerVuve(); }

StoreyVisibility Object::GetStoreyVisibility() const
{
    return StoreyVisibility(Record().visibility, Record().storeyOffset);
}

String Object::GetRecordText() const { return ReadRecordText(Record().recordText); }

double Object::GetQuantity16() { return ObjectQuantity(GetVuve(), &API_ObjectQuantity::surface); }

double Object::GetQuantity17() { return GetQuantity16(); }

double Object::GetQuantity18() { return ObjectQuantity(GetVuve(), &API_ObjectQuantity::volume); }

void Object::SetStoreyVisibility(const StoreyVisibility& visibility)
{
    // Only the visibility and the storey offset are written; the level keeps its number, although
    // it is measured from the storey this offset reaches.
    visibility.WriteTo(Record().visibility);
    visibility.WriteSecondTo(Record().storeyOffset);
}

void Object::SetRecordText(const String& text) { WriteRecordText(Record().recordText, text); }

// ---- Parts ----

Pen Object::GetPen(int32_t part) { return GetPartPen(ObjectPens(Record()), part); }

LineStyle Object::GetLineStyle(int32_t part)
{
    return LineStyleOfIndex(IsMainPart(part) ? static_cast<int16_t>(Record().lineType) : int16_t{0});
}

Finish Object::GetFinish(int32_t part)
{
    return Finish(AttributeIndex(IsMainPart(part) ? static_cast<int16_t>(Record().surface) : int16_t{0}));
}

std::unique_ptr<Pattern> Object::GetFill(int32_t part)
{
    if ((!IsMainPart(part) && part != kFillPart) || Record().fill == 0)
        return nullptr;
    return std::make_unique<Fill>(AttributeVuve(Record().fill, Fill::kTypeCode, nullptr));
}

int16_t Object::SetPen(const Pen& pen, int32_t part) { return SetPartPen(ObjectPens(Record()), pen, part); }

void Object::SetFill(const Pattern& fill, int32_t part)
{
    // An index below 1 is ignored, so this setter cannot clear a fill the record already has. Part
    // 1 is answered by GetFill but not taken here.
    const int16_t index = fill.GetIndex().GetIndex();
    if ((part == 0 || part == kFillPart) && index >= 1)
        Record().fill = index;
}

void Object::SetLineStyle(const LineStyle& lineStyle, int32_t part)
{
    if (IsMainPart(part))
        Record().lineType = static_cast<uint16_t>(IndexOf(lineStyle));
}

void Object::SetFinish(const Finish& finish, int32_t part)
{
    if (IsMainPart(part))
        Record().surface = static_cast<uint16_t>(IndexOf(finish));
}

// ---- Placement ----

MorPoint Object::GetReferencePoint() { return MorPoint(Record().pos.x, Record().pos.y, GetElevation(true)); }

double Object::GetElevation(bool absolute) { return absolute ? Record().level + GetStoreyLevel(true) : Record().level; }

std::unique_ptr<MorPolygon> Object::GetPolygon()
{
    const std::unique_ptr<Cube> bounds = GetBounds();
    if (bounds == nullptr)
        return nullptr;
    // Only the centre and the bottom come from the bounds; the extent comes from A and B. Bounds
    // from 1 to 5 in x with an A of 2 give a rectangle from 2 to 4. The object's angle is not
    // consulted, and both corners share one z, so the cube is flat.
    const double centreX = (bounds->GetMin().GetX() + bounds->GetMax().GetX()) / 2.0;
    const double centreY = (bounds->GetMin().GetY() + bounds->GetMax().GetY()) / 2.0;
    const double halfA = GetA() / 2.0;
    const double halfB = GetB() / 2.0;
    const double z = bounds->GetMin().GetZ();
    return std::make_unique<MorPolygon>(
        Cube(centreX - halfA, centreY - halfB, z, centreX + halfA, centreY + halfB, z), 0.0);
}

void Object::SetReferencePoint(const MorPoint& point)
{
    Record().pos.x = point.GetX();
    Record().pos.y = point.GetY();
    SetElevation(point.GetZ(), true);
}

void Object::SetElevation(double elevation, bool absolute)
{
    // The last argument is the one GetElevation passes to GetStoreyLevel, so both measure from the
    // same storey. With that storey at 3.0, an absolute 3.5 is kept as 0.5 and read back as 3.5.
    SetStoreyElevation(Record().level, elevation, absolute, true);
}

bool Object::OpenSettingsDialog()
{
    uint32_t mask = 0;
    ElementMemoPtr memo = CreateHostMemo(mask);
    // An empty memo stands in when there is none, so that a handle the dialog gives back still has
    // an owner.
    if (memo == nullptr)
        memo.reset(new API_ElementMemo{});
    auto settings = std::make_unique<acapi::ObjectSettings>();
    settings->element = *CreateHostRecord();
    std::memset(settings->mask.bytes, acapi::kMaskTakeField, sizeof(settings->mask.bytes));
    settings->params = memo->params;
    const GSErrCode answer = ACAPI_Interface(acapi::kObjectSettingsDialog, settings.get());
    // Accepted, the host may have freed the handle given and put a new one in its place: the memo
    // disposes of whichever the block holds now.
    memo->params = settings->params;
    // The handle went back to the memo before this test, so it is disposed of after a refusal too.
    // Nothing the user edited has been taken over at this point.
    if (answer != acapi::kNoError)
        return false;
    GetHostRecord() = settings->element;
    // This must be noted before the memo moves into the store, since the pointer is empty
    // afterwards. It also decides below whether the part's own sizes and parameters replace those
    // of the dialog.
    const bool withParameters = memo->params != nullptr;
    if (withParameters) {
        std::unique_ptr<MemoStore> store = std::make_unique<ElementMemoStore>(std::move(memo));
        LoadMemo(ComponentParameterMemo::GetMemoMask(), store);
    }
    // A lamp is placed from a lamp part, an object from an object part.
    const int32_t partType = GetElementID().GetType() == Lamp::kType ? Lamp::kPartType : kPartType;
    SetComponentVuve(ComponentVuve(static_cast<int32_t>(Record().libInd), partType, nullptr), !withParameters,
                     !withParameters);
    return true;
}

// ---- The library part and its sizes ----

bool Object::GetComponentFlag() const { return Record().componentFlag != 0; }

void Object::SetComponentFlag(bool flag) { Record().componentFlag = flag ? 1 : 0; }

void Object::SetComponentVuve(const ComponentVuve& part, bool resetSizes, bool resetParameters)
{
    // A copy is needed because the type may be filled in, while the caller's link is const.
    ComponentVuve link(part);
    if (link.GetType() == 0)
        link.SetType(kPartType);
    if (link.GetType() != kPartType && link.GetType() != Lamp::kPartType)
        return;
    Library* library = LibraryOf(link);
    if (library == nullptr)
        return;
    const std::unique_ptr<ComponentSource> source = library->GetSource(link);
    // The pointer looks into the source held above and is valid only as long as that is. A null
    // source gives null here too and ends in the same return.
    auto* object = dynamic_cast<ObjectSource*>(source.get());
    // The new part's fixed-size flag tells how its sizes are kept: a part whose details the host will not
    // give is not taken, rather than taken as a part of factors.
    if (object == nullptr || object->ReadDetails() == HostRead::kRefused)
        return;
    // Kept, the sizes stay the lengths they are now: measured under the part the object has, they are
    // stored again under the new part's fixed-size flag, so that a factor is never read as a length or
    // the reverse.
    std::optional<double> keptA;
    std::optional<double> keptB;
    if (!resetSizes) {
        // A fixed-size object needs no default, so none is asked for and 0.0 is passed, which
        // SizeAsLength then does not look at. A factor of 2.0 on a default of 1.5 is kept as the
        // length 3.0.
        keptA = SizeAsLength(Record().a, IsFixedSize(), IsFixedSize() ? 0.0 : GetDefaultA());
        keptB = SizeAsLength(Record().b, IsFixedSize(), IsFixedSize() ? 0.0 : GetDefaultB());
    }
    // From here on IsFixedSize answers for the new part, which is why the lengths had to be
    // measured before these writes.
    Record().libInd = static_cast<uint32_t>(link.GetIndex());
    Record().fixedSize = object->HasDetails() ? 1 : 0;
    ComponentElem::SetComponentVuve(link, resetSizes, resetParameters);
    // SetA and SetB write both the record and the parameters. For a part of factors, the default
    // divided by itself stores 1.0.
    if (resetSizes) {
        SetA(GetDefaultA());
        SetB(GetDefaultB());
        return;
    }
    // The default sizes read so far are the former part's.
    ParameterMemoStore defaults;
    // When the new defaults cannot be read, 0.0 is passed on and StoreSize leaves a factor
    // untouched; a fixed-size part takes the length either way. A kept 3.0 becomes the factor 3.0
    // on a new default of 1.0, or 2.0 on one of 1.5. Only the record is written here, not the "A"
    // and "B" parameters.
    const bool newDefaults = LoadDefaults(defaults, false) != HostRead::kRefused && AreDefaultsLoaded();
    if (keptA)
        StoreSize(Record().a, *keptA, IsFixedSize(), newDefaults ? GetHeldDefaultA() : 0.0);
    if (keptB)
        StoreSize(Record().b, *keptB, IsFixedSize(), newDefaults ? GetHeldDefaultB() : 0.0);
}

// The default is asked for only when the field is a factor: 2.0 on a default of 1.5 answers 3.0.
// The cast lets this const getter call GetDefaultA, which needs a non-const object.
double Object::GetA() const
{
    return IsFixedSize() ? Record().a : const_cast<Object*>(this)->GetDefaultA() * Record().a;
}

double Object::GetB() const
{
    return IsFixedSize() ? Record().b : const_cast<Object*>(this)->GetDefaultB() * Record().b;
}

void Object::SetA(double value)
{
    StoreSize(Record().a, value, IsFixedSize(), IsFixedSize() ? 0.0 : GetDefaultA());
    // The qualified name reaches the memo's setter; without it this method would call itself
    // without end. The call is made even when a default of nought left the record's factor as it
    // was.
    ComponentParameterMemo::SetA(value);
}

void Object::SetB(double value)
{
    StoreSize(Record().b, value, IsFixedSize(), IsFixedSize() ? 0.0 : GetDefaultB());
    ComponentParameterMemo::SetB(value);
}

// ---- The object's own ----

ElementVuve Object::GetOwnerVuve() const { return ElementVuve(Guid(Record().owner), GetDrawing()); }

ElementVuve Object::GetSecondVuve() const { return ElementVuve(Guid(Record().secondLink), GetDrawing()); }

bool Object::GetOption4() const { return Record().option4 != 0; }

bool Object::GetOption1() const { return Record().option1 != 0; }

bool Object::GetOption2() const { return Record().option2 != 0; }

bool Object::GetOption3() const { return Record().option3 != 0; }

bool Object::IsOnAllStoreys() const
{
    const API_StoryVisibility& visibility = Record().visibility;
    return visibility.showOnHome && visibility.showAllAbove && visibility.showAllBelow;
}

bool Object::IsShownAbove() const { return Record().visibility.showAllAbove; }

bool Object::IsShownBelow() const { return Record().visibility.showAllBelow; }

// Only the GUID is kept. The link's drawing is lost, and GetOwnerVuve answers with this object's
// drawing instead.
void Object::SetOwnerVuve(const ElementVuve& owner) { Record().owner = owner.GetGuid().GetHostGuid(); }

void Object::SetSecondVuve(const ElementVuve& second) { Record().secondLink = second.GetGuid().GetHostGuid(); }

void Object::SetOption4(bool on) { Record().option4 = on ? 1 : 0; }

void Object::SetOption1(bool on) { Record().option1 = on ? 1 : 0; }

void Object::SetOption2(bool on) { Record().option2 = on ? 1 : 0; }

void Object::SetOption3(bool on) { Record().option3 = on ? 1 : 0; }

void Object::SetShownOnAllStoreys(bool shown, int32_t part)
{
    if (!IsMainPart(part))
        return;
    API_StoryVisibility& visibility = Record().visibility;
    // Clearing takes the home storey's flag along, unlike SetShownAbove and SetShownBelow, which
    // each touch a single flag.
    visibility.showOnHome = visibility.showAllAbove = visibility.showAllBelow = shown;
}

void Object::SetShownAbove(bool shown, int32_t part)
{
    if (IsMainPart(part))
        Record().visibility.showAllAbove = shown;
}

void Object::SetShownBelow(bool shown, int32_t part)
{
    if (IsMainPart(part))
        Record().visibility.showAllBelow = shown;
}

double Object::GetAngle() const { return IsMirrored() ? HalfTurned(Record().angle) : Record().angle; }

MorPoint Object::GetSecondPoint() const { return MorPoint(Record().secondPoint.x, Record().secondPoint.y, 0.0); }

uint16_t Object::GetObjectValue() const { return Record().objectValue; }

bool Object::IsFixedSize() const { return Record().fixedSize != 0; }

bool Object::IsMirrored() const { return Record().mirrored != 0; }

uint32_t Object::GetLibraryPartIndex() const { return Record().libInd; }

void Object::SetAngle(double angle)
{
    const double turn = ReduceAngle(angle);
    // Two half turns cancel out, so GetAngle gives back what was set: on a mirrored object 1/2 pi
    // is stored as 3/2 pi and read as 1/2 pi again.
    Record().angle = IsMirrored() ? HalfTurned(turn) : turn;
}

void Object::SetSecondPoint(const MorPoint& point)
{
    Record().secondPoint.x = point.GetX();
    Record().secondPoint.y = point.GetY();
}

void Object::SetObjectValue(uint16_t value) { Record().objectValue = value; }

// The stored a and b are not converted, so their meaning changes with the flag: a 2.0 that read as
// 3.0 on a default of 1.5 reads as 2.0 once the flag is set. Set the sizes again after changing
// it.
void Object::SetFixedSize(bool fixed) { Record().fixedSize = fixed ? 1 : 0; }

// The stored angle stays, so a change of this flag shifts what GetAngle answers by half a turn. To
// end at a given angle, set the flag first and the angle second.
void Object::SetMirrored(bool mirrored) { Record().mirrored = mirrored ? 1 : 0; }

void Object::ClearValues()
{
    Record().secondPoint = API_Coord{};
    Record().objectValue = 0;
}

void Object::ApplyDefaults()
{
    TakeDefaultRecord();
    // Details the host refuses say nothing of the part: the default record's flag stays.
    if (!GetLibraryPart().IsValid())
        Record().fixedSize = 1;
    else
        ReadPartFixedSize(Record().fixedSize);
    // The sizes come last because SetA and SetB look at the fixed-size flag settled just above.
    // Done earlier, a length could be stored where a factor is expected, or the reverse.
    SetA(GetDefaultA());
    SetB(GetDefaultB());
}

void Object::TakeDefaultRecord()
{
    // The defaults replace the record, so the part index has to be written after them; otherwise
    // the default record's own index would stand.
    TakeDefaults(true);
    Record().libInd = static_cast<uint32_t>(GetLibraryPart().GetIndex());
    Record().secondPoint = API_Coord{};
}

// ---- Lamps ----------------------------------------------------------------------------------------------------

Lamp::Lamp(const API_Element& record, const ElementVuve& link)
    : ElementKind(record, link, ComponentVuve(static_cast<int32_t>(record.lamp.libInd), kPartType, link.GetLibrary()))
{
}

Lamp::Lamp(const API_Element& record, const ElementVuve& link, const ComponentVuve& part)
    : ElementKind(record, link, part)
{
}

Lamp::Lamp(const ComponentVuve& part, uint32_t variation) : Lamp(NewLink(variation), part) {}

// Inside Lamp, kPartType is the lamp's 5, which hides the 4 inherited from Object.
Lamp::Lamp(const String& partName, Library* library, uint32_t variation)
    : Lamp(ComponentVuve(partName, kPartType, library), variation)
{
}

Lamp::Lamp(const GS::UniString& partName, Library* library, uint32_t variation)
    : Lamp(ComponentVuve(partName, kPartType, library), variation)
{
}

Lamp::Lamp(const char* partName, Library* library, uint32_t variation) : Lamp(String(partName), library, variation) {}

// The base is told not to apply defaults, and the call in this body reaches Lamp's version, since
// the base is complete by now.
Lamp::Lamp(const ElementVuve& link, const ComponentVuve& part) : ElementKind(link, part, false) { ApplyDefaults(); }

Lamp::Lamp(uint32_t variation) : ElementKind(NewLink(variation), ComponentVuve(), false)
{
    ReadToolDefaults(GetHostRecord(), false);
    // No memo was read with the defaults, so both flags are set and the part supplies sizes and
    // parameters.
    SetComponentVuve(ComponentVuve(static_cast<int32_t>(Record().libInd), kPartType, nullptr), true, true);
}

Lamp::~Lamp() = default;

// Unlike Object's version, this neither asks the part for its fixed-size flag nor stores its
// default sizes: the record keeps what the host's defaults gave for them.
void Lamp::ApplyDefaults() { TakeDefaultRecord(); }

}  // namespace morvaine
