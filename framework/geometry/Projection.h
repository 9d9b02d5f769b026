// The framework's view of the host's 3D window projection: where the viewer stands, where it looks and
// which way is up. The kinds keep the host's own parameters and compute these from them, or change
// them from these.
#pragma once

#include "framework/geometry/Forward.h"

struct API_3DProjectionInfo;

namespace morvaine {

class Projection {
public:
    Projection(const Projection& other) = default;
    Projection& operator=(const Projection& other) = default;
    virtual ~Projection() = default;

    virtual MorPoint GetViewPoint() const = 0;
    virtual Vector3 GetViewDirection() const = 0;
    virtual Vector3 GetUpVector() const = 0;
    virtual void SetViewPoint(const MorPoint& point) = 0;
    // With setDistance the distance to what is looked at becomes the direction's length; otherwise it
    // stays and only the direction turns.
    virtual void SetViewDirection(const Vector3& direction, bool setDistance) = 0;
    virtual void SetUpVector(const Vector3& up) = 0;
    // The host's record for the projection: all other bytes 0.
    virtual void GetHostProjection(API_3DProjectionInfo& record) const = 0;

protected:
    Projection() = default;
};

}  // namespace morvaine
