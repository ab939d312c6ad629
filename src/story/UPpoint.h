#pragma once
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "story/TutorialPointer.h"

/// The hint that points upwards (jump here): the hero's entry starts it, plays `music8` and the
/// clip `audio` once at the pointer; it removes itself 0.8 s later.
class UPpoint final : public TutorialPointer {
  public:
    engine::AudioClip audio;
    engine::Ref<engine::AudioSource> music8;

    UPpoint() : TutorialPointer(true, PointerRemoval{"destroyPointer", 0.8f}) {}

    static void describe(engine::Describer<UPpoint>& d);

  protected:
    void heroArrived() override;
};
