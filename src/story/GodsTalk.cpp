/*
 * Runs the gods' dialogues from a timing record that supplies the delays and Info's voice.
 */
#include "story/GodsTalk.h"

namespace {
constexpr float goddessRemovedAfter = 0.05f;
}  // namespace

void GodsTalk::onFirstFrame() {
    reading = false;
    anim->setEnabled(false);
    invoke("GodsSpeakDelay", timing_.nextOfferedAfter);
}

void GodsTalk::Info() {
    showSpeaker(anim, "heroTalk2");
    // Called directly, so btnNext is offered at once and its blink begins.
    GabrielSpeakDelay();
    removeAfter(timing_.infoRemovedAfter);
    // A pointer to member picks the source: music4 for heavenTalks, music5 for HeroSpecial.
    play(this->*timing_.infoVoice);
}

void GodsTalk::Info2() {
    showSpeaker(anim, "GoddessAisha");
    removeAfter(goddessRemovedAfter);
    play(music5);
}

void GodsTalk::GodsSpeakDelay() {
    offer(btnNext);
}

void GodsTalk::BtnSpeakDelay2() {
    withholdForBlink(btnNext);
}

void GodsTalk::GabrielSpeakDelay() {
    offerForBlink(btnNext);
}
