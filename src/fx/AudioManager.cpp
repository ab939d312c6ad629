/*
 * Changes the track on one source in a fixed order: stop, swap the clip, play.
 */
#include "fx/AudioManager.h"

void AudioManager::ChangeBgm(const engine::AudioClip& clip) {
    engine::AudioSource& music = *BGM;
    music.stop();
    music.setClip(clip);
    music.play();
}

void AudioManager::describe(engine::Describer<AudioManager>& d) {
    d.field("BGM", &AudioManager::BGM);
}
