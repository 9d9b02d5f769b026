/*
 * Presents a point as up to four number elements, each bound to the coordinate or sweep it stands
 * for.
 */
#include "product/XMLPoint.h"

#include "framework/geometry/MorPoint.h"
#include "framework/geometry/Tolerances.h"
#include "framework/foundation/XMLTypeProxy.h"

#include <cmath>
#include <iterator>

namespace zexlink {

using morvaine::String;

namespace {

constexpr const char* kPointItemNames[] = {"x", "y", "z", "sweep"};

}  // namespace

XMLPoint::XMLPoint(morvaine::MorPoint& point, const char* tag, double sweep) : point_(point), tag_(tag), sweep_(sweep)
{
}

uint32_t XMLPoint::GetItemCount() const { return static_cast<uint32_t>(std::size(kPointItemNames)); }

std::unique_ptr<morvaine::Shipping> XMLPoint::GetItem(uint32_t index, bool attributePass)
{
    if (attributePass || index >= std::size(kPointItemNames))
        return nullptr;
    // In the order of kPointItemNames, since one index picks from both. The sweep is the record's
    // own member, so its item must not outlive the record.
    double* values[] = {&point_.X(), &point_.Y(), &point_.Z(), &sweep_};
    auto item = std::make_unique<morvaine::XMLTypeProxy<double>>(values[index], kPointItemNames[index]);
    // Only "z" and "sweep" can be switched off; fabs keeps negative values, which a plain
    // comparison would drop.
    if (index >= 2)
        item->SetEnabled(std::fabs(*values[index]) > morvaine::kGeometryTolerance);
    return item;
}

std::unique_ptr<morvaine::Shipping> XMLPoint::GetItemByName(const String& name, const String&)
{
    return GetItemFromTable(name, kPointItemNames);
}

void XMLPoint::SetDefault()
{
    point_ = morvaine::MorPoint();
    sweep_ = 0.0;
}

}  // namespace zexlink
