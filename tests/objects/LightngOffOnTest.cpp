#include <gtest/gtest.h>

#include "platform/core/StoredSettings.h"
#include "platform/render/Animator.h"
#include "platform/render/SpriteRenderer.h"
#include "support/SmallWorld.h"

namespace {

/// A storm whose lightning flash is its child.
class LightngOffOnTest : public testing::Test {
  protected:
    LightngOffOnTest() {
        world.load(nlohmann::json::parse(R"([{"name": "Storm",
            "components": [{"class": "LightngOffOn", "fields": {"On": "Storm/Flash"}}],
            "children": [{"name": "Flash"}]}])"));
    }
    bool flashing() { return world.object("Storm/Flash").activeSelf(); }
    /// Runs until `time` seconds of game time have passed since the load.
    void runTo(double time) {
        while (world.engine().time().time < time) world.frames(1);
    }

    SmallWorld world;
};

TEST_F(LightngOffOnTest, FlashesOffThenOnForTwoAndAHalfSecondsEachOverAndOver) {
    struct Moment {
        double time;
        bool flashing;
    };
    const Moment moments[] = {{0.1, false}, {2.4, false}, {2.6, true}, {4.9, true},  {5.1, false},
                              {7.4, false}, {7.6, true},  {9.9, true}, {10.1, false}};
    for (const Moment& moment : moments) {
        runTo(moment.time);
        EXPECT_EQ(flashing(), moment.flashing) << "at " << moment.time << " s";
    }
}

TEST_F(LightngOffOnTest, APauseHoldsTheCycle) {
    runTo(2.0);
    world.engine().time().timeScale = 0;
    world.frames(600);
    EXPECT_FALSE(flashing());
    world.engine().time().timeScale = 1;
    runTo(2.6);
    EXPECT_TRUE(flashing());
    world.engine().time().timeScale = 0;
    world.frames(600);
    EXPECT_TRUE(flashing());
    world.engine().time().timeScale = 1;
    runTo(5.1);
    EXPECT_FALSE(flashing());
}

// A rod glows for the last 1.2 s of each rest and goes dark as its bolt falls.
TEST(LightngOffOnWarning, ARodWarnsOfEachStrikeForTheLastMomentsOfTheRest) {
    SmallWorld rod;
    rod.load(nlohmann::json::parse(R"([{"name": "Rod",
        "components": [{"class": "LightngOffOn", "fields": {"On": "Rod/Flash"}},
                       {"class": "StrikeWarning", "fields": {"glow": "Rod/Glow", "lead": 1.2}}],
        "children": [{"name": "Flash"}, {"name": "Glow"}]}])"));
    struct Moment {
        double time;
        bool glowing;
    };
    const Moment moments[] = {{0.1, false}, {1.2, false}, {1.4, true}, {2.4, true}, {2.6, false},
                              {4.9, false}, {6.2, false}, {6.4, true}, {7.6, false}};
    for (const Moment& moment : moments) {
        while (rod.engine().time().time < moment.time) rod.frames(1);
        EXPECT_EQ(rod.object("Rod/Glow").activeSelf(), moment.glowing) << "at " << moment.time;
    }
}

TEST(LightngOffOnComfort, WithReducedFlashingTheFlashShowsSteadyAtAThirdOfItsStrength) {
    for (const bool reduced : {false, true}) {
        SmallWorld world;
        if (reduced) world.engine().settings().setFloat("ReducedFlashing", 1);
        world.load(nlohmann::json::parse(R"([{"name": "Storm",
            "components": [{"class": "LightngOffOn", "fields": {"On": "Storm/Flash"}}],
            "children": [{"name": "Flash", "components": [{"class": "SpriteRenderer"},
                {"class": "Animator"}]}]}])"));
        world.run(2.6f);
        auto& flash = world.object("Storm/Flash");
        ASSERT_TRUE(flash.activeSelf()) << "the flash still comes";
        EXPECT_FLOAT_EQ(flash.getComponent<engine::SpriteRenderer>()->color().a,
                        reduced ? 0.3f : 1);
        EXPECT_EQ(flash.getComponent<engine::Animator>()->enabled(), !reduced) << "no flicker";
    }
}

}  // namespace
