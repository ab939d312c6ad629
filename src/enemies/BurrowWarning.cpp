/*
 * Polls the Spawner on the same object each frame and, while its next copy is at most `lead`
 * seconds away, shows the dirt and swings the mound.
 */
#include "enemies/BurrowWarning.h"

#include "menus/PlayerSettings.h"
#include "platform/core/Engine.h"
#include "platform/core/GameTime.h"
#include "platform/core/Transform.h"

namespace {

/// Times a second the shaking mound swaps sides.
constexpr double shakeSwapsPerSecond = 16;

}  // namespace

void BurrowWarning::onFirstFrame() {
    spawner = &gameObject().requireComponent<Spawner>();
    stillMound = PlayerSettings::reducedFlashingIn(engine().settings());
    // Puts mound and dirt in their right state at once; it needs both values set above.
    onFrame();
}

void BurrowWarning::onFrame() {
    const bool shown = warning();
    dirt->setActive(shown);
    // The product's whole part picks the side by being even or odd: at 1.00 s it is 16, so left;
    // at 1.07 s it is 17, so right.
    const bool leftSide = static_cast<long>(time().time * shakeSwapsPerSecond) % 2 == 0;
    const float offset = shown && !stillMound ? (leftSide ? -shake : shake) : 0;
    mound->transform().setLocalPosition({offset, 0, 0});
}

bool BurrowWarning::warning() const {
    const float toSpawn = spawner->secondsToNextSpawn();
    return toSpawn > 0 && toSpawn <= lead;
}

void BurrowWarning::describe(engine::Describer<BurrowWarning>& d) {
    d.field("mound", &BurrowWarning::mound)
        .field("dirt", &BurrowWarning::dirt)
        .field("lead", &BurrowWarning::lead)
        .field("shake", &BurrowWarning::shake);
}
