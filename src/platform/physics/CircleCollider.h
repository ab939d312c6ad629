#pragma once
#include "platform/physics/Collider.h"

namespace engine {

/// A circle collider ("CircleCollider") of `radius` metres (default 0.5) around the offset. A
/// scaled object scales the radius by the larger of its x and y scale.
class CircleCollider : public Collider {
  public:
    static void describe(Describer<CircleCollider>& d);

    float radius() const { return radius_; }
    void setRadius(float radius);

    void buildShapes(ShapeSink& sink) const override;

  private:
    float radius_ = 0.5f;
};

}  // namespace engine
