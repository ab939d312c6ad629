/*
 * Keeps a bullet flying by setting its speed anew every frame, and removes it when it touches the
 * hero.
 */
#include "enemies/EnemyBullet.h"

#include "enemies/Walking.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Contact.h"

void EnemyBullet::onFirstFrame() {
    rb = gameObject().getComponent<engine::PhysicsBody>();
}

void EnemyBullet::onFrame() {
    Move();
}

void EnemyBullet::onContactBegin(const engine::Contact& contact) {
    if (contact.otherObject().tag() == "Player") destroy(gameObject());
}

void EnemyBullet::Move() {
    // Repeating this each frame restores the horizontal speed after a collision has slowed the
    // bullet.
    walking::move(*rb, Speedz);
}

void EnemyBullet::describe(engine::Describer<EnemyBullet>& d) {
    d.field("Speedz", &EnemyBullet::Speedz).operation("Move", &EnemyBullet::Move);
}
