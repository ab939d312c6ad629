#pragma once
#include "platform/audio/AudioSource.h"
#include "story/TutorialPointer.h"

/// A door of a tutorial level that opens when the hero arrives: the entry plays the door's
/// opening animation and `checkPoint`. The open door stays where it is; nothing is removed.
class doorOpen final : public TutorialPointer {
  public:
    engine::Ref<engine::AudioSource> checkPoint;

    doorOpen() : TutorialPointer(true, std::nullopt) {}

    static void describe(engine::Describer<doorOpen>& d);

  protected:
    void heroArrived() override;
};
