#pragma once
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "story/TutorialPointer.h"

/// The hint that asks the hero to wait (for a platform, a gap in the fire): the hero's entry
/// starts it and plays the clip `audio` once at the pointer; it removes itself 0.8 s later.
class WaitPointer final : public TutorialPointer {
  public:
    engine::AudioClip audio;
    /// Kept for scene data; nothing plays it.
    engine::Ref<engine::AudioSource> music7;

    WaitPointer() : TutorialPointer(true, PointerRemoval{"destroyPointer", 0.8f}) {}

    static void describe(engine::Describer<WaitPointer>& d);

  protected:
    void heroArrived() override;
};
