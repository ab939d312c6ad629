#pragma once

namespace engine {
class PhysicsBody;
class SpriteRenderer;
}  // namespace engine

/// What the walking enemies share: a walk that sets only the horizontal velocity, and the facing
/// that follows it. Enemy pictures face left; a flipped one faces right.
namespace walking {

/// Sets the body's horizontal velocity to `speed` (units per second, positive = right) and keeps
/// its vertical one, so the walker still falls and lands.
void move(engine::PhysicsBody& body, float speed);
/// Faces the sprite along `speed`: flipped (facing right) exactly when it is positive. A speed of
/// 0 leaves the facing as it is.
void faceAlong(engine::SpriteRenderer& sprite, float speed);

}  // namespace walking
