#pragma once
#include "platform/audio/AudioClip.h"
#include "platform/core/Behaviour.h"
#include "platform/core/ClassRegistry.h"
#include "platform/core/Ref.h"
#include "platform/render/Animator.h"

/// What the two power-up pickups share: an animator that stays still until the hero takes the
/// pickup, a sound played where it is, and its removal a moment later. What the pickup gives the
/// hero is the hero's side (its tag). Every entry of the hero plays the show again and asks for
/// one more removal; the first one due removes it.
class PowerUpPickup : public engine::Behaviour {
  public:
    engine::Ref<engine::Animator> anim;
    /// Played once at the pickup when taken.
    engine::AudioClip audio;

    /// Holds the animator still.
    void onFirstFrame() override;
    /// Removes the pickup's object; run by name after the pickup.
    void destroyPointer();

  protected:
    /// Logs "lets start pointing" and starts the animator.
    void startShow();
    /// Plays `audio` at the pickup at `volume` and removes the pickup after `seconds`.
    void endShow(float volume, float seconds);

    template <class T>
    static void describePickup(engine::Describer<T>& d) {
        d.field("anim", static_cast<engine::Ref<engine::Animator> T::*>(&PowerUpPickup::anim))
            .field("audio", static_cast<engine::AudioClip T::*>(&PowerUpPickup::audio))
            .operation("destroyPointer",
                       static_cast<void (T::*)()>(&PowerUpPickup::destroyPointer));
    }
};
