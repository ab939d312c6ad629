#pragma once
// Box2D's pair filter, fed by the layer matrix; for the physics implementation only.
#include <box2d/b2_world_callbacks.h>

namespace engine {

class LayerMatrix;

/// Lets two fixtures meet when the layers of their colliders' objects collide in the matrix.
/// The layer is read when Box2D first finds the pair.
class LayerContactFilter : public b2ContactFilter {
  public:
    /// The matrix is owned by the PhysicsWorld and outlives the filter.
    explicit LayerContactFilter(const LayerMatrix& matrix) : matrix_(matrix) {}
    bool ShouldCollide(b2Fixture* fixtureA, b2Fixture* fixtureB) override;

  private:
    const LayerMatrix& matrix_;
};

}  // namespace engine
