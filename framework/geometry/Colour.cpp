#include "framework/geometry/Colour.h"

namespace morvaine {

namespace {

constexpr double kComponentScale = 65535.0;

// The component, clamped to 0 to 1, times 65535, truncated toward zero. A component just beyond the
// range (1.00002 from arithmetic on white) must not wrap round to the other end of the scale.
uint16_t Scaled16(double component)
{
    if (!(component > 0.0))  // also not a number
        return 0;
    if (component >= 1.0)
        return 65535;
    return static_cast<uint16_t>(component * kComponentScale);
}

}  // namespace

Colour::Colour(double red, double green, double blue) : red_(red), green_(green), blue_(blue) {}

Colour::Colour(uint16_t red, uint16_t green, uint16_t blue)
    : red_(red / kComponentScale), green_(green / kComponentScale), blue_(blue / kComponentScale)
{
}

Colour::Colour(const API_RGBColor& colour) : red_(colour.f_red), green_(colour.f_green), blue_(colour.f_blue) {}

Colour::Colour(const ModelerAPI::Color& colour) : red_(colour.red), green_(colour.green), blue_(colour.blue) {}

Colour& Colour::operator=(const API_RGBColor& colour)
{
    return *this = Colour(colour);
}

Colour& Colour::operator=(const ModelerAPI::Color& colour)
{
    return *this = Colour(colour);
}

bool Colour::operator==(const Colour& other) const
{
    return red_ == other.red_ && green_ == other.green_ && blue_ == other.blue_;
}

API_RGBColor Colour::GetAPIColour() const
{
    return API_RGBColor{red_, green_, blue_};
}

ModelerAPI::Color& Colour::GetAPIColour(ModelerAPI::Color& colour) const
{
    colour = ModelerAPI::Color{red_, green_, blue_};
    return colour;
}

void Colour::GetComponents16(uint16_t& red, uint16_t& green, uint16_t& blue) const
{
    red = Scaled16(red_);
    green = Scaled16(green_);
    blue = Scaled16(blue_);
}

}  // namespace morvaine
