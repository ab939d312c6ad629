/*
 * Maps scene-data names to the effect templates. The spelling "sfx_fragmenet" is part of those
 * names, so changing it here would break the match with existing data.
 */
#include "fx/SFX.h"

void SFX::describe(engine::Fields<SFX>& fields) {
    fields.field("sfx_coin_pickup", &SFX::sfx_coin_pickup)
        .field("sfx_bullet_pickup", &SFX::sfx_bullet_pickup)
        .field("sfx_playerLands", &SFX::sfx_playerLands)
        .field("sfx_fragmenet_1", &SFX::sfx_fragmenet_1)
        .field("sfx_fragmenet_2", &SFX::sfx_fragmenet_2)
        .field("sfx_splash", &SFX::sfx_splash)
        .field("sfx_enemy_explosion", &SFX::sfx_enemy_explosion);
}
