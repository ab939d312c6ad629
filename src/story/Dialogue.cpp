/*
 * Small steps from which the story components build their schedules. The waits are calls by name,
 * so a subclass has to register the operations it relies on, such as "delayDestroy".
 */
#include "story/Dialogue.h"

#include <string>

#include "platform/core/Engine.h"

void Dialogue::delayDestroy() {
    destroy(gameObject());
}

void Dialogue::play(const engine::Ref<engine::AudioSource>& source) {
    source->play();
}

void Dialogue::showSpeaker(const engine::Ref<engine::Animator>& speakers, std::string_view state) {
    speakers->setEnabled(true);
    speakers->play(state);
}

void Dialogue::offer(const engine::Ref<engine::Button>& button) {
    button->setInteractable(true);
}

void Dialogue::removeAfter(float seconds) {
    invoke("delayDestroy", seconds);
}

void Dialogue::loadStoryScene(std::string_view scene) {
    engine().loadScene(scene);
}

// The two halves alternate through the subclass's operations: withheld at 0 s, offered at 5 s,
// withheld again at 10 s.
void Dialogue::withholdForBlink(const engine::Ref<engine::Button>& button) {
    button->setInteractable(false);
    invoke("GabrielSpeakDelay", blinkSeconds);
}

void Dialogue::offerForBlink(const engine::Ref<engine::Button>& button) {
    offer(button);
    invoke("BtnSpeakDelay2", blinkSeconds);
}
