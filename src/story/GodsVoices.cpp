/*
 * Plays the shared voices and moves the story to its next scene, at once or after goddessWait_.
 */
#include "story/GodsVoices.h"

void GodsVoices::GodsSpeak() {
    play(music1);
    loadStoryScene("GodsIntro");
}

void GodsVoices::HeroSpeak() {
    play(music2);
}

void GodsVoices::GoddessSpeak() {
    invoke("GoddessSpeakDelay", goddessWait_);
}

void GodsVoices::GoddessSpeakDelay() {
    play(music3);
    loadStoryScene("SelectChar");
}
