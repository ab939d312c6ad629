/*
 * Puts a sign into a test level and checks what happens when the hero or some other body passes
 * through it. The fixture's helpers place the sign, move the hero in and out by setting the
 * position, or fly a tagged body across. Others read the outcome from active flags, the sound
 * record, the camera component and the background's texture. A sign must be made first, since that
 * also creates the Arena that arenaShown looks up.
 */
#include <gtest/gtest.h>

#include <string>

#include "enemies/EnemyLevel.h"
#include "platform/audio/AudioSystem.h"
#include "platform/input/Input.h"
#include "platform/physics/BoxCollider.h"
#include "player/PlayerCtrl.h"

namespace {

/// The test level with a sign of some class standing at (6, 1), a trigger of 1 × 2, and an
/// inactive "Arena" for a boss sign to show. The hero floats at (2, 1).
class Sign : public testing::Test {
  protected:
    // The "fields" key is left out when no fields are given. One frame has already run when the
    // sign is returned, so whatever a caller sets on it afterwards arrives later than that frame.
    engine::GameObject& sign(const std::string& signClass,
                             const nlohmann::json& fields = nlohmann::json::object()) {
        enemies.level.engine().createObject("Arena").setActive(false);
        nlohmann::json component = {{"class", signClass}};
        if (!fields.empty()) component["fields"] = fields;
        engine::GameObject& sign = enemies.place(
            {{"name", "Sign"},
             {"components",
              {{{"class", "BoxCollider"}, {"fields", {{"size", {1, 2}}, {"isTrigger", true}}}},
               component}}},
            {6, 1, 0});
        enemies.level.frames(1);
        return sign;
    }
    // The two object references are set by path on the live component, after the sign's first
    // frame but before any hero enters.
    engine::GameObject& bossSign() {
        engine::GameObject& made = sign("SignCtrl", {{"BossLaugh", "keyFound"}});
        auto& ctrl = *made.componentByClass("SignCtrl");
        ctrl.setField("bossOn", "Arena");
        ctrl.setField("bossHealthText", "Canvas/BossHealth");
        return made;
    }
    void heroIn() {
        enemies.hero().transform().setPosition({6, 1, 0});
        enemies.level.frames(2);
    }
    void heroOut() {
        enemies.hero().transform().setPosition({2, 1, 0});
        enemies.level.frames(2);
    }
    /// A weightless body tagged `tag` flying through the sign from the left.
    void crosser(const std::string& tag) {
        // The sign spans x from 5.5 to 6.5. Starting at 4.5 with speed 10, half a second carries
        // the body about 5 units, to 9.5, so it enters the trigger and leaves it again.
        engine::GameObject& thing = enemies.wall(tag, {4.5f, 1, 0}, {0.4f, 0.4f});
        thing.addComponent<engine::PhysicsBody>().setGravityScale(0);
        thing.getComponent<engine::PhysicsBody>()->setVelocity({10, 0});
        enemies.level.run(0.5f);
    }
    bool arenaShown() { return enemies.level.object("Arena").activeSelf(); }
    int laughs() { return enemies.level.audio().timesPlayed("keyFound"); }
    bool cameraFollows() {
        return enemies.level.object("Camera").componentByClass("CameraCtrl")->enabled();
    }
    // Scrolling is measured on the material's texture offset, not on the position of the object.
    float backgroundOffset() {
        return enemies.level.object("Far hills")
            .requireComponent<engine::SpriteRenderer>()
            .material()
            .textureOffset.x;
    }

