/*
 * Turns a gameplay event into sound by starting a prepared source, playing a clip at the event's
 * position, or both. soundOn is a member copy of the stored sound flag, filled in onFirstFrame and
 * updated by ToggleSound, so the cues that depend on it need not read the progress record.
 * PlayClipAtPoint stands apart: it is static and uses none of this state.
 */
#include "fx/AudioCtrl.h"

#include "core/LiveProgress.h"
#include "platform/core/Engine.h"
#include "platform/core/Errors.h"
#include "platform/ui/Image.h"

engine::Ref<AudioCtrl> AudioCtrl::instance;

namespace {

constexpr float tempAudioPitch = -3;

}  // namespace

void AudioCtrl::onFirstFrame() {
    // A controller that finds instance already set leaves it alone, yet still reads the switches
    // and updates its own buttons.
    if (!instance) instance = this;
    const GameData& switches = liveProgress();
    showSwitch(btnMusic, switches.playMusic, imgMusicOn, imgMusicOff);
    // Copied only after the music button is shown: if that throws, soundOn keeps its initial false
    // and the switched cues stay silent.
    soundOn = switches.playSound;
    showSwitch(btnSound, soundOn, imgSoundOn, imgSoundOff);
}

void AudioCtrl::PlayerJump(engine::Vec3 position) {
    // With the switch off neither the source nor the clip is touched, so a missing one raises no
    // error either.
    if (soundOn) startThenPlay(music5, playerAudio.playerJump, position);
}

void AudioCtrl::CoinPickup(engine::Vec3 position) {
    if (soundOn) startThenPlay(music6, playerAudio.coinPickup, position);
}

void AudioCtrl::FireBullets(engine::Vec3 position) {
    if (!soundOn) return;
    // The tag decides only about music2; the clip below plays for a player with another tag too.
    if (player->tag() == "Player") music2->play();
    playAt(playerAudio.fireBullets, position);
}

void AudioCtrl::EnemyExplosion(engine::Vec3 position) {
    if (soundOn) startThenPlay(music3, playerAudio.enemyExplosion, position);
}

void AudioCtrl::BreakableCrates(engine::Vec3 position) {
    // No prepared source takes part here, only the clip at the crate's position.
    if (soundOn) playAt(playerAudio.breakCrates, position);
}

void AudioCtrl::WaterSplash(engine::Vec3 position) {
    startThenPlay(music9, playerAudio.waterSplash, position);
}

void AudioCtrl::PowerUp(engine::Vec3 position) {
    startThenPlay(music1, playerAudio.powerUp, position);
}

void AudioCtrl::PowerUp2(engine::Vec3 position) {
    // Shares the powerUp clip with PowerUp and differs only in the source it starts; KeyFound2
    // relates to KeyFound in the same way.
    startThenPlay(music8, playerAudio.powerUp, position);
}

void AudioCtrl::CheckPointSOund(engine::Vec3 /*position*/) {
    // The source alone makes this cue. No clip is placed in the world, so the position has no use.
    music10->play();
}

void AudioCtrl::KeyFound(engine::Vec3 position) {
    startThenPlay(music4, playerAudio.keyFound, position);
}

void AudioCtrl::KeyFound2(engine::Vec3 position) {
    startThenPlay(music11, playerAudio.keyFound, position);
}

void AudioCtrl::EnemyHit(engine::Vec3 position) {
    playAt(playerAudio.enemyHit, position);
}

void AudioCtrl::PlayerDied(engine::Vec3 position) {
    startThenPlay(music7, playerAudio.playerDied, position);
}

// Both switches read the stored flag, show the new state, then store it: a button that is
// missing ends the toggle before the flag changes.
void AudioCtrl::ToggleSound() {
    // A reference, not a copy: the last assignment must reach the live progress record.
    GameData& switches = liveProgress();
    // Derived from the stored flag and not from soundOn, so the two agree afterwards even if the
    // record was changed elsewhere.
    soundOn = !switches.playSound;
    showSwitch(btnSound, soundOn, imgSoundOn, imgSoundOff);
    switches.playSound = soundOn;
}

void AudioCtrl::ToggleMusic() {
    GameData& switches = liveProgress();
    // A local is enough, since no cue asks for the music switch and so no member mirrors it.
    const bool on = !switches.playMusic;
    showSwitch(btnMusic, on, imgMusicOn, imgMusicOff);
    switches.playMusic = on;
}

engine::AudioSource& AudioCtrl::PlayClipAtPoint(engine::AudioSource& source,
                                                engine::Vec3 position) {
    // Taken from the source because a static method has no component of its own to ask.
    engine::Engine& game = source.engine();
    engine::GameObject& temp = game.createObject("TempAudio");
    temp.transform().setPosition(position);
    auto& copy = temp.addComponent<engine::AudioSource>();
    copy.setClip(source.clip());
    copy.setSettings(source.settings());
    // Set after the settings, so this pitch stands whatever they hold.
    copy.setPitch(tempAudioPitch);
    source.setPitch(tempAudioPitch);
    copy.play();
    // The removal is only scheduled here, so the returned reference is valid at first but dangles
    // once the clip's length has passed; callers must not keep it longer.
    game.destroy(temp, source.clip().length());
    return copy;
}

void AudioCtrl::startThenPlay(const engine::Ref<engine::AudioSource>& source,
                              const engine::AudioClip& clip, engine::Vec3 position) const {
    // Runs before playAt, which can throw: with an unset clip the source has already been started
    // when the error leaves the cue.
    source->play();
    playAt(clip, position);
}

void AudioCtrl::playAt(const engine::AudioClip& clip, engine::Vec3 position) const {
    // A cue whose clip was never placed ends there, logged, like any missing reference.
    if (!clip) throw engine::MissingReference("the cue's clip is not set in playerAudio");
    engine::AudioSource::playClipAtPoint(engine(), clip, position);
}

void AudioCtrl::showSwitch(const engine::Ref<engine::GameObject>& button, bool on,
                           const engine::Sprite& onPicture,
                           const engine::Sprite& offPicture) const {
    button->requireComponent<engine::Image>().setSprite(on ? onPicture : offPicture);
}

void AudioCtrl::describe(engine::Describer<AudioCtrl>& d) {
    // soundOn is not registered, as onFirstFrame overwrites it from the progress record anyway.
    d.field("playerAudio", &AudioCtrl::playerAudio)
        .field("audioFX", &AudioCtrl::audioFX)
        .field("player", &AudioCtrl::player)
        .field("btnSound", &AudioCtrl::btnSound)
        .field("btnMusic", &AudioCtrl::btnMusic)
        .field("imgSoundOn", &AudioCtrl::imgSoundOn)
        .field("imgSoundOff", &AudioCtrl::imgSoundOff)
        .field("imgMusicOn", &AudioCtrl::imgMusicOn)
        .field("imgMusicOff", &AudioCtrl::imgMusicOff)
        .field("music1", &AudioCtrl::music1)
        .field("music2", &AudioCtrl::music2)
        .field("music3", &AudioCtrl::music3)
        .field("music4", &AudioCtrl::music4)
        .field("music5", &AudioCtrl::music5)
        .field("music6", &AudioCtrl::music6)
        .field("music7", &AudioCtrl::music7)
        .field("music8", &AudioCtrl::music8)
        .field("music9", &AudioCtrl::music9)
        .field("music10", &AudioCtrl::music10)
        .field("music11", &AudioCtrl::music11)
        .operation("ToggleSound", &AudioCtrl::ToggleSound)
        .operation("ToggleMusic", &AudioCtrl::ToggleMusic);
}
