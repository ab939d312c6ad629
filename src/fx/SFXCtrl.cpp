/*
 * Answers each effect request by copying a template to a position; breaking a box also asks
 * AudioCtrl for a sound. This controller's instance is set at creation, AudioCtrl's only in its
 * first frame, so a box must not break before then.
 */
#include "fx/SFXCtrl.h"

#include <exception>

#include "fx/AudioCtrl.h"

engine::Ref<SFXCtrl> SFXCtrl::instance;

namespace {

/// How far the fragments of a broken box fly apart.
constexpr float fragmentSpread = 0.3f;

}  // namespace

void SFXCtrl::onCreate() {
    if (!instance) instance = this;
}

void SFXCtrl::ShowCoinSparkle(engine::Vec3 position) {
    try {
        instantiate(sfx.sfx_coin_pickup, position);
    } catch (const std::exception&) {
        log("you forgot to assign sfx coin pickup effect in the inspector");
    }
}

void SFXCtrl::ShowBulletSparkle(engine::Vec3 position) {
    instantiate(sfx.sfx_bullet_pickup, position);
}

void SFXCtrl::ShowKeySparkle(int keyNumber) {
    // Copies the references only. A marker is followed just for the key asked for, so an unset
    // key2 does not disturb key 0.
    const engine::Ref<engine::GameObject> markers[] = {key0, key1, key2};
    engine::Vec3 place{};
    // The range test guards the array index: -1 or 3 skips the lookup and place stays at zero.
    if (keyNumber >= 0 && keyNumber < 3) place = markers[keyNumber]->transform().position();
    instantiate(sfx.sfx_bullet_pickup, place);
}

void SFXCtrl::ShowSplash(engine::Vec3 position) {
    instantiate(sfx.sfx_splash, position);
}

void SFXCtrl::EnemyExplosion(engine::Vec3 position) {
    instantiate(sfx.sfx_enemy_explosion, position);
}

void SFXCtrl::ShowEnemyPoof(engine::Vec3 position) {
    instantiate(sfx.sfx_playerLands, position);
}

void SFXCtrl::HandleBoxBreaking(engine::Vec3 position) {
    const float d = fragmentSpread;
    // For a box at (2, 1) the four pieces appear at (1.7, 1), (2.3, 1), (1.7, 0.7) and (2.3, 1.3).
    instantiate(sfx.sfx_fragmenet_1, position + engine::Vec3{-d, 0, 0});
    instantiate(sfx.sfx_fragmenet_2, position + engine::Vec3{d, 0, 0});
    instantiate(sfx.sfx_fragmenet_2, position + engine::Vec3{-d, -d, 0});
    instantiate(sfx.sfx_fragmenet_1, position + engine::Vec3{d, d, 0});
    // Comes last, so a missing fragment template throws before the sound is requested.
    AudioCtrl::instance->BreakableCrates(position);
}

void SFXCtrl::describe(engine::Describer<SFXCtrl>& d) {
    d.field("sfx", &SFXCtrl::sfx)
        .field("key0", &SFXCtrl::key0)
        .field("key1", &SFXCtrl::key1)
        .field("key2", &SFXCtrl::key2)
        .operation("ShowKeySparkle", &SFXCtrl::ShowKeySparkle);
}
