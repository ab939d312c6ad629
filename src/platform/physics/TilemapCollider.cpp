/*
 * Turns the solid blocks of the object's Tilemap into boxes for a shape sink, reading the map
 * afresh at each build and checking the tile size before the first box goes out.
 */
#include "platform/physics/TilemapCollider.h"

#include "platform/core/GameObject.h"
#include "platform/physics/PhysicsLimits.h"
#include "platform/physics/ShapeSink.h"
#include "platform/physics/Tilemap.h"

namespace engine {

void TilemapCollider::describe(Describer<TilemapCollider>& d) {
    describeCommon(d);
}

void TilemapCollider::buildShapes(ShapeSink& sink) const {
    const Tilemap* map = gameObject().getComponent<Tilemap>();
    if (!map) refuse("Tilemap", "is missing: the object needs a Tilemap component");
    const float size = map->tileSize();
    PhysicsLimits::require(size, PhysicsLimits::worldExtent, where("tileSize"));
    if (!(size > 0)) refuse("tileSize", "of the Tilemap must be greater than zero");
    for (const TileBlock& block : map->solidBlocks()) {
        const Vec2 extent{static_cast<float>(block.columns) * size,
                          static_cast<float>(block.rows) * size};
        const Vec2 topLeft{static_cast<float>(block.column) * size,
                           -static_cast<float>(block.row) * size};
        // The sink wants a centre: 3 by 2 tiles of 0.5 m from column 2, row 1 give corner (1,
        // -0.5), size (1.5, 1) and centre (1.75, -1) before the offset.
        sink.addBox(topLeft + Vec2{extent.x / 2, -extent.y / 2} + offset(), extent);
    }
}

}  // namespace engine
