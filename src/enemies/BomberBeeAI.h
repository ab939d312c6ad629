#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/ClassRegistry.h"
#include "platform/core/Vec.h"

/// A bomber bee. It hovers until woken (by its BeeActivator), then glides to where the hero stood
/// at that moment and explodes when it touches the ground or the hero: an explosion effect at
/// the object it hit (at that object's origin), and its own removal `destroyBeeDelay` seconds
/// later. Each touch of either before then explodes again. The bee deals no damage itself; the
/// hero takes it from the tag "Enemy" that the bee's template carries.
///
/// A bee needs a body of its own (dynamic, weightless) so that its contacts with the static
/// ground are seen; its glide moves the object, and with it the body.
class BomberBeeAI : public engine::Behaviour {
  public:
    /// Seconds of game time from an explosion to the bee's removal.
    float destroyBeeDelay = 0;
    /// The duration of the glide to the hero in seconds (not a speed).
    float beeSpeed = 0;

    void onContactBegin(const engine::Contact& contact) override;

    /// Glides to `playerPos` over `beeSpeed` seconds, replacing a glide under way; plays the
    /// animator's "dive" when the bee has an Animator.
    void ActivateBee(engine::Vec3 playerPos);

    static void describe(engine::Describer<BomberBeeAI>& d);
};
