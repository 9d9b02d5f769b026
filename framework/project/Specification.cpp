#include "framework/project/Specification.h"

#include "framework/project/AttrRefList.h"
#include "framework/project/AttributeCreators.h"
#include "framework/project/City.h"
#include "framework/project/Pen.h"
#include "framework/foundation/HostMemory.h"
#include "framework/foundation/HostOwners.h"
#include "host/acapi/Attributes.h"
#include "host/acapi/Errors.h"
#include "host/io/Location.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <utility>
#include <vector>

namespace morvaine {
namespace {

// The most attributes one count can answer: an attribute index is a signed 16-bit number.
constexpr int32_t kMaxCount = INT16_MAX;

// The index the host is asked for: composites and layer combinations may be named by their index
// negated. 0 for an index no attribute can have.
int32_t HostIndex(const AttributeVuve& link)
{
    int32_t index = link.GetIndex().GetIndex();
    const uint8_t type = link.GetType();
    if (index < 0 && (type == acapi::kAttrComposite || type == acapi::kAttrLayerCombination))
        index = -index;
    return index > 0 && index <= kMaxCount ? index : 0;
}

// What a failed read of an attribute or its definition tells: the host answers kErrBadParameter for an
// attribute it does not have (or a type it keeps no table of) and kErrNoProject without a project, and
// then there is nothing to read; any other error is a refusal, which tells nothing of the attribute.
HostRead FailedAttributeRead(GSErrCode error)
{
    return error == acapi::kErrBadParameter || error == acapi::kErrNoProject ? HostRead::kNone : HostRead::kRefused;
}

}  // namespace

Specification::Filter::~Filter() = default;

Specification::Filter* Specification::Filter::Clone() const { return new Filter(*this); }

bool Specification::Filter::Accept(Attribute&) const { return true; }

Specification::Specification(Project* project) : project_(project) {}

Specification::~Specification() = default;

void Specification::ClearCache() {}

String Specification::GetTypeName() const { return "Specification"; }

AttributeIndex Specification::GetAttributeCount(uint8_t type)
{
    if (type != 0) {
        int16_t count = 0;
        ACAPI_Attribute_GetNum(type, &count);
        return AttributeIndex(count);
    }
    // Summed wide: a project can hold more attributes of all types together than one index can count.
    int32_t total = 0;
    for (int32_t each = acapi::kFirstAttrType; each <= acapi::kLastAttrType; ++each) {
        int16_t count = 0;
        ACAPI_Attribute_GetNum(each, &count);
        total += count;
    }
    return AttributeIndex(static_cast<int16_t>(std::min(total, kMaxCount)));
}

AttributeIndex Specification::FindNearestPen(double red, double green, double blue, double width)
{
    // Keyed by the colour's distance, then by how far the width is off whichever way: a pen of the
    // asked width beats a thinner one of the same colour. Of equal keys the last pen walked stays.
    std::pair<double, double> nearest;
    AttributeIndex found(1);
    bool any = false;
    const Filter pens(Pen::kTypeCode, true);
    for (iterator pen = GetAttributes(pens, false); !pen.IsEnd(); ++pen) {
        auto* each = dynamic_cast<Pen*>(pen.Get());
        if (each == nullptr)
            continue;
        const Colour colour = each->GetColour();
        const double dRed = colour.GetRed() - red;
        const double dGreen = colour.GetGreen() - green;
        const double dBlue = colour.GetBlue() - blue;
        const std::pair<double, double> key(std::sqrt(dRed * dRed + dGreen * dGreen + dBlue * dBlue),
                                            std::fabs(each->GetWidth() - width));
        if (!any || !(nearest < key)) {
            nearest = key;
            found = each->GetIndex();
            any = true;
        }
    }
    return found;
}

AttributeIndex Specification::FindCity(double second, double first)
{
    constexpr double kTolerance = 1.0;
    const Filter locations(City::kTypeCode, true);
    for (iterator location = GetAttributes(locations, false); !location.IsEnd(); ++location) {
        auto* city = dynamic_cast<City*>(location.Get());
        if (city != nullptr && std::fabs(city->GetSecondCoordinate() - second) <= kTolerance &&
            std::fabs(city->GetFirstCoordinate() - first) <= kTolerance)
            return city->GetIndex();
    }
    return AttributeIndex();
}

bool Specification::Query6() { return false; }

AttributeDefinition Specification::GetDefinition(const AttributeVuve& link)
{
    AttributeDefinition definition;
    ReadDefinition(link, definition);
    return definition;
}

HostRead Specification::ReadDefinition(const AttributeVuve& link, AttributeDefinition& definition)
{
    AttributeDefinition read(new API_AttributeDef{});
    definition.reset();
    SetLastError(ACAPI_Attribute_GetDef(link.GetType(), static_cast<int16_t>(HostIndex(link)), read.get()));
    if (GetLastError() != acapi::kNoError)
        return FailedAttributeRead(GetLastError());
    definition = std::move(read);
    return HostRead::kRead;
}

bool Specification::StoreAttribute(Attribute& attribute)
{
    AttributeDefinition definition = attribute.CreateHostDefinition();
    std::unique_ptr<API_Attribute> record = attribute.CreateHostRecord();
    if (record == nullptr)
        return false;
    // The kind's own type: a new attribute's record may not carry one, and type 0 names no table.
    record->header.typeID = attribute.GetType();
    const bool modify = record->header.index != 0 && attribute.GetVuve().GetDatabase() == this;
    const GSErrCode result = modify ? ACAPI_Attribute_Modify(record.get(), definition.get())
                                    : ACAPI_Attribute_Create(record.get(), definition.get());
    if (result != acapi::kNoError)
        return false;
    attribute.GetRecord() = record->header;
    attribute.SetVuve(AttributeVuve(record->header.index, attribute.GetVuve().GetType(), this));
    return true;
}

bool Specification::DeleteAttributes(const AttrRefList& links)
{
    std::map<uint8_t, std::vector<int16_t>> byType;
    for (const AttributeVuve* link : links)
        if (link != nullptr)
            byType[link->GetType()].push_back(link->GetIndex().GetIndex());
    bool deleted = true;
    for (const auto& [type, indexes] : byType) {
        const size_t count = indexes.size();
        HostPointer block(AllocatePtr(static_cast<GSSize>(count * sizeof(int16_t))));
        auto* entries = reinterpret_cast<int16_t*>(block.Get());
        // The host's block is filled from its end.
        for (size_t i = 0; i < count; ++i)
            entries[count - 1 - i] = indexes[i];
        API_Attr_Head head{};
        head.typeID = type;
        if (ACAPI_Attribute_DeleteMore(&head, block.Get()) != acapi::kNoError)
            deleted = false;
    }
    return deleted;
}

bool Specification::DeleteAttribute(const AttributeVuve& link)
{
    API_Attr_Head head{};
    head.typeID = link.GetType();
    head.index = link.GetIndex().GetIndex();
    return ACAPI_Attribute_Delete(&head) == acapi::kNoError;
}

std::unique_ptr<Attribute> Specification::GetAttribute(const AttributeVuve& link) { return GetAttribute(link, nullptr); }

std::unique_ptr<Attribute> Specification::GetAttribute(const AttributeVuve& link, const Filter* filter)
{
    if (filter != nullptr && filter->GetType() != 0 && filter->GetType() != link.GetType())
        return nullptr;
    std::unique_ptr<Attribute> attribute;
    ReadAttribute(link, attribute);
    if (attribute != nullptr && filter != nullptr && !filter->Accept(*attribute))
        return nullptr;
    return attribute;
}

HostRead Specification::ReadAttribute(const AttributeVuve& link, std::unique_ptr<Attribute>& attribute)
{
    attribute.reset();
    const uint8_t type = link.GetType();
    const int32_t index = HostIndex(link);
    if (type == 0 || index == 0)
        return HostRead::kNone;
    auto record = std::make_unique<API_Attribute>();
    record->header.typeID = type;
    record->header.index = static_cast<int16_t>(index);
    if (const GSErrCode result = ACAPI_Attribute_Get(record.get()); result != acapi::kNoError)
        return FailedAttributeRead(result);
    AttributeVuve found(link);
    found.SetIndex(AttributeIndex(static_cast<int16_t>(index)));
    found.SetDatabase(this);
    attribute = CreateRegisteredAttribute(*record, found);
    // A surface record's texture location is the receiver's: the attribute made of it took it over,
    // and without one it is freed here.
    if (attribute == nullptr && type == acapi::kAttrSurface)
        delete record->material.texture.fileLoc;
    return attribute != nullptr ? HostRead::kRead : HostRead::kNone;
}

std::unique_ptr<Attribute> Specification::GetNextAttribute(const AttributeVuve& from, bool forward, Filter& filter)
{
    const bool singleType = filter.GetType() != 0;
    int32_t type = singleType ? filter.GetType() : from.GetType();
    int32_t index = from.GetIndex().GetIndex();
    int32_t limit = 0;
    if (forward) {
        const int32_t cached = filter.GetCachedCount().GetIndex();
        limit = filter.UsesCachedCount() && cached > 0 ? cached : GetAttributeCount(static_cast<uint8_t>(type)).GetIndex();
    }
    for (;;) {
        if (forward) {
            if (++index > limit) {
                if (singleType)
                    return nullptr;
                do {
                    if (++type > acapi::kLastAttrType)
                        return nullptr;
                    limit = GetAttributeCount(static_cast<uint8_t>(type)).GetIndex();
                } while (limit < 1);
                index = 1;
            }
        } else if (--index < 1) {
            if (singleType)
                return nullptr;
            do {
                if (--type < acapi::kFirstAttrType)
                    return nullptr;
                index = GetAttributeCount(static_cast<uint8_t>(type)).GetIndex();
            } while (index < 1);
        }
        const AttributeVuve link(static_cast<int16_t>(index), static_cast<uint8_t>(type), this);
        if (std::unique_ptr<Attribute> attribute = GetAttribute(link, &filter)) {
            filter.SetCachedCount(AttributeIndex(static_cast<int16_t>(forward ? limit : 0)));
            return attribute;
        }
    }
}

GSErrCode Specification::SetLastError(GSErrCode code) { return lastError_ = code; }

std::unique_ptr<Attribute> Specification::First(const Filter& filter, bool forward, std::unique_ptr<Filter>& walk)
{
    walk.reset(filter.Clone());
    if (forward) {
        const uint8_t type = filter.GetType() != 0 ? filter.GetType() : acapi::kFirstAttrType;
        return GetNextAttribute(AttributeVuve(int16_t{0}, type, this), true, *walk);
    }
    // From the total count of all types down, and that index itself included, just as the walk forward
    // includes index 1 where it starts: a first step backward would leave it out, and it is the last
    // attribute whenever the type walked is the only one with attributes (or the total had to be
    // capped), so the walk backward would miss exactly the attribute it should begin with.
    const uint8_t type = filter.GetType() != 0 ? filter.GetType() : acapi::kLastAttrType;
    const AttributeVuve last(GetAttributeCount(0), type, this);
    if (std::unique_ptr<Attribute> attribute = GetAttribute(last, walk.get()))
        return attribute;
    return GetNextAttribute(last, false, *walk);
}

Specification::iterator Specification::GetAttributes(const Filter& filter, bool writeBack)
{
    std::unique_ptr<Filter> walk;
    std::unique_ptr<Attribute> first = First(filter, true, walk);
    iterator it(first.release(), *walk);
    it.SetWriteBack(writeBack);
    return it;
}

Specification::reverse_iterator Specification::GetAttributesReverse(const Filter& filter, bool writeBack)
{
    std::unique_ptr<Filter> walk;
    std::unique_ptr<Attribute> first = First(filter, false, walk);
    reverse_iterator it(first.release(), *walk);
    it.SetWriteBack(writeBack);
    return it;
}

Specification::const_iterator Specification::GetConstAttributes(const Filter& filter)
{
    std::unique_ptr<Filter> walk;
    std::unique_ptr<Attribute> first = First(filter, true, walk);
    return const_iterator(first.release(), *walk);
}

}  // namespace morvaine
