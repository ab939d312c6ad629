/*
 * Checks which effect objects appear and where when SFXCtrl is asked for them, how the crate sound
 * goes with the fragments, and what an unassigned effect or sound does. The fixture loads a level,
 * runs one frame, pins the three key slots to known places and empties the audio record. Each test
 * then makes its request and looks up the copies by effect name. The single-effect requests run
 * from one table; the box and the missing assets have tests of their own.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "core/TestLevel.h"

namespace {

using engine::Vec3;

class SFXCtrlTest : public testing::Test {
  protected:
    SFXCtrlTest() {
        level.load();
        level.frames(1);
        // After the frame, whose UI layout puts each slot over its rectangle.
        level.object("Canvas/Key0").transform().setPosition({1, 1, 0});
        level.object("Canvas/Key1").transform().setPosition({5, 6, 0});
        level.object("Canvas/Key2").transform().setPosition({8, 9, 0});
        // Drops the sounds of the load and the first frame, so the record holds just what the test
        // itself causes.
        level.audio().clearRecord();
    }
    // Gives an empty list when no copy exists. The places keep the order of level.copies, and the
    // tests compare whole vectors, so that order counts.
    std::vector<Vec3> placesOf(const std::string& effect) {
        std::vector<Vec3> places;
        for (auto* copy : level.copies(effect)) places.push_back(copy->transform().position());
        return places;
    }
    // Reads the static instance at each call; the level must be loaded by then, which the
    // constructor sees to.
    SFXCtrl& effects() { return *SFXCtrl::instance; }

    TestLevel level;
};

struct EffectCase {
    const char* name;
    std::function<void(SFXCtrl&)> request;
    const char* effect;
    // An empty {} still expects one copy, at a default Vec3. That is the case for keys 5 and -1,
    // which lie outside slots 0 to 2.
    Vec3 place;
};

class SFXEffects : public SFXCtrlTest, public testing::WithParamInterface<EffectCase> {};

TEST_P(SFXEffects, AppearWhereRequested) {
    GetParam().request(effects());
    // Comparing the whole list also fails when a request makes two copies or none.
    EXPECT_EQ(placesOf(GetParam().effect), std::vector<Vec3>{GetParam().place});
}

INSTANTIATE_TEST_SUITE_P(
    Requests, SFXEffects,
    testing::Values(
        EffectCase{"Coin",
                   [](SFXCtrl& s) {
                       s.ShowCoinSparkle({1, 2, 3});
                   },
                   "sfx_coin_pickup",
                   {1, 2, 3}},
        EffectCase{"Bullet",
                   [](SFXCtrl& s) {
                       s.ShowBulletSparkle({1, 2, 0});
                   },
                   "sfx_bullet_pickup",
                   {1, 2, 0}},
        EffectCase{"Key0", [](SFXCtrl& s) { s.ShowKeySparkle(0); }, "sfx_bullet_pickup", {1, 1, 0}},
        EffectCase{"Key1", [](SFXCtrl& s) { s.ShowKeySparkle(1); }, "sfx_bullet_pickup", {5, 6, 0}},
        EffectCase{"Key2", [](SFXCtrl& s) { s.ShowKeySparkle(2); }, "sfx_bullet_pickup", {8, 9, 0}},
        EffectCase{"Key5", [](SFXCtrl& s) { s.ShowKeySparkle(5); }, "sfx_bullet_pickup", {}},
        EffectCase{"KeyMinus1", [](SFXCtrl& s) { s.ShowKeySparkle(-1); }, "sfx_bullet_pickup", {}},
        EffectCase{"Splash",
                   [](SFXCtrl& s) {
                       s.ShowSplash({0, -1, 0});
                   },
                   "sfx_splash",
                   {0, -1, 0}},
        EffectCase{"Explosion",
                   [](SFXCtrl& s) {
                       s.EnemyExplosion({4, 4, 20});
                   },
                   "sfx_enemy_explosion",
                   {4, 4, 20}},
        EffectCase{"Poof",
                   [](SFXCtrl& s) {
                       s.ShowEnemyPoof({2, 0, 0});
                   },
                   "sfx_playerLands",
                   {2, 0, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SFXCtrlTest, ABrokenBoxFliesApartInFourFragmentsThenSounds) {
    effects().HandleBoxBreaking({0, 0, 0});
    // The box breaks at the origin, so these places are the offsets themselves.
    EXPECT_EQ(placesOf("sfx_fragmenet_1"), (std::vector<Vec3>{{-0.3f, 0, 0}, {0.3f, 0.3f, 0}}));
    EXPECT_EQ(placesOf("sfx_fragmenet_2"), (std::vector<Vec3>{{0.3f, 0, 0}, {-0.3f, -0.3f, 0}}));
    EXPECT_EQ(level.audio().timesPlayed("breakCrates"), 1);
}

TEST_F(SFXCtrlTest, TheCrateSoundComesAfterTheFragments) {
    AudioCtrl::instance->playerAudio.breakCrates = {};  // the sound ends the step
    EXPECT_THROW(effects().HandleBoxBreaking({0, 0, 0}), engine::MissingReference);
    // The throw comes from the sound, so finding all four fragments afterwards proves that they
    // were made first.
    EXPECT_EQ(placesOf("sfx_fragmenet_1").size() + placesOf("sfx_fragmenet_2").size(), 4u);
}

TEST_F(SFXCtrlTest, TheCrateSoundObeysTheSoundSwitch) {
    // This flips the switch, so one call silences the game because a fresh level starts with sound
    // on.
    AudioCtrl::instance->ToggleSound();
    effects().HandleBoxBreaking({0, 0, 0});
    EXPECT_EQ(placesOf("sfx_fragmenet_1").size(), 2u);
    EXPECT_TRUE(level.audio().record().empty());
}

TEST_F(SFXCtrlTest, AMissingCoinSparkleIsLoggedAndTheCallerGoesOn) {
    effects().sfx.sfx_coin_pickup = {};
    effects().ShowCoinSparkle({});
    // A second request shows that the first did not stop the caller and that the message is logged
    // each time.
    effects().ShowCoinSparkle({});
    EXPECT_EQ(level.times("you forgot to assign sfx coin pickup effect in the inspector"), 2);
    EXPECT_EQ(level.errors(), 0);
}

TEST_F(SFXCtrlTest, AnyOtherMissingEffectEndsTheStep) {
    effects().sfx.sfx_splash = {};
    EXPECT_THROW(effects().ShowSplash({}), engine::MissingReference);
}

}  // namespace
