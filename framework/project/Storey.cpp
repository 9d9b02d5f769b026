/*
 * Builds storeys from given values, from a host story record or from a link alone, and places an
 * elevation against the span from level to level plus height.
 */
#include "framework/project/Storey.h"

#include "framework/runtime/HostEnvironment.h"
#include "host/acapi/Storeys.h"

#include <cmath>
#include <cstring>

namespace morvaine {

Storey::Storey(Plan* owner, const String& name, AttributeIndex index, double level, double height)
    : Attribute(AttributeVuve(index, 0, nullptr), 0), owner_(owner), name_(name), index_(index), level_(level),
      height_(height)
{
}

Storey::Storey(Plan* owner, const API_StoryType& record, double height)
    : Attribute(AttributeVuve(record.index, 0, nullptr), 0),
      owner_(owner),
      index_(record.index),
      floorId_(record.floorId),
      level_(record.level),
      height_(height),
      flag_(record.flag == 0 ? 1 : 0)
{
    // A name that fills its field has no terminator.
    char name[sizeof record.name + 1] = {};
    std::memcpy(name, record.name, sizeof record.name);
    name_ = name;
}

// The owner is the current project's floor plan, whatever database the link names.
Storey::Storey(const AttributeVuve& link)
    : Attribute(link, 0), owner_(HostEnvironment::Get().GetPlan()), index_(link.GetIndex())
{
}

Storey::~Storey() = default;

Attribute* Storey::Clone() const { return new Storey(*this); }

std::unique_ptr<API_Attribute> Storey::CreateHostRecord() { return nullptr; }

AttributeDefinition Storey::CreateHostDefinition() { return nullptr; }

bool Storey::operator==(const Storey& other) const
{
    // Owners are compared by address, so equal indices on two plans stay different storeys.
    return owner_ == other.owner_ && index_.GetIndex() == other.index_.GetIndex();
}

int32_t Storey::GetElevationPosition(double elevation, double tolerance) const
{
    // With level 3.0, height 2.5 and tolerance 0.01, 5.505 is at the top (5.5), 5.6 above and 4.0
    // within. The near tests come first, so the later ones see only elevations clear of both
    // edges.
    const double top = level_ + height_;
    if (std::fabs(elevation - level_) <= tolerance)
        return kAtFloor;
    if (std::fabs(elevation - top) <= tolerance)
        return kAtTop;
    if (level_ - elevation > tolerance)
        return kBelow;
    if (elevation - top > tolerance)
        return kAbove;
    return kWithin;
}

}  // namespace morvaine
