/*
 * Waits from the first frame for a single call of godsDelay, which changes the scene.
 */
#include "story/GodsIntroDelay.h"

#include "platform/core/Engine.h"

namespace {
constexpr float hallShownFor = 1.7f;
}  // namespace

void GodsIntroDelay::onFirstFrame() {
    invoke("godsDelay", hallShownFor);
}

void GodsIntroDelay::godsDelay() {
    engine().loadScene("storyLine2");
    // Runs after the load is asked for, so it needs this component to outlast the loadScene call.
    music1->play();
}

void GodsIntroDelay::describe(engine::Describer<GodsIntroDelay>& d) {
    d.field("music1", &GodsIntroDelay::music1)
        .field("heroSpeak", &GodsIntroDelay::heroSpeak)
        .operation("godsDelay", &GodsIntroDelay::godsDelay);
}
