// A polygon memo of no element: it turns polygon arrays of the host's format, handed over directly,
// into a MorPolygon.
#pragma once

#include "framework/project/PolygonMemo.h"

#include <memory>

namespace morvaine {

class PolygonConstructor : public PolygonMemo {
public:
    PolygonConstructor();
    ~PolygonConstructor() override;

    // Nothing to load: the arrays come with ReadPolygon.
    void LoadMemo(uint32_t mask, std::unique_ptr<MemoStore>& store) override;
    // The counts ReadPolygon was given.
    const API_Polygon& GetReadCounts(MemoStore& store) override;

    // The polygon of the arrays by the counts, handed to the caller; null when they do not make one.
    // The arrays stay the caller's.
    std::unique_ptr<MorPolygon> ReadPolygon(const API_Polygon& counts, API_Coord** coordinates, int32_t** ends,
                                            API_PolyArc** arcs);

private:
    API_Polygon readCounts_{};
};

}  // namespace morvaine
