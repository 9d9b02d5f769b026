#include "framework/library/ZoneCategory.h"

#include "framework/library/Library.h"
#include "framework/library/ParameterHandle.h"
#include "framework/project/MemoStore.h"
#include "framework/project/Project.h"
#include "framework/project/Specification.h"
#include "framework/runtime/HostEnvironment.h"
#include "host/gs/UniString.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace morvaine {
namespace {

// The UTF-16 text of a field of the record, up to its terminator or the field's end.
template <size_t N>
GS::UniString ZoneFieldUnicode(const GS::UniChar (&field)[N])
{
    uint32_t length = 0;
    while (length < N && field[length] != 0)
        ++length;
    return GS::UniString(field, length);
}

// The same text in the system code page.
template <size_t N>
String ZoneFieldText(const GS::UniChar (&field)[N])
{
    return String(ZoneFieldUnicode(field));
}

// The text into the field: as many characters as the field holds with its terminator, the rest zero.
template <size_t N>
void SetZoneField(GS::UniChar (&field)[N], const String& text)
{
    std::memset(field, 0, sizeof field);
    text.CopyToUnicode(field, sizeof field);
}

// A colour component of 0.0 to 1.0 as 0 to 255, cut toward zero. A component outside that range (or
// not a number) counts as the nearer end, so that it cannot spill into its neighbours' bytes.
uint32_t ComponentByte(double component)
{
    if (!(component > 0.0))
        return 0;
    return component >= 1.0 ? 255u : static_cast<uint32_t>(std::trunc(component * 255.0));
}

double ComponentOf(uint32_t rgb, int shift) { return std::min(((rgb >> shift) & 0xFFu) / 255.0, 1.0); }

}  // namespace

ZoneCategory::ZoneCategory() : AttributeKind(AttributeVuve()) { ResetRecord(); }

ZoneCategory::ZoneCategory(AttributeIndex index)
    : AttributeKind(AttributeVuve(index, kTypeCode, HostEnvironment::Get().GetSpecification()))
{
}

ZoneCategory::ZoneCategory(const AttributeVuve& link) : AttributeKind(link) {}

ZoneCategory::ZoneCategory(const String& name)
    : AttributeKind(AttributeVuve(name, kTypeCode, HostEnvironment::Get().GetSpecification()))
{
    if (name.IsEmpty() || IsValid())
        return;
    ResetRecord();
    SetVuve(AttributeVuve());
    SetName(name);
}

ZoneCategory::ZoneCategory(const API_Attribute& record, const AttributeVuve& link) : AttributeKind(record, link) {}

ZoneCategory::ZoneCategory(const ZoneCategory& other)
    : AttributeKind(other), ParameterMemo(other), stamp_(other.stamp_)
{
}

ZoneCategory& ZoneCategory::operator=(const ZoneCategory& other)
{
    if (this != &other) {
        AttributeKind::operator=(other);
        stamp_ = other.stamp_;
    }
    return *this;
}

ZoneCategory::~ZoneCategory() = default;

void ZoneCategory::TookRecordFromDatabase()
{
    stamp_ = FindStamp(ZoneFieldUnicode(GetKindRecord().stampName), GetVuve().GetDatabase());
}

ComponentVuve ZoneCategory::FindStamp(const GS::UniString& name, Specification* database)
{
    if (database == nullptr)
        database = HostEnvironment::Get().GetSpecification();
    if (database == nullptr)
        return ComponentVuve();
    Project* project = database->GetProject();
    return ComponentVuve(name, kStampPartType, project != nullptr ? project->GetLibrary() : nullptr);
}

String ZoneCategory::GetCode() { return ZoneFieldText(GetKindRecord().catCode); }

void ZoneCategory::SetCode(const String& code) { SetZoneField(GetKindRecord().catCode, code); }

String ZoneCategory::GetStampName() { return ZoneFieldText(GetKindRecord().stampName); }

GS::UniString ZoneCategory::GetHostStampName() { return ZoneFieldUnicode(GetKindRecord().stampName); }

bool ZoneCategory::SetStampName(const String& name)
{
    API_ZoneCatType& record = GetKindRecord();
    const API_ZoneCatType before = record;
    const ComponentVuve formerStamp = stamp_;
    SetZoneField(record.stampName, name);
    // The part is looked up by the name as the record now holds it, so that the stamp bound is the one
    // the stored category names.
    stamp_ = FindStamp(ZoneFieldUnicode(record.stampName), GetVuve().GetDatabase());
    AttributeDefinition definition;
    if (ReadStampDefinition(definition) == HostRead::kRefused) {
        // Defaults the host would not give are not known to be none: nothing changes.
        record = before;
        stamp_ = formerStamp;
        return false;
    }
    AttributeMemoStore defaults(std::move(definition));
    ReadFrom(defaults);
    return true;
}

const ComponentVuve& ZoneCategory::GetStamp()
{
    GetKindRecord();
    return stamp_;
}

uint32_t ZoneCategory::GetRGB()
{
    const API_RGBColor& colour = GetKindRecord().rgb;
    return ((ComponentByte(colour.f_red) << 8 | ComponentByte(colour.f_green)) << 8) | ComponentByte(colour.f_blue);
}

void ZoneCategory::SetRGB(uint32_t rgb)
{
    API_RGBColor& colour = GetKindRecord().rgb;
    colour.f_red = ComponentOf(rgb, 16);
    colour.f_green = ComponentOf(rgb, 8);
    colour.f_blue = ComponentOf(rgb, 0);
}

AttributeDefinition ZoneCategory::CreateStampDefinition()
{
    AttributeDefinition definition;
    ReadStampDefinition(definition);
    return definition;
}

HostRead ZoneCategory::ReadStampDefinition(AttributeDefinition& definition)
{
    definition.reset();
    Library* library = stamp_.GetLibrary();
    // A stamp the library does not hold has no defaults to ask for.
    if (library == nullptr || !stamp_.IsValid())
        return HostRead::kNone;
    int32_t count = 0;
    ParameterHandle parameters;
    const HostRead read = library->ReadPartDefaults(stamp_, &count, nullptr, nullptr, parameters);
    if (read != HostRead::kRead)
        return read;
    definition.reset(new API_AttributeDef{});
    definition->zoneParams = parameters.Release();
    return read;
}

AttributeDefinition ZoneCategory::CreateHostDefinition()
{
    GetKindRecord();
    AttributeMemoStore store;
    if (!WriteTo(store))
        return nullptr;
    return store.Release();
}

void ZoneCategory::LoadMemo(uint32_t mask, std::unique_ptr<MemoStore>& store)
{
    GetKindRecord();
    if (store == nullptr && FetchAttributeDefinition(GetVuve(), store) == HostRead::kRefused)
        return;
    if ((mask & kMemoMask) == 0)
        return;
    if (store == nullptr) {
        AttributeDefinition defaults;
        if (ReadStampDefinition(defaults) == HostRead::kRefused)
            return;
        store = std::make_unique<AttributeMemoStore>(std::move(defaults));
    }
    ReadFrom(*store);
}

}  // namespace morvaine
