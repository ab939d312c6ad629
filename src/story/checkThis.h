#pragma once
#include "platform/audio/AudioSource.h"
#include "story/TutorialPointer.h"

/// The marker that asks the hero to look at something (a coin, a crate): the hero's entry
/// starts it and plays `checkPoint`; it removes itself 0.8 s later.
class checkThis final : public TutorialPointer {
  public:
    engine::Ref<engine::AudioSource> checkPoint;

    checkThis() : TutorialPointer(true, PointerRemoval{"destroyPointer", 0.8f}) {}

    static void describe(engine::Describer<checkThis>& d);

  protected:
    void heroArrived() override;
};
