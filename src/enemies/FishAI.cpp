/*
 * Pushes the fish up once, then leaves its path to physics while the sprite's flip follows the
 * vertical velocity.
 */
#include "enemies/FishAI.h"

#include "platform/core/GameObject.h"

void FishAI::onFirstFrame() {
    rb = gameObject().getComponent<engine::PhysicsBody>();
    sr = gameObject().getComponent<engine::SpriteRenderer>();
    FishJump();
    destroy(gameObject(), delay);
}

void FishAI::onFrame() {
    sr->setFlipY(rb->velocity().y <= 0);
}

void FishAI::FishJump() {
    rb->addForce({0, jumpSpeed});
}
