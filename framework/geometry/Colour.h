// The framework's RGB colour: three components in 0..1, exchanged with the host's colour records and
// with 16-bit components.
#pragma once

#include "host/acapi/Geometry.h"
#include "host/modeler/Primitives.h"

#include <cstdint>

namespace morvaine {

class Colour {
public:
    // Black.
    Colour() = default;
    Colour(double red, double green, double blue);
    // Each component divided by 65535.
    Colour(uint16_t red, uint16_t green, uint16_t blue);
    explicit Colour(const API_RGBColor& colour);
    explicit Colour(const ModelerAPI::Color& colour);

    Colour& operator=(const API_RGBColor& colour);
    Colour& operator=(const ModelerAPI::Color& colour);

    double GetRed() const { return red_; }
    double GetGreen() const { return green_; }
    double GetBlue() const { return blue_; }

    // Exact: no tolerance.
    bool operator==(const Colour& other) const;
    bool operator!=(const Colour& other) const { return !(*this == other); }

    API_RGBColor GetAPIColour() const;
    ModelerAPI::Color& GetAPIColour(ModelerAPI::Color& colour) const;
    // Each component clamped to 0 to 1, times 65535, truncated toward zero.
    void GetComponents16(uint16_t& red, uint16_t& green, uint16_t& blue) const;

private:
    double red_ = 0.0;
    double green_ = 0.0;
    double blue_ = 0.0;
};

}  // namespace morvaine
