/*
 * Answers Box2D's question whether two fixtures may touch by finding the collider behind each and
 * looking up their objects' layers in the matrix.
 */
#include "platform/physics/detail/LayerContactFilter.h"

#include "platform/core/GameObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/LayerMatrix.h"
#include "platform/physics/detail/FixtureLookup.h"

namespace engine {

bool LayerContactFilter::ShouldCollide(b2Fixture* fixtureA, b2Fixture* fixtureB) {
    return matrix_.collides(colliderOf(*fixtureA).gameObject().layer(),
                            colliderOf(*fixtureB).gameObject().layer());
}

}  // namespace engine
