/*
 * Moves a sky element by its body's velocity and checks its limits on every frame. The first frame
 * resolves the parent and the left limit and gives the speed its sign, which the later frames rely
 * on.
 */
#include "worldmap/LS_BackgroundSky.h"

#include "platform/core/Errors.h"
#include "platform/physics/PhysicsBody.h"
#include "platform/render/Renderer.h"

namespace {

/// How far inside the opposite limit a wrapped element comes back, in world units.
constexpr float reentryDepth = 10;

}  // namespace

void LS_BackgroundSky::onFirstFrame() {
    engine::GameObject* parent = gameObject().parent();
    if (!parent)
        throw engine::MissingReference("'" + gameObject().name() +
                                       "' drifts inside its parent, and has none");
    Background = parent;
    vStart = &parent->requireChild("Start");
    if (vDirection == Direction::West) Speed = -Speed;
}

void LS_BackgroundSky::onFrame() {
    if (IsIn()) gameObject().requireComponent<engine::PhysicsBody>().setVelocity({Speed, 0});
}

// More than a query: an element outside the limits is moved before false is returned. The span
// between the limits must exceed 10 units, or the re-entry point would lie beyond the opposite
// limit.
bool LS_BackgroundSky::IsIn() {
    const float x = transform().position().x;
    const float left = vStart->transform().position().x;
    // The parent's position is taken as the picture's middle: at x 0 with a width of 40 the right
    // limit is 20.
    const float right = Background->transform().position().x +
                        Background->requireComponent<engine::Renderer>().worldBounds().width / 2;
    if (x > right) {
        RespawnObject(left + reentryDepth);
        return false;
    }
    if (x < left) {
        RespawnObject(right - reentryDepth);
        return false;
    }
    return true;
}

void LS_BackgroundSky::RespawnObject(float vSpawnXPosition) {
    const engine::Vec3 at = transform().position();
    transform().setPosition({vSpawnXPosition, at.y, at.z});
}

void LS_BackgroundSky::describe(engine::Describer<LS_BackgroundSky>& d) {
    d.field("Speed", &LS_BackgroundSky::Speed).field("vDirection", &LS_BackgroundSky::vDirection);
}
