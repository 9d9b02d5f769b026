#include "framework/geometry/Colour.h"

#include <cmath>

namespace morvaine {

namespace {

constexpr double kComponentScale = 65535.0;

// The low 16 bits of the integer part of value, taken as two's complement, for any finite value; the
// plain conversion would be undefined outside the range of the target type.
uint16_t LowBits16(double value)
{
    double whole = std::trunc(value);
    if (!std::isfinite(whole))
        return 0;
    whole = std::fmod(whole, 65536.0);
    if (whole < 0.0)
        whole += 65536.0;
    return static_cast<uint16_t>(whole);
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
    red = LowBits16(red_ * kComponentScale);
    green = LowBits16(green_ * kComponentScale);
    blue = LowBits16(blue_ * kComponentScale);
}

}  // namespace morvaine
