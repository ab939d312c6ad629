/*
 * Checks what GameCtrl changes when something happens in a level: stomps, kills, coins, levers,
 * notices and the closing of the game. A test calls an operation on the running level and then
 * looks at the progress record, the scene objects, the log and the recorded sounds. Most checks
 * run without a frame in between, so they see what the call itself did. The last test reaches the
 * same operations by name, as messages to the level object.
 */
#include <gtest/gtest.h>

#include "core/TestLevel.h"
#include "engine/Recorder.h"
#include "player/PlayerCtrl.h"

namespace {

/// A running level with the cat chosen.
class GameCtrlEvents : public testing::Test {
  protected:
    GameCtrlEvents() {
        level.engine().settings().setString("SelectedPlayer", "Cat");
        level.load();
        level.frames(1);
        // Drops sounds from the start of the level, so that entry 0 is the first sound a test
        // causes.
        level.audio().clearRecord();
    }
    engine::Ref<engine::GameObject> enemy() { return level.object("Enemy"); }
    engine::Ref<engine::GameObject> cat() { return level.object("Cat"); }

    TestLevel level;
};

TEST_F(GameCtrlEvents, ClosingTheGameSavesWhatTheLevelChanged) {
    level.ctrl().UpdateCoinCount();
    // Nothing saves explicitly here: shutting down disables the controller, and that writes the
    // record, with the placed 5 coins now 6.
    level.engine().shutdown();
    EXPECT_TRUE(level.logged("OnDisable called"));
    EXPECT_EQ(level.readSave().coinCount, 6);
}

TEST_F(GameCtrlEvents, AStompScoresOnceAndRemovesTheEnemy) {
    level.ctrl().PlayerStompsEnemy(enemy());
    EXPECT_EQ(level.engine().findWithTag("Enemy"), nullptr);
    // Called between frames, the removal takes effect at once. Within a frame it waits, as the
    // next test shows.
    EXPECT_EQ(level.engine().find("Enemy"), nullptr);
    // The placed score is 120, so a stomp is worth 25.
    EXPECT_EQ(level.progress().score, 145);
    EXPECT_EQ(level.text("Canvas/Score"), " 145");
}

TEST_F(GameCtrlEvents, AStompedEnemyIsNoLongerFoundByItsTagLaterInTheSameFrame) {
    level.test().registry().add<Probe>("Probe");
    // Both start as the opposite of what is expected, so the test also fails if the probe's code
    // does not run.
    bool stillThere = false, foundByTag = true;
    std::string tag;
    level.engine().createObject("Stomper").addComponent<Probe>().frame = [&](Probe& p) {
        // The fixture has already run frame 1, so the stomp happens in the one frame that this
        // test runs.
        if (p.engine().time().frameCount != 2) return;
        engine::GameObject& stomped = *p.find("Enemy");
        GameCtrl::instance->PlayerStompsEnemy(stomped);
        // The removal waits for the frame's end; the tag is gone at once.
        stillThere = p.find("Enemy") != nullptr;
        foundByTag = p.findWithTag("Enemy") != nullptr;
        tag = stomped.tag();
    };
    level.frames(1);
    EXPECT_TRUE(stillThere);
    EXPECT_FALSE(foundByTag);
    EXPECT_EQ(tag, "Untagged");
    EXPECT_EQ(level.engine().find("Enemy"), nullptr);
}

TEST_F(GameCtrlEvents, ABulletKillLeavesABigCoinAndNoScore) {
    level.ctrl().BulletHitEnemy(enemy());
    const auto coins = level.copies("BigCoin");
    ASSERT_EQ(coins.size(), 1u);
    EXPECT_EQ(coins[0]->transform().position(), (engine::Vec3{4, 3, 20}));
    ASSERT_EQ(level.copies("sfx_enemy_explosion").size(), 1u);
    EXPECT_EQ(level.copies("sfx_enemy_explosion")[0]->transform().position(),
              (engine::Vec3{4, 3, 20}));
    // Still the placed score: a kill by bullet pays with the coin instead of points.
    EXPECT_EQ(level.progress().score, 120);
    EXPECT_FALSE(level.logged("imaginary boss enemy"));

    const auto& played = level.audio().record();
    // The order matters as well: the hurt sound comes first, then the music source, then the
    // explosion.
    ASSERT_EQ(played.size(), 3u);
    EXPECT_EQ(played[0].clip, "HurtBad");
    EXPECT_EQ(played[0].position, (engine::Vec3{1, 1, 0}));
    EXPECT_FLOAT_EQ(played[0].volume, 0.9f);
    EXPECT_EQ(played[1].source, "music3");
    EXPECT_EQ(played[2].clip, "enemyExplosion");
    EXPECT_EQ(level.engine().find("Enemy"), nullptr);
}

TEST_F(GameCtrlEvents, ABossKillAlsoStopsTheSpawner) {
    level.ctrl().BulletHitEnemyBoss(enemy());
    // The ordinary kill above must not log this line, so it marks the extra step taken for a boss.
    EXPECT_TRUE(level.logged("imaginary boss enemy"));
    EXPECT_EQ(level.copies("BigCoin").size(), 1u);
}

TEST_F(GameCtrlEvents, WithoutABigCoinTheKillEndsAfterTheExplosion) {
    level.ctrl().bigCoin = {};
    // The kill stops halfway: the explosion has been created by then, but the enemy has not been
    // marked for removal, so it stays in the level.
    EXPECT_THROW(level.ctrl().BulletHitEnemy(enemy()), engine::MissingReference);
    EXPECT_EQ(level.copies("sfx_enemy_explosion").size(), 1u);
    EXPECT_FALSE(enemy()->isDestroyPending());
}

TEST_F(GameCtrlEvents, TheLeverAppearsWithABang) {
    level.ctrl().ShowLever();
    EXPECT_TRUE(level.object("Lever").activeSelf());
    EXPECT_TRUE(level.logged("imaginary boss enemy"));
    EXPECT_EQ(level.audio().record().back().position, (engine::Vec3{30, 2, 0}));
}

TEST_F(GameCtrlEvents, HeroSensesHoldsTheHeroUntilThePanelCloses) {
    auto& controls = cat()->requireComponent<PlayerCtrl>();
    level.ctrl().HeroSenses();
    EXPECT_FALSE(controls.enabled());
    EXPECT_TRUE(level.object("Canvas/HeroSenses").activeSelf());
    EXPECT_FALSE(level.ctrl().timerOn);

    level.ctrl().HideHeroSensesPanel();
    EXPECT_TRUE(controls.enabled());
    EXPECT_FALSE(level.object("Canvas/HeroSenses").activeSelf());
    // Closing the panel gives the controls back but does not start the timer again.
    EXPECT_FALSE(level.ctrl().timerOn);
}

TEST_F(GameCtrlEvents, HeroSensesWithoutAHeroStillShowsThePanel) {
    // A hero that is switched off counts as no hero, and the panel has to open without one.
    cat()->setActive(false);
    level.ctrl().HeroSenses();
    EXPECT_TRUE(level.object("Canvas/HeroSenses").activeSelf());
}

TEST_F(GameCtrlEvents, HeroSensesGoesOnWhenTheHeroCannotBeStopped) {
    cat()->setActive(false);
    // The tag makes this object the hero, but it has no PlayerCtrl to disable. That step is logged
    // as one error, and the timer and the panel are still handled.
    level.engine().createObject("Bare hero").setTag("Player");  // no controls to stop
    level.ctrl().HeroSenses();
    EXPECT_TRUE(level.object("Canvas/HeroSenses").activeSelf());
    EXPECT_FALSE(level.ctrl().timerOn);
    EXPECT_EQ(level.errors(), 1);
}

TEST_F(GameCtrlEvents, AtABossAreaTheCameraStopsAndTheHeroIsHeld) {
    level.ctrl().StopCameraFollow(cat());
    EXPECT_FALSE(level.object("Camera").componentByClass("CameraCtrl")->enabled());
    EXPECT_TRUE(cat()->requireComponent<PlayerCtrl>().isStuck);
    EXPECT_FALSE(level.object("Cat/Left_Check").activeSelf());
    EXPECT_FALSE(level.object("Cat/Right_Check").activeSelf());
    // The two side checks are switched off one by one; the other children, such as the feet, have
    // to stay active.
    EXPECT_TRUE(level.object("Cat/Feet").activeSelf());
}

TEST_F(GameCtrlEvents, TheNoMagicNoticeCoversTheTouchControls) {
    level.ctrl().ShowNoMagickPanel();
    EXPECT_FALSE(level.object("Canvas/MobileUI").activeSelf());
    EXPECT_TRUE(level.object("Canvas/NoMagick").activeSelf());
}

TEST_F(GameCtrlEvents, EveryOperationIsCallableByName) {
    for (const char* op : {"UpdateCoinCount", "ShowPausePanel", "DeleteCheckpoint", "ShowLever"})
        level.object("Level").sendMessage(op);
    EXPECT_EQ(level.progress().coinCount, 6);
    EXPECT_TRUE(level.object("Lever").activeSelf());
    // A message can carry an argument, here a key number and below an object, and it has to reach
    // the operation with its type intact.
    level.object("Level").sendMessage("UpdateKeyCount", 2);
    EXPECT_TRUE(level.logged("key2 found"));
    level.object("Level").sendMessage("PlayerDied", cat());
    EXPECT_EQ(level.progress().lives, 2);
}

}  // namespace
