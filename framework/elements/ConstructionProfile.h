// What walls, columns and beams share of their complex profile: the signed value their host record keeps
// right after the profile's index. Each kind answers it from its own record.
#pragma once

#include <cstdint>

namespace morvaine {

class ConstructionProfile {
public:
    ConstructionProfile() = default;
    ConstructionProfile(const ConstructionProfile&) = default;
    ConstructionProfile& operator=(const ConstructionProfile&) = default;
    virtual ~ConstructionProfile();

    // The record's field that follows the complex profile's index.
    virtual int16_t GetProfileField() const = 0;
};

}  // namespace morvaine
