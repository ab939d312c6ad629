#pragma once
#include "platform/physics/Collider.h"

namespace engine {

/// A box collider ("BoxCollider"): a rectangle of `size` (metres, default 1 × 1) centred on the
/// collider's offset, turned and scaled with its object.
class BoxCollider : public Collider {
  public:
    static void describe(Describer<BoxCollider>& d);

    Vec2 size() const { return size_; }
    void setSize(Vec2 size);

    void buildShapes(ShapeSink& sink) const override;

  private:
    Vec2 size_{1, 1};
};

}  // namespace engine
