/*
 * Records the earned stars and unlocks the next level through GameCtrl.
 */
#include "results/next.h"

#include "core/GameCtrl.h"
#include "fx/AudioCtrl.h"
#include "fx/SFXCtrl.h"

void next::recordStars(int stars) {
    // With levelNumber 4, the stars go to index 3.
    GameCtrl::instance->SetStarsAwarded(levelNumber - 1, stars);
}

void next::openNextLevel(engine::Vec3 button) {
    SFXCtrl::instance->ShowBulletSparkle(button);
    AudioCtrl::instance->KeyFound(button);
    GameCtrl::instance->UnlockLevel(levelNumber);
}
