#pragma once
#include <optional>
#include <string_view>

#include "platform/core/Behaviour.h"
#include "platform/core/ClassRegistry.h"
#include "platform/core/Ref.h"
#include "platform/physics/Collider.h"
#include "platform/render/Animator.h"

namespace engine {
class AudioClip;
}

/// When a pointer removes itself after the hero has reached it.
struct PointerRemoval {
    /// The operation the pointer schedules on itself by name.
    std::string_view operation;
    /// Seconds of game time from the hero's entry.
    float delay;
};

/// A hint of a tutorial level (an arrow, a hand, a marker) on an object with a trigger: it
/// stands still until the hero (a collider tagged "Player") enters the trigger, then plays its
/// animation and sound, and removes itself a little later. Other colliders leave it waiting.
/// Each entry before the removal plays the hint again and schedules one more removal; the
/// first one ends it. The removal runs on game time, so a paused game keeps the hint on screen.
class TutorialPointer : public engine::Behaviour {
  public:
    /// The hint's animation; switched off before the first frame until the hero arrives.
    engine::Ref<engine::Animator> anim;

    void onFirstFrame() override;
    void onTriggerEnter(engine::Collider& other) override;

  protected:
    /// `stillAtStart`: whether the hint stands still until the hero arrives; `removal`: none for
    /// a pointer that stays.
    TutorialPointer(bool stillAtStart, std::optional<PointerRemoval> removal)
        : stillAtStart_(stillAtStart), removal_(removal) {}

    /// What the hero's entry does, in order, before the removal is scheduled.
    virtual void heroArrived() = 0;

    /// Logs "lets start pointing" and starts the hint's animation.
    void startPointing();
    /// Plays a clip once at the pointer's position at full volume.
    void playClipHere(const engine::AudioClip& clip) const;
    /// Removes the pointer's object; the removal operation of the pointers that only go.
    void removePointer();

  private:
    bool stillAtStart_;
    std::optional<PointerRemoval> removal_;
};
