#pragma once
#include "fx/AudioManager.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/Behaviour.h"
#include "platform/core/ClassRegistry.h"
#include "platform/core/Ref.h"

/// A trigger that changes the background music to `newTrack` each time the hero (a collider
/// tagged "Player") enters it, through the scene's first AudioManager. Without a track it does
/// nothing.
class SwitchMusicTrigger : public engine::Behaviour {
  public:
    /// The music to change to; none leaves the music as it is.
    engine::AudioClip newTrack;

    /// Finds the scene's music manager: the first AudioManager on an active object.
    void onFirstFrame() override;
    /// Throws MissingReference when there is a track and the scene has no music manager.
    void onTriggerEnter(engine::Collider& other) override;

    static void describe(engine::Describer<SwitchMusicTrigger>& d);

  private:
    engine::Ref<AudioManager> theAM;
};
