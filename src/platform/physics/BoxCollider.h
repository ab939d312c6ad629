#pragma once
#include "platform/physics/Collider.h"

namespace engine {

/// A box collider ("BoxCollider"): a rectangle of `size` (metres, default 1 × 1) centred on the
/// collider's offset, turned and scaled with its object. `bevel` (metres, default 0) cuts
/// each corner off at 45°, that far along both sides: a body on bevelled corners slides over
/// the join of two surfaces of one height, where a sharp corner can meet the far surface's
/// side and stop.
class BoxCollider : public Collider {
  public:
    static void describe(Describer<BoxCollider>& d);

    Vec2 size() const { return size_; }
    void setSize(Vec2 size);
    float bevel() const { return bevel_; }
    void setBevel(float metres);

    void buildShapes(ShapeSink& sink) const override;

  private:
    Vec2 size_{1, 1};
    float bevel_ = 0;
};

}  // namespace engine
