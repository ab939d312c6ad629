#include "results/LevelCompleteCtrl.h"

#include "core/GameCtrl.h"
#include "fx/AudioCtrl.h"
#include "fx/SFXCtrl.h"

namespace {

/// The key-found cue of the button sounds in front of the panel.
constexpr float cueDepth = -17;

}  // namespace

void LevelCompleteCtrl::recordStars(int /*stars*/) {}

void LevelCompleteCtrl::openNextLevel(engine::Vec3 button) {
    AudioCtrl::instance->KeyFound({button.x, button.y, cueDepth});
    SFXCtrl::instance->ShowBulletSparkle(button);
    AudioCtrl::instance->KeyFound2(button);
    GameCtrl::instance->UnlockLevel(levelNumber);
    GameCtrl::instance->DeleteCheckpoint();
}
