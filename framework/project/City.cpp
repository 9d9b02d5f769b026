#include "framework/project/City.h"

#include <cmath>
#include <limits>

namespace morvaine {
namespace {

constexpr double kMinutesPerDegree = 60.0;
// Degrees read from the record and set again come back as the same minutes, give or take the rounding
// of the two conversions (136.48333... degrees are 8188.99999... minutes): a value this close to a whole
// minute is that minute. Far below any minute a user could mean.
constexpr double kWholeMinuteTolerance = 1e-6;

double Degrees(int16_t minutes) { return minutes / kMinutesPerDegree; }

// The whole minutes of the degrees, truncated toward zero and held within what the record can keep.
int16_t Minutes(double degrees)
{
    const double minutes = degrees * kMinutesPerDegree;
    if (std::isnan(minutes))
        return 0;
    const double nearest = std::round(minutes);
    const double whole = std::fabs(minutes - nearest) <= kWholeMinuteTolerance ? nearest : std::trunc(minutes);
    constexpr double kLowest = std::numeric_limits<int16_t>::min();
    constexpr double kHighest = std::numeric_limits<int16_t>::max();
    return static_cast<int16_t>(whole < kLowest ? kLowest : whole > kHighest ? kHighest : whole);
}

}  // namespace

City::City() : AttributeKind(AttributeVuve()) { ResetRecord(); }

City::City(const AttributeVuve& link) : AttributeKind(link) {}

City::City(const API_Attribute& record, const AttributeVuve& link) : AttributeKind(record, link) {}

City::~City() = default;

void City::MakeDefaultRecord(API_CityType&) {}

double City::GetFirstCoordinate()
{
    const int16_t minutes = GetKindRecord().latitude;
    return first_.value_or(Degrees(minutes));
}

double City::GetSecondCoordinate()
{
    const int16_t minutes = GetKindRecord().longitude;
    return second_.value_or(Degrees(minutes));
}

void City::SetFirstCoordinate(double degrees)
{
    GetKindRecord().latitude = Minutes(degrees);
    first_ = degrees;
}

void City::SetSecondCoordinate(double degrees)
{
    GetKindRecord().longitude = Minutes(degrees);
    second_ = degrees;
}

}  // namespace morvaine
