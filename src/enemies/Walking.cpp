/*
 * Turns a signed speed into a body velocity and a sprite flip, keeping no state.
 */
#include "enemies/Walking.h"

#include "platform/physics/PhysicsBody.h"
#include "platform/render/SpriteRenderer.h"

namespace walking {

void move(engine::PhysicsBody& body, float speed) {
    body.setVelocity({speed, body.velocity().y});
}

void faceAlong(engine::SpriteRenderer& sprite, float speed) {
    // A speed of 3 sets the flip, -3 clears it.
    if (speed != 0) sprite.setFlipX(speed > 0);
}

}  // namespace walking
