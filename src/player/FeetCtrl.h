#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/ClassRegistry.h"
#include "platform/core/Ref.h"

class PlayerCtrl;

/// The hero's feet: a trigger under the hero on a child object of it. Landing on "Ground" or on
/// a "Platform" ends the hero's jump (only with the hero's SFXOn set); a "Platform" also carries
/// the hero while the feet touch it, and leaving any platform puts the hero back at the scene
/// root, also when the feet still touch another one.
class FeetCtrl : public engine::Behaviour {
  public:
    /// The hero object that platforms carry.
    engine::Ref<engine::GameObject> player;
    /// Where a landing's dust would rise; placed in scenes, unused by the feet's logic.
    engine::Ref<engine::GameObject> dustParticlePos;

    /// Takes the PlayerCtrl of the parent object (the hero).
    void onFirstFrame() override;
    void onTriggerEnter(engine::Collider& other) override;
    void onTriggerExit(engine::Collider& other) override;

    static void describe(engine::Describer<FeetCtrl>& d);

  private:
    engine::Ref<PlayerCtrl> playerCtrl;
};
