#pragma once
#include <gtest/gtest.h>

#include "core/TestLevel.h"
#include "platform/input/Input.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsBody.h"
#include "platform/render/Animator.h"
#include "player/PlayerCtrl.h"

/// The test level with the cat chosen, after its first frame: the hero floats weightless at
/// (2, 1) with its pool at 20 of 20, until standOnGround gives it ground and weight. Keys are
/// the game's: Space jumps, X fires, the arrows run.
class HeroLevel : public testing::Test {
  protected:
    HeroLevel() {
        level.engine().settings().setString("SelectedPlayer", "Cat");
        start();
    }
    /// Loads the level afresh and runs its first frame.
    void start() {
        level.load();
        cat_ = &level.object("Cat");
        level.frames(1);
    }

    /// The cat, wherever it is in the hierarchy (a platform may carry it).
    engine::GameObject& cat() { return *cat_; }
    PlayerCtrl& hero() { return cat().requireComponent<PlayerCtrl>(); }
    engine::PhysicsBody& body() { return cat().requireComponent<engine::PhysicsBody>(); }
    int state() { return cat().requireComponent<engine::Animator>().integer("State"); }
    engine::Input& input() { return engine::Input::of(level.engine()); }

    void hold(engine::Key key) { input().setKey(key, true); }
    void release(engine::Key key) { input().setKey(key, false); }
    /// Down in one frame, up before the next.
    void tap(engine::Key key) {
        hold(key);
        level.frames(1);
        release(key);
    }

    /// A floor on the "Ground" layer whose top is the hero's bottom, and gravity on the hero;
    /// returns once the hero stands on it.
    void standOnGround() {
        engine::GameObject& ground = level.engine().createObject("Floor");
        ground.setLayer(TestLevel::groundLayer);
        ground.addComponent<engine::BoxCollider>().setSize({40, 1});
        body().setGravityScale(1);
        level.run(0.3f);
        ASSERT_TRUE(hero().isGrounded);
    }

    TestLevel level;

  private:
    engine::GameObject* cat_ = nullptr;
};
