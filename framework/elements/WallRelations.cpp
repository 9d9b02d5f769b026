// The wall's plan polygon and its connections to other walls, both read from the host's wall relation
// query. Every handle of the relation record the host hands out is given back on every way out, whatever
// was read of it.
#include "host/acapi/WallRelations.h"

#include "framework/elements/KindRecord.h"
#include "framework/elements/Wall.h"
#include "framework/project/Drawing.h"
#include "framework/project/Plan.h"
#include "framework/runtime/HostEnvironment.h"
#include "framework/geometry/MorPolygon.h"
#include "framework/foundation/HostMemory.h"
#include "framework/foundation/HostOwners.h"
#include "host/acapi/ElementMemo.h"
#include "host/acapi/Errors.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace morvaine {
namespace {

void FreeWallRelation(API_WallRelation* relation)
{
    KillHandleField(relation->coords);
    KillHandleField(relation->pends);
    KillHandleField(relation->parcs);
    KillHandleField(relation->atBegin);
    KillHandleField(relation->atEnd);
    KillHandleField(relation->onTheirSide);
    KillHandleField(relation->onItsSide);
    KillHandleField(relation->crossing);
}

using WallRelationRecord = HostRecord<API_WallRelation, &FreeWallRelation>;

bool QueryWallRelation(const Guid& wall, WallRelationRecord& relation)
{
    return ACAPI_Element_GetRelations(wall.GetHostGuid(), acapi::kWallType, &relation.Get()) == acapi::kNoError;
}

// One of the record's connection lists, and where its connections lie on this wall and on the other:
// 0 stands for the other wall's end the host names (its beginning or its end).
struct ConnectionList {
    API_WallConnection** items;
    int32_t count;
    uint32_t ownPosition;
    uint32_t otherPosition;
};

constexpr uint32_t kNamedEnd = 0;

}  // namespace

Wall::Relation::Relation(const ElementVuve& other, uint32_t ownPosition, uint32_t otherPosition)
    : other_(other), ownPosition_(ownPosition), otherPosition_(otherPosition)
{
}

Wall::Relation::~Relation() = default;

std::unique_ptr<Wall> Wall::Relation::GetWall() const
{
    return ElementOfKind<Wall>(HostEnvironment::Get().GetPlan(), other_);
}

uint32_t Wall::GetRelationCount()
{
    BuildRelations();
    return relations_ != nullptr ? static_cast<uint32_t>(relations_->size()) : 0;
}

const Wall::Relation* Wall::GetRelation(uint32_t index)
{
    BuildRelations();
    if (relations_ == nullptr)
        return nullptr;
    if (index >= relations_->size())
        throw std::out_of_range("invalid vector<T> subscript");
    return &(*relations_)[index];
}

void Wall::BuildRelations()
{
    if (relations_ != nullptr)
        return;
    Drawing* drawing = GetDrawing();
    if (drawing == nullptr)
        return;
    WallRelationRecord relation;
    if (!QueryWallRelation(GetGuid(), relation))
        return;
    const API_WallRelation& record = relation.Get();
    const ConnectionList lists[] = {
        {record.atBegin, record.nAtBegin, kAtBeginning, kNamedEnd},
        {record.atEnd, record.nAtEnd, kAtEnd, kNamedEnd},
        {record.onTheirSide, record.nOnTheirSide, kNamedEnd, kBetweenEnds},
        {record.onItsSide, record.nOnItsSide, kBetweenEnds, kNamedEnd},
        {record.crossing, record.nCrossing, kBetweenEnds, kBetweenEnds},
    };
    auto relations = std::make_unique<std::vector<Relation>>();
    for (const ConnectionList& list : lists) {
        if (list.items == nullptr || list.count <= 0)
            continue;
        // Never past what the handle holds, whatever the count says.
        const auto held = static_cast<int32_t>(GetHandleSize(reinterpret_cast<GSConstHandle>(list.items)) /
                                               static_cast<GSSize>(sizeof(API_WallConnection)));
        const int32_t count = std::min(list.count, held);
        for (int32_t index = count - 1; index >= 0; --index) {
            const API_WallConnection& item = (*list.items)[index];
            const uint32_t namedEnd = item.atOtherBegin != 0 ? kAtBeginning : kAtEnd;
            relations->emplace_back(ElementVuve(Guid(item.guid), drawing),
                                    list.ownPosition == kNamedEnd ? namedEnd : list.ownPosition,
                                    list.otherPosition == kNamedEnd ? namedEnd : list.otherPosition);
        }
    }
    // None is not kept: the host is asked again next time.
    if (!relations->empty())
        relations_ = std::move(relations);
}

bool Wall::LoadPolygon()
{
    WallRelationRecord relation;
    if (!QueryWallRelation(GetGuid(), relation))
        return false;
    API_WallRelation& record = relation.Get();
    polygonCounts_ = record.poly;
    // The polygon's arrays move into a memo of their own, which gives them back once it has been read.
    ElementMemoStore store;
    API_ElementMemo& memo = store.GetDestination();
    memo.coords = reinterpret_cast<GSHandle>(std::exchange(record.coords, nullptr));
    memo.pends = reinterpret_cast<GSHandle>(std::exchange(record.pends, nullptr));
    memo.parcs = reinterpret_cast<GSHandle>(std::exchange(record.parcs, nullptr));
    return PolygonMemo::ReadFrom(store);
}

const API_Polygon& Wall::GetReadCounts(MemoStore& /*store*/) { return polygonCounts_; }

std::unique_ptr<MorPolygon> Wall::GetPolygon()
{
    const MorPolygon* polygon = PolygonMemo::GetPolygon();
    return std::unique_ptr<MorPolygon>(polygon != nullptr ? polygon->Clone() : nullptr);
}

}  // namespace morvaine
