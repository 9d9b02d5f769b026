// The kind of an element: the host element type number in the low byte and a variation number in the
// high byte (0: any variation). The null id (type 0) stands for a type not yet known, and element
// filters read it as "any element".
#pragma once

#include <cstdint>

namespace morvaine {

class element_id {
public:
    constexpr element_id() = default;
    constexpr element_id(uint16_t value) : value_(value) {}
    constexpr element_id(uint8_t type, uint8_t variation) : value_(static_cast<uint16_t>(variation << 8 | type)) {}

    constexpr uint16_t GetValue() const { return value_; }
    constexpr uint8_t GetType() const { return static_cast<uint8_t>(value_ & 0xFF); }
    constexpr uint8_t GetVariation() const { return static_cast<uint8_t>(value_ >> 8); }
    // The type is not known (type byte 0).
    constexpr bool IsNull() const { return GetType() == 0; }

    // Equal types, and equal variations unless either variation is 0 (which matches every variation).
    friend constexpr bool operator==(element_id a, element_id b)
    {
        return a.GetType() == b.GetType() &&
               (a.GetVariation() == 0 || b.GetVariation() == 0 || a.GetVariation() == b.GetVariation());
    }

private:
    uint16_t value_ = 0;
};

}  // namespace morvaine
