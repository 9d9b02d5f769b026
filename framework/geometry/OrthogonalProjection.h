// A parallel view, kept in the host's axonometric record as its view transformation and the inverse.
#pragma once

#include "framework/geometry/Projection.h"
#include "host/acapi/Projection.h"

namespace morvaine {

class OrthogonalProjection : public Projection {
public:
    // Every field 0, the scale 1.
    OrthogonalProjection();
    explicit OrthogonalProjection(const API_AxonoPars& view);
    OrthogonalProjection(const OrthogonalProjection& other) = default;
    OrthogonalProjection& operator=(const OrthogonalProjection& other) = default;
    ~OrthogonalProjection() override = default;

    // Half the model's diagonal in front of the centre of its bounds, against the view direction; the
    // origin when there is no model or it has no bounds (GetModelBounds).
    MorPoint GetViewPoint() const override;
    // The image of (0, 0, -1) less that of the origin under the inverse transformation.
    Vector3 GetViewDirection() const override;
    // Up tilted and turned with the view direction.
    Vector3 GetUpVector() const override;
    // A parallel view has no view point of its own: nothing changes.
    void SetViewPoint(const MorPoint& point) override;
    // Builds the view transformation that looks along the direction, and its inverse.
    void SetViewDirection(const Vector3& direction, bool setDistance) override;
    // Up follows from the direction: nothing changes.
    void SetUpVector(const Vector3& up) override;
    void GetHostProjection(API_3DProjectionInfo& record) const override;

    const API_AxonoPars& GetView() const { return view_; }
    void SetView(const API_AxonoPars& view) { view_ = view; }
    double GetScale() const { return scale_; }

private:
    API_AxonoPars view_;
    double scale_ = 1.0;
};

}  // namespace morvaine
