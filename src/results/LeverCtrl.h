#pragma once
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/ClassRegistry.h"
#include "platform/core/Ref.h"
#include "platform/core/Vec.h"
#include "platform/physics/PhysicsBody.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"

/// The level's exit lever, shown by the boss key (GameCtrl::ShowLever). When the hero (tagged
/// "Player") enters its trigger: `dog` is pushed by `jumpSpeed`, the box colliders of `stairs`
/// are switched off, the lever shows `leverPulled`, and 3 s later the level is complete. Every
/// entry does all of it again.
class LeverCtrl : public engine::Behaviour {
  public:
    /// A character with a body, pushed when the lever is pulled (the captive it frees).
    engine::Ref<engine::GameObject> dog;
    /// The push, as one force (continuous mode).
    engine::Vec2 jumpSpeed{};
    /// Stairs that give way when the lever is pulled.
    std::vector<engine::Ref<engine::GameObject>> stairs;
    /// The lever's picture once pulled.
    engine::Sprite leverPulled;

    /// Takes the body of `dog` and the lever's own sprite renderer.
    void onFirstFrame() override;
    void onTriggerEnter(engine::Collider& other) override;
    /// GameCtrl::LevelComplete; run by name 3 s after a pull.
    void ShowLevelCompleteMenu();

    static void describe(engine::Describer<LeverCtrl>& d);

  private:
    engine::Ref<engine::PhysicsBody> rb;
    engine::Ref<engine::SpriteRenderer> sr;
};
