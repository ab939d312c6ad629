#pragma once
#include "platform/physics/Collider.h"

namespace engine {

/// Static-ground collider built from the Tilemap on the same object ("TilemapCollider"): one box
/// per block of Tilemap::solidBlocks, so a long level costs a handful of shapes, not one per
/// tile. Call refresh() after changing the tilemap at run time.
class TilemapCollider : public Collider {
  public:
    static void describe(Describer<TilemapCollider>& d);

    void refresh() { geometryChanged(); }
    /// Throws std::invalid_argument when the object has no Tilemap or its tile size is not > 0.
    void buildShapes(ShapeSink& sink) const override;
};

}  // namespace engine
