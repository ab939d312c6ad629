#pragma once
#include "platform/audio/AudioClip.h"
#include "platform/core/Behaviour.h"
#include "platform/core/ClassRegistry.h"

/// The sign at the entrance of a boss fight that has no boss object of its own. When the hero
/// (a collider tagged "Player") enters its box trigger it opens the fight once: the laugh sounds
/// at the sign, the sign's box collider is switched off (so it never fires again), the camera
/// stops following and the hero is held (GameCtrl::StopCameraFollow, which also stops the
/// scrolling background), and GameCtrl::ActivateEnemySpawner marks the moment. The sign is inert
/// while its box collider is off. Anything but the hero crossing it leaves it armed.
class SignCtrlNoBoss : public engine::Behaviour {
  public:
    /// The laugh played when the fight opens.
    engine::AudioClip BossLaugh;
    /// Volume of the laugh.
    float volume = 0.9f;

    void onTriggerEnter(engine::Collider& other) override;

    template <class T>
    static void describe(engine::Describer<T>& d) {
        d.field("BossLaugh", static_cast<engine::AudioClip T::*>(&SignCtrlNoBoss::BossLaugh))
            .field("volume", static_cast<float T::*>(&SignCtrlNoBoss::volume));
    }

  protected:
    /// What the fight's opening shows before the laugh; nothing without a boss.
    virtual void wakeBoss() {}

  private:
    void openFight(engine::GameObject& hero);
};
