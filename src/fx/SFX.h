#pragma once
#include "platform/core/FieldCodec.h"
#include "platform/core/ObjectTemplate.h"
#include "platform/core/Templates.h"

/// The effect templates of a scene, placed with the effects controller.
struct SFX {
    /// The sparkle of a coin pickup.
    engine::ObjectTemplate sfx_coin_pickup;
    /// The sparkle of bullets, power-ups, big coins and keys.
    engine::ObjectTemplate sfx_bullet_pickup;
    /// The puff of a stomped enemy.
    engine::ObjectTemplate sfx_playerLands;
    /// The two fragments of a broken box.
    engine::ObjectTemplate sfx_fragmenet_1;
    engine::ObjectTemplate sfx_fragmenet_2;
    engine::ObjectTemplate sfx_splash;
    engine::ObjectTemplate sfx_enemy_explosion;

    /// The field names scene data uses.
    static void describe(engine::Fields<SFX>& fields);
};
