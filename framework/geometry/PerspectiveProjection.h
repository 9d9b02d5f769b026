// A camera view: the camera's place, its target and its roll about the line between them, kept in the
// host's perspective record.
#pragma once

#include "framework/geometry/Projection.h"
#include "host/acapi/Projection.h"

namespace morvaine {

class PerspectiveProjection : public Projection {
public:
    // Every field 0.
    PerspectiveProjection();
    explicit PerspectiveProjection(const API_PerspPars& camera);
    PerspectiveProjection(const PerspectiveProjection& other) = default;
    PerspectiveProjection& operator=(const PerspectiveProjection& other) = default;
    ~PerspectiveProjection() override = default;

    // The camera: (x, y, camera height).
    MorPoint GetViewPoint() const override;
    // From the camera to the target.
    Vector3 GetViewDirection() const override;
    // Up turned by the roll, then tilted and turned with the view direction.
    Vector3 GetUpVector() const override;
    // Moves the camera; the target moves with it, keeping the view direction.
    void SetViewPoint(const MorPoint& point) override;
    // Puts the target along the direction from the camera, at the stored distance.
    void SetViewDirection(const Vector3& direction, bool setDistance) override;
    // The roll that GetUpVector turns into up; meaningful for rolls within a quarter turn.
    void SetUpVector(const Vector3& up) override;
    void GetHostProjection(API_3DProjectionInfo& record) const override;

    const API_PerspPars& GetCamera() const { return camera_; }
    void SetCamera(const API_PerspPars& camera) { camera_ = camera; }

private:
    API_PerspPars camera_;
};

}  // namespace morvaine
