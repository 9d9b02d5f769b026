// The relations of walls as the host tells them (ACAPI_Element_GetRelations): a wall's plan polygon and
// its connections to other walls, as a test or the project file gives them, or the plain body of the
// wall without them; and the project file's "wallRelations" section.
#pragma once

#include "standin/sim/ProjectFile.h"
#include "host/acapi/Geometry.h"
#include "host/gs/Guid.h"
#include "host/gs/Types.h"

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <vector>

struct API_WallRelation;

namespace sim {

class Host;

// A wall's plan polygon as the relation query hands it out, without the header entries: the
// coordinates (each contour closed by its first coordinate repeated), the index (from 1) of the last
// coordinate of each contour, and the arcs.
struct WallPolygon {
    std::vector<API_Coord> coords;
    std::vector<int32_t> ends;
    std::vector<API_PolyArc> arcs;
};

// One connection: the other wall, and whether it lies at the other wall's begin point.
struct WallConnection {
    GS::Guid wall;
    bool atOtherBegin = false;
};

// The five lists of a wall's connections, in the relation record's order: at its begin point, at its
// end point, on the other wall's side, on its own side, crossing.
using WallConnections = std::array<std::vector<WallConnection>, 5>;

class WallRelations : public ProjectSection {
public:
    explicit WallRelations(Host& host);
    WallRelations(const WallRelations&) = delete;
    WallRelations& operator=(const WallRelations&) = delete;

    // What a test gives a wall (by its Guid; the wall need not be placed yet). A wall given no polygon
    // is drawn as its body; a wall given no connections has none.
    void SetPolygon(const GS::Guid& wall, WallPolygon polygon);
    void SetConnections(const GS::Guid& wall, WallConnections connections);
    const WallPolygon* GetPolygon(const GS::Guid& wall) const;
    const WallConnections* GetConnections(const GS::Guid& wall) const;

    // [{"wall": guid, "polygon": {"coords": [[x, y], ...], "ends": [...], "arcs": [[begin, end,
    // angle], ...]}, "connections": [[{"guid": ..., "atOtherBegin": true}, ...], ... five lists]}];
    // either key may be missing.
    const char* GetKey() const override { return "wallRelations"; }
    nlohmann::json Save() const override;
    std::function<void()> Load(const nlohmann::json& section) override;
    void Clear() override;

private:
    struct Given {
        std::optional<WallPolygon> polygon;
        std::optional<WallConnections> connections;
    };
    void SetHandlers(Host& host);
    // A wall's polygon and connections to the walls (ACAPI_Element_GetRelations).
    GSErrCode GetRelations(const GS::Guid* guid, const int32_t* otherType, API_WallRelation* relation);

    Host& host_;
    std::map<GS::Guid, Given> given_;
};

}  // namespace sim
