#pragma once
#include "fx/SFX.h"
#include "platform/core/Behaviour.h"
#include "platform/core/ClassRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/core/Vec.h"

/// The one place where a scene's short visual effects are requested. Each request creates one or
/// more copies of an effect template at a position, without rotation; the copies look after
/// their own end. A missing template throws and ends the caller's step — except for the coin
/// sparkle, which only logs, so that a level without it still plays.
class SFXCtrl : public engine::Behaviour {
  public:
    /// The live effects controller of the scene; the first one created.
    static engine::Ref<SFXCtrl> instance;

    SFX sfx;
    /// Where the sparkle of key 0, 1 and 2 appears.
    engine::Ref<engine::GameObject> key0;
    engine::Ref<engine::GameObject> key1;
    engine::Ref<engine::GameObject> key2;

    void onCreate() override;

    /// Logs "you forgot to assign sfx coin pickup effect in the inspector" instead of failing
    /// when the sparkle cannot be created.
    void ShowCoinSparkle(engine::Vec3 position);
    void ShowBulletSparkle(engine::Vec3 position);
    /// At the key's marker for keys 0 to 2, at the origin for any other number.
    void ShowKeySparkle(int keyNumber);
    void ShowSplash(engine::Vec3 position);
    void EnemyExplosion(engine::Vec3 position);
    void ShowEnemyPoof(engine::Vec3 position);
    /// Four fragments around the box (two of each kind), then the crate sound.
    void HandleBoxBreaking(engine::Vec3 position);

    static void describe(engine::Describer<SFXCtrl>& d);
};