    EnemyLevel enemies;
};

TEST_F(Sign, TheBossSignOpensTheFightOnceAndStopsTheBackground) {
    engine::GameObject& made = bossSign();
    heroIn();
    EXPECT_TRUE(arenaShown());
    EXPECT_TRUE(enemies.level.object("Canvas/BossHealth").activeSelf());
    EXPECT_EQ(laughs(), 1);
    // The last entry in the record is taken to be the laugh, so no other sound may be played after
    // it during heroIn.
    EXPECT_FLOAT_EQ(enemies.level.audio().record().back().volume, 0.9f);
    EXPECT_FALSE(made.requireComponent<engine::BoxCollider>().enabled());
    EXPECT_FALSE(cameraFollows());
    EXPECT_TRUE(enemies.hero().requireComponent<PlayerCtrl>().isStuck);
    EXPECT_FALSE(enemies.level.object("Cat/Left_Check").activeSelf());
    EXPECT_EQ(enemies.level.times("imaginary Boss enemy"), 1);

    // Leaving and entering again must add nothing: both counts are totals since the level began
    // and stay at 1.
    heroOut();
    heroIn();
    EXPECT_EQ(laughs(), 1);
    EXPECT_EQ(enemies.level.times("imaginary Boss enemy"), 1);

    // The offset is compared exactly, as even a slight scroll during ten frames with the Right key
    // held would mean the background still moves.
    const float offset = backgroundOffset();
    engine::Input::of(enemies.level.engine()).setKey(engine::Key::Right, true);
    enemies.level.frames(10);
    EXPECT_EQ(backgroundOffset(), offset);
}

// The same entry as for the boss sign, but Arena and the health display must stay hidden while the
// laugh, the collider and the camera behave alike.
TEST_F(Sign, WithoutABossItLaughsAndStopsTheCameraOnly) {
    engine::GameObject& made = sign("SignCtrlNoBoss", {{"BossLaugh", "keyFound"}});
    heroIn();
    EXPECT_FALSE(arenaShown());
    EXPECT_FALSE(enemies.level.object("Canvas/BossHealth").activeSelf());
    EXPECT_EQ(laughs(), 1);
    EXPECT_FALSE(made.requireComponent<engine::BoxCollider>().enabled());
    EXPECT_FALSE(cameraFollows());
    EXPECT_EQ(enemies.level.times("imaginary Boss enemy"), 1);
}

class SignCrossed : public Sign, public testing::WithParamInterface<const char*> {};

// The hero enters last to prove that the sign could react all along; without this, a sign that
// never works would pass the earlier checks.
TEST_P(SignCrossed, ByAnythingButTheHeroEverySignStaysAsItWas) {
    bossSign();
    crosser(GetParam());
    EXPECT_FALSE(arenaShown());
    EXPECT_EQ(laughs(), 0);
    EXPECT_TRUE(cameraFollows());
    heroIn();
    EXPECT_TRUE(arenaShown()) << "still armed";
}

TEST_P(SignCrossed, ByAnythingButTheHeroTheHelpSignShowsNothingAndTheVanishingOneStays) {
    engine::GameObject& board = enemies.level.engine().createObject("Board");
    board.setActive(false);
    // A Ref tests false once its object is destroyed, which a plain C++ reference could not tell.
    engine::Ref<engine::GameObject> vanishing = sign("SignDestroy");
    // The help sign stands at the same spot as the vanishing one, so a single crossing or entry
    // tests both.
    enemies
        .place({{"name", "Help"},
                {"components",
                 {{{"class", "BoxCollider"}, {"fields", {{"size", {1, 2}}, {"isTrigger", true}}}},
                  {{"class", "ShowHelpSign"}}}}},
               {6, 1, 0})
        .componentByClass("ShowHelpSign")
        ->setField("SignOn", "Board");
    crosser(GetParam());
    EXPECT_TRUE(vanishing);
    EXPECT_FALSE(board.activeSelf());
    heroIn();
    EXPECT_FALSE(vanishing);
    EXPECT_TRUE(board.activeSelf());
    heroOut();
    EXPECT_TRUE(board.activeSelf()) << "the board stays up";
}

// The lower-case "player" checks that a tag differing from the hero's only in case is not
// accepted.
INSTANTIATE_TEST_SUITE_P(Tags, SignCrossed, testing::Values("Enemy", "PlayerBullet", "player"));

}  // namespace
