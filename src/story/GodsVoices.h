#pragma once
#include "story/Dialogue.h"

/// What the dialogues in the gods' hall share: five voices and the ways on. Going on to the
/// gods (GodsSpeak) leads to "GodsIntro"; the goddess's word (GoddessSpeak) leads, after a wait
/// that each dialogue sets, to the hero choice "SelectChar".
class GodsVoices : public Dialogue {
  public:
    /// Played on going on to the gods.
    engine::Ref<engine::AudioSource> music1;
    /// The hero's voice (HeroSpeak).
    engine::Ref<engine::AudioSource> music2;
    /// The goddess's voice, played as her scene moves on to the hero choice.
    engine::Ref<engine::AudioSource> music3;
    engine::Ref<engine::AudioSource> music4;
    engine::Ref<engine::AudioSource> music5;

    /// Plays `music1` and loads "GodsIntro".
    void GodsSpeak();
    /// Plays the hero's voice.
    void HeroSpeak();
    /// Schedules GoddessSpeakDelay after the dialogue's wait.
    void GoddessSpeak();
    /// Plays `music3` and loads "SelectChar".
    void GoddessSpeakDelay();

  protected:
    /// `goddessWait`: seconds of game time from GoddessSpeak to the hero choice.
    explicit GodsVoices(float goddessWait) : goddessWait_(goddessWait) {}

    /// Registers the voices and the ways on for a class of this family.
    template <class T>
    static void describeVoices(engine::Describer<T>& d) {
        d.field("music1", &GodsVoices::music1)
            .field("music2", &GodsVoices::music2)
            .field("music3", &GodsVoices::music3)
            .field("music4", &GodsVoices::music4)
            .field("music5", &GodsVoices::music5)
            .operation("GodsSpeak", &GodsVoices::GodsSpeak)
            .operation("HeroSpeak", &GodsVoices::HeroSpeak)
            .operation("GoddessSpeak", &GodsVoices::GoddessSpeak)
            .operation("GoddessSpeakDelay", &GodsVoices::GoddessSpeakDelay)
            .operation("delayDestroy", &GodsVoices::delayDestroy);
    }

  private:
    float goddessWait_;
};
