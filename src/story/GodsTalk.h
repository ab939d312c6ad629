#pragma once
#include "story/GodsVoices.h"

/// What sets the two gods' dialogues apart.
struct GodsTalkTiming {
    /// Seconds from the start until `btnNext` is offered.
    float nextOfferedAfter;
    /// Seconds from Info to the removal of the component's object.
    float infoRemovedAfter;
    /// The voice Info plays.
    engine::Ref<engine::AudioSource> GodsVoices::*infoVoice;
    /// Seconds from GoddessSpeak to the hero choice.
    float goddessWait;
};

/// A dialogue in the gods' hall with the speakers' panels: the gods' words stand in the scene
/// from the start, and `btnNext` is offered once they have been read. Info shows the hero's
/// answer (the animator state "heroTalk2"), Info2 and Info3 the goddess ("GoddessAisha"); each
/// removes the component's object a moment later, so such a component answers once (it sits
/// on the button that asks, which goes with it).
class GodsTalk : public GodsVoices {
  public:
    /// The animator of the speakers' panels; off until an Info.
    engine::Ref<engine::Animator> anim;
    /// The button for going on; it blinks while an Info's chain runs.
    engine::Ref<engine::Button> btnNext;
    /// Kept for scene data; cleared before the first frame and read by nothing.
    bool reading = false;

    void onFirstFrame() override;

    /// Shows the hero's answer, offers `btnNext` and starts its blink, plays the answer's voice,
    /// and removes the component's object shortly after.
    void Info();
    /// Shows the goddess, plays `music5` and removes the component's object 0.05 s later.
    void Info2();
    void Info3() { Info2(); }

    // The schedule, run by name.
    void GodsSpeakDelay();
    void BtnSpeakDelay2();
    void GabrielSpeakDelay();

  protected:
    explicit GodsTalk(const GodsTalkTiming& timing)
        : GodsVoices(timing.goddessWait), timing_(timing) {}

    template <class T>
    static void describeTalk(engine::Describer<T>& d) {
        describeVoices(d);
        d.field("anim", &GodsTalk::anim)
            .field("btnNext", &GodsTalk::btnNext)
            .field("reading", &GodsTalk::reading)
            .operation("Info", &GodsTalk::Info)
            .operation("Info2", &GodsTalk::Info2)
            .operation("Info3", &GodsTalk::Info3)
            .operation("GodsSpeakDelay", &GodsTalk::GodsSpeakDelay)
            .operation("BtnSpeakDelay2", &GodsTalk::BtnSpeakDelay2)
            .operation("GabrielSpeakDelay", &GodsTalk::GabrielSpeakDelay);
    }

  private:
    const GodsTalkTiming& timing_;
};
