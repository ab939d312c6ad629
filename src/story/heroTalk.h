#pragma once
#include "story/Dialogue.h"

/// The dialogue of the scene in which the hero meets Gabriel. The hero's lines stand in the
/// scene from the start; at 10.5 s the button for going on (`btnNext`) is offered, and from
/// 12 s the button that calls Gabriel (`btnNext2`) blinks: withheld for 5 s, offered for 5 s.
/// Calling Gabriel (Info) shows his panel and starts one more blink beside any that runs;
/// going on (GodsSpeak) leads to "GodsIntro".
class heroTalk : public Dialogue {
  public:
    /// The animator of the speakers' panels; off until Info. Its state "heavenTalks" shows
    /// Gabriel.
    engine::Ref<engine::Animator> anim;
    /// Played on going on to the gods.
    engine::Ref<engine::AudioSource> music1;
    /// Kept for scene data; nothing plays it.
    engine::Ref<engine::AudioSource> music2;
    /// Gabriel's voice, played by Info.
    engine::Ref<engine::AudioSource> music3;
    /// The button for going on, offered at 10.5 s.
    engine::Ref<engine::Button> btnNext;
    /// The button that calls Gabriel; it blinks from 12 s on.
    engine::Ref<engine::Button> btnNext2;
    /// Kept for scene data; cleared before the first frame and read by nothing.
    bool reading = false;

    void onFirstFrame() override;

    /// Shows Gabriel's panel, offers `btnNext2` and starts one more blink, plays his voice.
    void Info();
    /// Plays `music1` and loads "GodsIntro".
    void GodsSpeak();

    // The schedule, run by name.
    void GodsSpeakDelay();
    void BtnSpeakDelay();
    void BtnSpeakDelay2();
    void GabrielSpeakDelay();

    static void describe(engine::Describer<heroTalk>& d);
};
