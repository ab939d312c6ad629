#pragma once
#include "fx/AudioFX.h"
#include "fx/PlayerAudio.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Behaviour.h"
#include "platform/core/ClassRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/core/Vec.h"
#include "platform/render/Sprite.h"

/// The one place where a scene's sound cues are requested. A cue starts one of the prepared
/// sources music1 … music11 (from its beginning, with its own settings) and then plays a clip of
/// `playerAudio` once at the event's position at full volume. The cues of the hero's own
/// actions (jump, coins, firing, explosions, crates) are silent while the sound switch is off;
/// the others always sound.
///
/// It also owns the sound and music switches of the progress record (DataCtrl::instance) and
/// shows them on their buttons. A cue's missing source or clip throws and ends the caller's
/// step; a cue requested before the controller's first frame fails in the caller.
class AudioCtrl : public engine::Behaviour {
  public:
    /// The live audio controller of the scene; set before its first frame.
    static engine::Ref<AudioCtrl> instance;

    PlayerAudio playerAudio;
    AudioFX audioFX;
    /// The hero; only when it is tagged "Player" does firing start music2.
    engine::Ref<engine::GameObject> player;
    /// The switch buttons; their Image shows the switch.
    engine::Ref<engine::GameObject> btnSound;
    engine::Ref<engine::GameObject> btnMusic;
    engine::Sprite imgSoundOn;
    engine::Sprite imgSoundOff;
    engine::Sprite imgMusicOn;
    engine::Sprite imgMusicOff;
    engine::Ref<engine::AudioSource> music1;
    engine::Ref<engine::AudioSource> music2;
    engine::Ref<engine::AudioSource> music3;
    engine::Ref<engine::AudioSource> music4;
    engine::Ref<engine::AudioSource> music5;
    engine::Ref<engine::AudioSource> music6;
    engine::Ref<engine::AudioSource> music7;
    engine::Ref<engine::AudioSource> music8;
    engine::Ref<engine::AudioSource> music9;
    engine::Ref<engine::AudioSource> music10;
    engine::Ref<engine::AudioSource> music11;
    /// The sound switch as the cues see it: the stored switch from the first frame on, then
    /// whatever ToggleSound made it.
    bool soundOn = false;

    /// Becomes `instance`, reads the stored switches and shows them on both buttons.
    void onFirstFrame() override;

    // Cues, at the event's position.
    void PlayerJump(engine::Vec3 position);
    void CoinPickup(engine::Vec3 position);
    void FireBullets(engine::Vec3 position);
    void EnemyExplosion(engine::Vec3 position);
    void BreakableCrates(engine::Vec3 position);
    void WaterSplash(engine::Vec3 position);
    void PowerUp(engine::Vec3 position);
    void PowerUp2(engine::Vec3 position);
    void CheckPointSOund(engine::Vec3 position);
    void KeyFound(engine::Vec3 position);
    void KeyFound2(engine::Vec3 position);
    void EnemyHit(engine::Vec3 position);
    void PlayerDied(engine::Vec3 position);

    /// Flips the stored sound switch, the cues' switch and the button picture; saves nothing.
    void ToggleSound();
    /// Flips the stored music switch and the button picture; starts or stops no sound and saves
    /// nothing.
    void ToggleMusic();

    /// Plays the clip of `source` on a new object "TempAudio" at position with a copy of the
    /// source's settings, at pitch −3 (also set on `source`), and removes the object after the
    /// clip's length. Returns the new source, which lives until then.
    static engine::AudioSource& PlayClipAtPoint(engine::AudioSource& source, engine::Vec3 position);

    static void describe(engine::Describer<AudioCtrl>& d);

  private:
    void startThenPlay(const engine::Ref<engine::AudioSource>& source,
                       const engine::AudioClip& clip, engine::Vec3 position) const;
    void playAt(const engine::AudioClip& clip, engine::Vec3 position) const;
    void showSwitch(const engine::Ref<engine::GameObject>& button, bool on,
                    const engine::Sprite& onPicture, const engine::Sprite& offPicture) const;
};
