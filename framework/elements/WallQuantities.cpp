// The wall's quantities: each asks the host for one field of its wall quantities, or measures the
// polygon's holes.
#include "framework/elements/Wall.h"
#include "framework/element/QuantityQuery.h"
#include "framework/geometry/MorPolygon.h"
#include "host/acapi/Quantities.h"

namespace morvaine {
namespace {

// The type of the result follows from the field, so one helper serves both the measures and the
// opening count. Nothing is kept between calls: each getter asks again, and two getters in a row
// make two queries.
template <typename Value>
Value WallQuantity(const ElementVuve& link, Value API_WallQuantity::*field)
{
    return QueryQuantity(link, &API_ElementQuantity::wall, field);
}

}  // namespace

double Wall::GetQuantity18() { return WallQuantity(GetVuve(), &API_WallQuantity::volume); }

double Wall::GetQuantity14() { return WallQuantity(GetVuve(), &API_WallQuantity::surface1); }

double Wall::GetQuantity15() { return WallQuantity(GetVuve(), &API_WallQuantity::surface2); }

double Wall::GetQuantity16() { return WallQuantity(GetVuve(), &API_WallQuantity::surface3); }

double Wall::GetWallQuantity11() { return WallQuantity(GetVuve(), &API_WallQuantity::length1); }

double Wall::GetWallQuantity9() { return WallQuantity(GetVuve(), &API_WallQuantity::length2); }

double Wall::GetQuantity23() { return WallQuantity(GetVuve(), &API_WallQuantity::area); }

int32_t Wall::GetWallQuantity12() { return WallQuantity(GetVuve(), &API_WallQuantity::openingCount); }

double Wall::GetWallQuantity10() { return WallQuantity(GetVuve(), &API_WallQuantity::openingArea); }

double Wall::GetQuantity20() { return WallQuantity(GetVuve(), &API_WallQuantity::minHeight); }

double Wall::GetQuantity21() { return WallQuantity(GetVuve(), &API_WallQuantity::maxHeight); }

double Wall::GetWallQuantity8() { return WallQuantity(GetVuve(), &API_WallQuantity::centreLength); }

double Wall::GetQuantity19() { return WallQuantity(GetVuve(), &API_WallQuantity::averageHeight); }

double Wall::GetWallQuantity4() { return WallQuantity(GetVuve(), &API_WallQuantity::surface4); }

double Wall::GetWallQuantity5() { return WallQuantity(GetVuve(), &API_WallQuantity::surface5); }

double Wall::GetQuantity24() { return WallQuantity(GetVuve(), &API_WallQuantity::crossSection); }

double Wall::GetWallQuantity6() { return WallQuantity(GetVuve(), &API_WallQuantity::value1); }

double Wall::GetWallQuantity7() { return WallQuantity(GetVuve(), &API_WallQuantity::value2); }

// This and the next two go through the virtual getters, so an override of GetQuantity14, 15 or 16
// changes them too.
double Wall::GetWallQuantity1() { return GetQuantity14(); }

double Wall::GetWallQuantity2() { return GetQuantity15(); }

double Wall::GetWallQuantity3() { return GetQuantity16(); }

int32_t Wall::GetHoleCount()
{
    // The qualified call matters: Wall's own GetPolygon hides this one and returns a clone the
    // caller must own, while this pointer stays the memo's and must not be deleted.
    const MorPolygon* polygon = PolygonMemo::GetPolygon();
    return polygon != nullptr ? polygon->GetHoleCount() : 0;
}

double Wall::GetQuantity25()
{
    const MorPolygon* polygon = PolygonMemo::GetPolygon();
    if (polygon == nullptr)
        return 0.0;
    // The outer contour is left out: with holes of 1 by 1 and 2 by 0.5 the result is 4 + 5 = 9,
    // whatever the size of the wall. A polygon without holes gives 0, the same as no polygon.
    double perimeter = 0.0;
    for (int32_t hole = 0; hole < polygon->GetHoleCount(); ++hole)
        perimeter += polygon->GetHole(hole)->GetPerimeter2D();
    return perimeter;
}

}  // namespace morvaine
