/*
 * Reads and writes a pen's colour and width directly in the record that GetKindRecord returns, so
 * this class keeps no second copy to synchronise. Packed colours use a scale of 255 in both
 * directions.
 */
#include "framework/project/Pen.h"

#include <algorithm>
#include <cmath>

namespace morvaine {
namespace {

constexpr double kComponentScale = 255.0;

// The component times 255, truncated toward zero. Far beyond any colour the value is held at a bound,
// where converting it would be undefined.
int64_t ComponentValue(double component)
{
    const double scaled = std::trunc(component * kComponentScale);
    // std::clamp would let NaN through, and converting NaN to an integer is undefined.
    if (std::isnan(scaled))
        return 0;
    constexpr double kBound = 1e12;
    return static_cast<int64_t>(std::clamp(scaled, -kBound, kBound));
}

}  // namespace

// The reset waits for the constructor body because a virtual call from the base constructor would
// not reach this class's MakeDefaultRecord.
Pen::Pen() : AttributeKind(AttributeVuve()) { ResetRecord(); }

Pen::Pen(const AttributeVuve& link) : AttributeKind(link) {}

Pen::Pen(const API_Attribute& record, const AttributeVuve& link) : AttributeKind(record, link) {}

Pen::~Pen() = default;

void Pen::MakeDefaultRecord(API_PenType& record)
{
    AttributeKind::MakeDefaultRecord(record);
    record.width = kDefaultWidth;
}

Colour Pen::GetColour() { return Colour(GetKindRecord().rgb); }

void Pen::SetColour(const Colour& colour) { GetKindRecord().rgb = colour.GetAPIColour(); }

uint32_t Pen::GetRGB()
{
    const API_RGBColor& rgb = GetKindRecord().rgb;
    // Red is shifted twice and green once: components 1.0, 0.5 and 0.0 become 255, 127 and 0,
    // packed as 0xFF7F00.
    const int64_t packed =
        ((ComponentValue(rgb.f_red) << 8 | ComponentValue(rgb.f_green)) << 8) | ComponentValue(rgb.f_blue);
    return static_cast<uint32_t>(packed);
}

void Pen::SetRGB(uint32_t rgb)
{
    auto component = [](uint32_t byte) { return std::min(byte / kComponentScale, 1.0); };
    GetKindRecord().rgb = API_RGBColor{component((rgb >> 16) & 0xFF), component((rgb >> 8) & 0xFF), component(rgb & 0xFF)};
}

double Pen::GetWidth() { return GetKindRecord().width; }

void Pen::SetWidth(double width) { GetKindRecord().width = width; }

}  // namespace morvaine
