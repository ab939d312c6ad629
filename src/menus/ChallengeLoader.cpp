/*
 * Loads the scene whose name the constructor built from the challenge number.
 */
#include "menus/ChallengeLoader.h"

#include "platform/core/Engine.h"

void ChallengeLoader::LogosDelay() {
    engine().loadScene(scene_);
}
