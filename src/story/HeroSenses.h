#pragma once
#include "platform/audio/AudioSource.h"
#include "story/TutorialPointer.h"

/// The marker that opens the hero-senses panel: the hero's entry asks the level controller to
/// show the panel (which stops the level timer and the hero's controls until the panel is
/// closed), starts the marker and plays `checkPoint`; it removes itself 0.8 s later. Its
/// animation plays from the start as the scene sets it.
class HeroSenses final : public TutorialPointer {
  public:
    engine::Ref<engine::AudioSource> checkPoint;

    HeroSenses() : TutorialPointer(false, PointerRemoval{"destroyPointer", 0.8f}) {}

    static void describe(engine::Describer<HeroSenses>& d);

  protected:
    void heroArrived() override;
};
