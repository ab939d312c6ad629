#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/ClassRegistry.h"
#include "platform/core/Ref.h"
#include "platform/core/Vec.h"
#include "platform/physics/PhysicsBody.h"

class Shake;

/// The hero's magic bullet, on the bullet templates (tagged "PlayerBullet", with a trigger
/// collider on a body of its own). It flies at `velocity`, set again every frame, so neither
/// gravity nor a push bends its flight for longer than a frame. A bullet entering an object
/// tagged "Enemy" or "LavaRock" shakes the screen, hands the object to
/// GameCtrl::BulletHitEnemy (which removes it and drops a big coin) and removes itself; it
/// flies on through everything else and never removes itself otherwise (its template does).
class PlayerBulletCtrl : public engine::Behaviour {
  public:
    /// Units per second; a value of each template (left: towards −x, right: towards +x).
    engine::Vec2 velocity;

    /// Takes its own body and the Shake of the object tagged "ScreenShake"; without that object
    /// the step ends in an error and every hit then ends in one before anything is removed.
    void onFirstFrame() override;
    void onFrame() override;
    void onTriggerEnter(engine::Collider& other) override;

    static void describe(engine::Describer<PlayerBulletCtrl>& d);

  private:
    static bool isTarget(const engine::GameObject& object);

    engine::Ref<engine::PhysicsBody> rb;
    engine::Ref<Shake> shake;
};
