// The relations of walls ('ELRL', ACAPI_Element_GetRelations) and the project file's "wallRelations"
// section.
//
// The host's rules: the host answers for walls only, and of a wall's relations only those to other
// walls. It hands out a wall's polygon and connections as a test or the project file gave them, and
// without a polygon the wall's plain body from its record (standin/sim/ModelElements.h), straight
// whatever its arc, and no connections: the band between two lines along its reference line, the
// thickness apart, whose middle lies thickness / 2 - body offset from the reference line, to the left of
// the line from the begin point to the end point when the wall is flipped, else to the right (one
// contour of four corners, from the begin point's corners, closed by its first). Every handle it hands
// out is new and the caller's; a list without items has none.

#include "standin/sim/WallRelations.h"

#include "standin/sim/Elements.h"
#include "standin/sim/Guids.h"
#include "standin/sim/Host.h"
#include "standin/sim/ModelElements.h"
#include "host/acapi/Element.h"
#include "host/acapi/Errors.h"
#include "host/acapi/WallRelations.h"
#include "host/gs/Memory.h"

#include <nlohmann/json.hpp>

#include <cstring>
#include <stdexcept>
#include <string>
#include <utility>

namespace sim {
namespace {

using Json = nlohmann::json;

// A new handle of the records after `header` empty entries (null when there are no records); false
// when memory runs out.
template <typename Record>
bool RelationHandle(const std::vector<Record>& records, size_t header, Record**& handle)
{
    handle = nullptr;
    if (records.empty())
        return true;
    const size_t size = (records.size() + header) * sizeof(Record);
    GSHandle made = BMAllocateHandle(static_cast<GSSize>(size), kBMClear, 0);
    if (made == nullptr)
        return false;
    std::memcpy(*made + header * sizeof(Record), records.data(), records.size() * sizeof(Record));
    handle = reinterpret_cast<Record**>(made);
    return true;
}

template <typename Record>
void FreeRelationHandle(Record**& handle)
{
    GSHandle held = reinterpret_cast<GSHandle>(handle);
    BMKillHandle(&held);
    handle = nullptr;
}

void FreeRelation(API_WallRelation& relation)
{
    FreeRelationHandle(relation.coords);
    FreeRelationHandle(relation.pends);
    FreeRelationHandle(relation.parcs);
    FreeRelationHandle(relation.atBegin);
    FreeRelationHandle(relation.atEnd);
    FreeRelationHandle(relation.onTheirSide);
    FreeRelationHandle(relation.onItsSide);
    FreeRelationHandle(relation.crossing);
}

// The wall's body as one closed contour.
WallPolygon BodyPolygon(const Element& wall)
{
    API_Element record;
    wall.GetRecord(record);
    WallPolygon polygon;
    polygon.coords = WallBodyOf(record.wall);
    polygon.coords.push_back(polygon.coords.front());
    polygon.ends.push_back(static_cast<int32_t>(polygon.coords.size()));
    return polygon;
}

std::vector<API_WallConnection> ConnectionRecords(const std::vector<WallConnection>& list)
{
    std::vector<API_WallConnection> records;
    for (const WallConnection& connection : list) {
        API_WallConnection record{};
        record.guid = connection.wall;
        record.atOtherBegin = connection.atOtherBegin ? 1 : 0;
        records.push_back(record);
    }
    return records;
}

// Fills the relation record; false, with nothing left allocated, when memory runs out.
bool FillRelation(API_WallRelation& relation, const WallPolygon& polygon, const WallConnections* connections)
{
    relation = API_WallRelation{};
    relation.poly.nCoords = static_cast<int32_t>(polygon.coords.size());
    relation.poly.nSubPolys = static_cast<int32_t>(polygon.ends.size());
    relation.poly.nArcs = static_cast<int32_t>(polygon.arcs.size());
    bool made = RelationHandle(polygon.coords, 1, relation.coords) &&
                RelationHandle(polygon.ends, 1, relation.pends) && RelationHandle(polygon.arcs, 0, relation.parcs);
    if (made && connections != nullptr) {
        const WallConnections& lists = *connections;
        relation.nAtBegin = static_cast<int32_t>(lists[0].size());
        relation.nAtEnd = static_cast<int32_t>(lists[1].size());
        relation.nOnTheirSide = static_cast<int32_t>(lists[2].size());
        relation.nOnItsSide = static_cast<int32_t>(lists[3].size());
        relation.nCrossing = static_cast<int32_t>(lists[4].size());
        API_WallConnection*** const handles[] = {&relation.atBegin, &relation.atEnd, &relation.onTheirSide,
                                                  &relation.onItsSide, &relation.crossing};
        for (size_t i = 0; made && i < lists.size(); ++i)
            made = RelationHandle(ConnectionRecords(lists[i]), 0, *handles[i]);
    }
    if (!made) {
        FreeRelation(relation);
        relation = API_WallRelation{};
    }
    return made;
}

}  // namespace

WallRelations::WallRelations(Host& host) : host_(host) { SetHandlers(host); }

void WallRelations::SetPolygon(const GS::Guid& wall, WallPolygon polygon) { given_[wall].polygon = std::move(polygon); }

void WallRelations::SetConnections(const GS::Guid& wall, WallConnections connections)
{
    given_[wall].connections = std::move(connections);
}

const WallPolygon* WallRelations::GetPolygon(const GS::Guid& wall) const
{
    auto found = given_.find(wall);
    return found != given_.end() && found->second.polygon ? &*found->second.polygon : nullptr;
}

const WallConnections* WallRelations::GetConnections(const GS::Guid& wall) const
{
    auto found = given_.find(wall);
    return found != given_.end() && found->second.connections ? &*found->second.connections : nullptr;
}

void WallRelations::SetHandlers(Host& host)
{
    host.On(Family::Element, acapi::kElementGetRelations, *this, &WallRelations::GetRelations);
}

GSErrCode WallRelations::GetRelations(const GS::Guid* guid, const int32_t* otherType, API_WallRelation* relation)
{
    const int32_t other = otherType != nullptr ? *otherType : 0;
    const Element* wall = host_.Elements().FindNamed(guid);
    if (wall == nullptr)
        return acapi::kErrBadParameter;
    if (wall->type != acapi::kWallType || other != acapi::kWallType || relation == nullptr) {
        host_.LogDetail(Elements::Describe(*wall) + " to type " + std::to_string(other) +
                        (relation == nullptr ? ", no record" : ""));
        return acapi::kErrBadParameter;
    }
    const WallPolygon* given = GetPolygon(*guid);
    const WallConnections* connections = GetConnections(*guid);
    if (!FillRelation(*relation, given != nullptr ? *given : BodyPolygon(*wall), connections))
        return acapi::kErrGeneral;
    if (host_.IsLogging()) {
        size_t count = 0;
        if (connections != nullptr)
            for (const auto& list : *connections)
                count += list.size();
        host_.LogDetail(Elements::Describe(*wall) + ": " + std::to_string(relation->poly.nCoords) + " coordinates" +
                        (given != nullptr ? "" : " of its body") + ", " + std::to_string(count) +
                        (count == 1 ? " connection" : " connections"));
    }
    return acapi::kNoError;
}

nlohmann::json WallRelations::Save() const
{
    Json section = Json::array();
    for (const auto& [wall, given] : given_) {
        Json entry = {{"wall", GuidText(wall)}};
        if (given.polygon) {
            Json coords = Json::array();
            for (const API_Coord& coord : given.polygon->coords)
                coords.push_back({coord.x, coord.y});
            Json arcs = Json::array();
            for (const API_PolyArc& arc : given.polygon->arcs)
                arcs.push_back({arc.begIndex, arc.endIndex, arc.arcAngle});
            entry["polygon"] = {{"coords", coords}, {"ends", given.polygon->ends}, {"arcs", arcs}};
        }
        if (given.connections) {
            Json lists = Json::array();
            for (const auto& list : *given.connections) {
                Json items = Json::array();
                for (const WallConnection& connection : list)
                    items.push_back({{"guid", GuidText(connection.wall)}, {"atOtherBegin", connection.atOtherBegin}});
                lists.push_back(items);
            }
            entry["connections"] = lists;
        }
        section.push_back(entry);
    }
    return section;
}

std::function<void()> WallRelations::Load(const nlohmann::json& section)
{
    std::map<GS::Guid, Given> read;
    if (!section.is_null()) {
        if (!section.is_array())
            throw std::runtime_error("the wall relations are no list");
        for (const Json& entry : section) {
            Given given;
            if (entry.contains("polygon")) {
                const Json& polygon = entry.at("polygon");
                WallPolygon made;
                for (const Json& coord : polygon.at("coords"))
                    made.coords.push_back(API_Coord{coord.at(0).get<double>(), coord.at(1).get<double>()});
                made.ends = polygon.at("ends").get<std::vector<int32_t>>();
                for (const Json& arc : polygon.at("arcs"))
                    made.arcs.push_back(
                        API_PolyArc{arc.at(0).get<int32_t>(), arc.at(1).get<int32_t>(), arc.at(2).get<double>()});
                given.polygon = std::move(made);
            }
            if (entry.contains("connections")) {
                const Json& lists = entry.at("connections");
                if (!lists.is_array() || lists.size() != 5)
                    throw std::runtime_error("a wall's connections are not five lists");
                WallConnections made;
                for (size_t i = 0; i < made.size(); ++i)
                    for (const Json& item : lists.at(i))
                        made[i].push_back(WallConnection{GuidFromText(item.at("guid").get<std::string>()),
                                                         item.at("atOtherBegin").get<bool>()});
                given.connections = std::move(made);
            }
            read[GuidFromText(entry.at("wall").get<std::string>())] = std::move(given);
        }
    }
    return [this, read = std::move(read)]() mutable { given_ = std::move(read); };
}

void WallRelations::Clear() { given_.clear(); }

}  // namespace sim
