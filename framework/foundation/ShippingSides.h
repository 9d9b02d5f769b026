// Finds the sides of shipping items (their XML part, their container part and so on) for the XML reader
// and writer. The casts that find them go through virtual bases and cost more than anything else the
// reader or the writer does for an item; but every object of one class has each side at the same place
// within it, and a tree is made of few classes. So the items of a class are cast once, where each side
// lies is kept, and the class's later items are found from those places.
#pragma once

#include "framework/foundation/Shipping.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <new>
#include <tuple>
#include <typeinfo>
#include <utility>
#include <vector>

namespace morvaine {

template <typename... Sides>
class ShippingSides {
public:
    using Found = std::tuple<Sides*...>;
    // How the sides of an item are cast, for the first item of each class; null for a side it lacks.
    using Cast = Found (*)(Shipping& item);

    explicit ShippingSides(Cast cast) : cast_(cast) {}

    // What the cast gives for the item.
    Found Find(Shipping& item)
    {
        const std::type_info* type = &typeid(item);
        for (const Places& known : classes_) {
            if (known.type == type)
                return At(item, known.places, std::index_sequence_for<Sides...>());
        }
        const Found found = cast_(item);
        // Classes beyond the limit are cast at every item, so that no tree can make the list long.
        if (classes_.size() < kMaxClasses)
            classes_.push_back({type, PlacesOf(item, found, std::index_sequence_for<Sides...>())});
        return found;
    }

private:
    static constexpr size_t kMaxClasses = 64;
    static constexpr std::ptrdiff_t kLacking = PTRDIFF_MIN;

    using Offsets = std::array<std::ptrdiff_t, sizeof...(Sides)>;

    // Where each side of a class's items lies, in bytes from the item's Shipping part.
    struct Places {
        const std::type_info* type;
        Offsets places;
    };

    template <size_t... Index>
    static Offsets PlacesOf(Shipping& item, const Found& found, std::index_sequence<Index...>)
    {
        return Offsets{PlaceOf(item, std::get<Index>(found))...};
    }

    template <typename Side>
    static std::ptrdiff_t PlaceOf(Shipping& item, Side* side)
    {
        return side == nullptr ? kLacking : reinterpret_cast<char*>(side) - reinterpret_cast<char*>(&item);
    }

    template <size_t... Index>
    static Found At(Shipping& item, const Offsets& places, std::index_sequence<Index...>)
    {
        return Found(SideAt<Sides>(item, places[Index])...);
    }

    template <typename Side>
    static Side* SideAt(Shipping& item, std::ptrdiff_t place)
    {
        if (place == kLacking)
            return nullptr;
        return std::launder(reinterpret_cast<Side*>(reinterpret_cast<char*>(&item) + place));
    }

    Cast cast_;
    std::vector<Places> classes_;
};

}  // namespace morvaine
