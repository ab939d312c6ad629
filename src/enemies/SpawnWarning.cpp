/*
 * Turns the countdown of the Spawner on the same object into a visible cue, working out the dirt's
 * visibility and the mound's offset afresh each frame.
 */
#include "enemies/SpawnWarning.h"

#include "menus/PlayerSettings.h"
#include "platform/core/Engine.h"
#include "platform/core/GameTime.h"
#include "platform/core/Transform.h"

namespace {

/// Times a second the shaking mound swaps sides.
constexpr double shakeSwapsPerSecond = 16;

}  // namespace

void SpawnWarning::onFirstFrame() {
    spawner = &gameObject().requireComponent<Spawner>();
    stillMound = PlayerSettings::reducedFlashingIn(engine().settings());
    onFrame();
}

void SpawnWarning::onFrame() {
    const bool shown = warning();
    dirt->setActive(shown);
    const bool leftSide = static_cast<long>(time().time * shakeSwapsPerSecond) % 2 == 0;
    // Outside the warning, or with reduced flashing, the offset is 0, which brings the mound back
    // to its centre instead of leaving it at one side.
    const float offset = shown && !stillMound ? (leftSide ? -shake : shake) : 0;
    mound->transform().setLocalPosition({offset, 0, 0});
}

bool SpawnWarning::warning() const {
    const float toSpawn = spawner->secondsToNextSpawn();
    // A countdown of 0 means a copy is due, so the warning is already over; with `lead` 1 it shows
    // at 0.4 and at 1 but not at 1.2.
    return toSpawn > 0 && toSpawn <= lead;
}

void SpawnWarning::describe(engine::Describer<SpawnWarning>& d) {
    d.field("mound", &SpawnWarning::mound)
        .field("dirt", &SpawnWarning::dirt)
        .field("lead", &SpawnWarning::lead)
        .field("shake", &SpawnWarning::shake);
}
