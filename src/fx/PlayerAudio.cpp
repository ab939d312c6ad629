/*
 * Maps scene-data names to the clip members, each under the member's own name. AudioCtrl looks at
 * a clip only when its cue plays, so one left unset shows up there, as an error from playAt.
 */
#include "fx/PlayerAudio.h"

void PlayerAudio::describe(engine::Fields<PlayerAudio>& fields) {
    // A new clip needs an entry here besides its member, or scene data cannot fill it.
    fields.field("playerJump", &PlayerAudio::playerJump)
        .field("coinPickup", &PlayerAudio::coinPickup)
        .field("fireBullets", &PlayerAudio::fireBullets)
        .field("enemyExplosion", &PlayerAudio::enemyExplosion)
        .field("breakCrates", &PlayerAudio::breakCrates)
        .field("waterSplash", &PlayerAudio::waterSplash)
        .field("powerUp", &PlayerAudio::powerUp)
        .field("keyFound", &PlayerAudio::keyFound)
        .field("enemyHit", &PlayerAudio::enemyHit)
        .field("playerDied", &PlayerAudio::playerDied)
        .field("playerJump2", &PlayerAudio::playerJump2)
        .field("coinPickup2", &PlayerAudio::coinPickup2)
        .field("fireBullets2", &PlayerAudio::fireBullets2)
        .field("enemyExplosion2", &PlayerAudio::enemyExplosion2)
        .field("breakCrates2", &PlayerAudio::breakCrates2);
}
