/*
 * Calls the touch relay's methods and reads the result on the hero itself: its pressed flags, its
 * pool and its animator state. Each test adds the relay to a level already set up and plays one
 * frame before using it, because the relay looks for the active hero in that frame.
 */
#include <gtest/gtest.h>

#include "player/HeroLevel.h"
#include "player/MobileUICtrl.h"

namespace {

using HeroButtons = HeroLevel;

TEST_F(HeroButtons, ReachTheActiveHeroThroughTheRelay) {
    auto& relay = level.engine().createObject("MobileUI").addComponent<MobileUICtrl>();
    level.frames(1);

    relay.MobileMoveLeft();
    relay.MobileMoveRight();
    EXPECT_TRUE(hero().leftPressed && hero().rightPressed);
    relay.MobileStop();
    EXPECT_FALSE(hero().leftPressed || hero().rightPressed);
    relay.MobileFireBullets();
    // Firing by touch costs two of the twenty in the pool.
    EXPECT_EQ(hero().CurrentHealth(), 18);
    relay.MobileJump();
    EXPECT_EQ(state(), 2);
    EXPECT_EQ(level.errors(), 0);
}

TEST_F(HeroButtons, ReachTheChosenHeroWhenItIsNotTheFirstInTheScene) {
    level.engine().settings().setString("SelectedPlayer", "Dog");
    start();  // the cat, first in the scene, is switched off
    auto& relay = level.engine().createObject("MobileUI").addComponent<MobileUICtrl>();
    level.frames(1);
    relay.MobileMoveRight();
    EXPECT_TRUE(level.object("Dog").requireComponent<PlayerCtrl>().rightPressed);
    EXPECT_FALSE(hero().rightPressed);
    EXPECT_EQ(level.errors(), 0);
}

TEST_F(HeroButtons, WithoutAnActiveHeroTheRelayReportsIt) {
    cat().setActive(false);
    auto& relay = level.engine().createObject("MobileUI").addComponent<MobileUICtrl>();
    level.frames(1);
    EXPECT_EQ(level.errors(), 1);
    // The error counted above belongs to the frame; this later call throws to its caller instead.
    EXPECT_THROW(relay.MobileJump(), engine::MissingReference);
}

}  // namespace
