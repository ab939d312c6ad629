/*
 * Drives the dialogue as a chain of named delays in which each step schedules the next, while Info
 * and GodsSpeak answer the player at other moments. The names passed to invoke must match the
 * operations in describe.
 */
#include "story/heroTalk.h"

namespace {
constexpr float nextOfferedAfter = 10.5f;
constexpr float nextOfferedAgainAfter = 1;
constexpr float blinkStartsAfter = 0.5f;
}  // namespace

void heroTalk::onFirstFrame() {
    reading = false;
    anim->setEnabled(false);
    // The steps add up: 10.5 s to the first offer, 1 s to the second and 0.5 s to the blink, so 12
    // s in all.
    invoke("GodsSpeakDelay", nextOfferedAfter);
}

void heroTalk::Info() {
    showSpeaker(anim, "heavenTalks");
    // Called directly rather than scheduled, so the button is offered at once.
    GabrielSpeakDelay();
    play(music3);
}

void heroTalk::GodsSpeak() {
    play(music1);
    loadStoryScene("GodsIntro");
}

void heroTalk::GodsSpeakDelay() {
    offer(btnNext);
    invoke("BtnSpeakDelay", nextOfferedAgainAfter);
}

void heroTalk::BtnSpeakDelay() {
    offer(btnNext);
    invoke("BtnSpeakDelay2", blinkStartsAfter);
}

void heroTalk::BtnSpeakDelay2() {
    withholdForBlink(btnNext2);
}

void heroTalk::GabrielSpeakDelay() {
    offerForBlink(btnNext2);
}

void heroTalk::describe(engine::Describer<heroTalk>& d) {
    d.field("anim", &heroTalk::anim)
        .field("music1", &heroTalk::music1)
        .field("music2", &heroTalk::music2)
        .field("music3", &heroTalk::music3)
        .field("btnNext", &heroTalk::btnNext)
        .field("btnNext2", &heroTalk::btnNext2)
        .field("reading", &heroTalk::reading)
        .operation("Info", &heroTalk::Info)
        .operation("GodsSpeak", &heroTalk::GodsSpeak)
        .operation("GodsSpeakDelay", &heroTalk::GodsSpeakDelay)
        .operation("BtnSpeakDelay", &heroTalk::BtnSpeakDelay)
        .operation("BtnSpeakDelay2", &heroTalk::BtnSpeakDelay2)
        .operation("GabrielSpeakDelay", &heroTalk::GabrielSpeakDelay);
}
