#pragma once
#include <vector>

#include "platform/physics/Collider.h"

namespace engine {

/// A line of connected two-sided segments for ground and walls ("EdgeCollider"). `points` are in
/// the object's frame, shifted by the offset; at least two, neighbours apart. Default: a
/// segment from (-0.5, 0) to (0.5, 0). Edges have no area: point queries never hit them.
class EdgeCollider : public Collider {
  public:
    static void describe(Describer<EdgeCollider>& d);

    const std::vector<Vec2>& points() const { return points_; }
    void setPoints(std::vector<Vec2> points);

    void buildShapes(ShapeSink& sink) const override;

  private:
    std::vector<Vec2> points_{{-0.5f, 0}, {0.5f, 0}};
};

}  // namespace engine
