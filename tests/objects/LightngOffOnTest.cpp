/*
 * Loads small JSON scenes with a storm or a rod into a SmallWorld and checks, at chosen seconds of
 * game time, whether the flash and the warning glow are active. Single frames are stepped until
 * the engine's clock has reached the wanted second, so the moments of a test must be listed in
 * rising order. The tests go from the plain 5 s cycle, 2.5 s dark and 2.5 s lit, to a stopped
 * clock, a warning before the strike, a shifted phase and the reduced flashing setting.
 */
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
    // The samples stand 0.1 s either side of each switch at 2.5, 5, 7.5 and 10 s, because a switch
    // lands on a frame and not on the exact second.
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
    // The game clock stands still at timeScale 0, so runTo would wait for ever here; frames are
    // counted instead.
    world.frames(600);
    EXPECT_FALSE(flashing());
    world.engine().time().timeScale = 1;
    // The flash still comes at 2.5 s of game time, so the 600 stopped frames have added nothing to
    // the rest.
    runTo(2.6);
    EXPECT_TRUE(flashing());
    world.engine().time().timeScale = 0;
    world.frames(600);
    EXPECT_TRUE(flashing());
    world.engine().time().timeScale = 1;
    runTo(5.1);
    EXPECT_FALSE(flashing());
}

/// A lightning rod `phase` seconds into its cycle, whose glow warns 1.2 s before a strike.
nlohmann::json rodWithWarning(float phase) {
    nlohmann::json scene = nlohmann::json::parse(R"([{"name": "Rod",
        "components": [{"class": "LightngOffOn", "fields": {"On": "Rod/Flash"}},
                       {"class": "StrikeWarning", "fields": {"glow": "Rod/Glow", "lead": 1.2}}],
        "children": [{"name": "Flash"}, {"name": "Glow"}]}])");
    // A raw string can't take the argument, so the phase is written in afterwards. The index
    // relies on LightngOffOn being the first component in the text above.
    scene[0]["components"][0]["fields"]["phase"] = phase;
    return scene;
}

// A rod glows for the last 1.2 s of each rest and goes dark as its bolt falls.
TEST(LightngOffOnWarning, ARodWarnsOfEachStrikeForTheLastMomentsOfTheRest) {
    SmallWorld rod;
    rod.load(rodWithWarning(0));
    struct Moment {
        double time;
        bool glowing;
    };
    // The strike at 2.5 s less the lead of 1.2 s puts the start of the glow at 1.3 s, between the
    // samples at 1.2 and 1.4. For the strike at 7.5 s it is 6.3 s.
    const Moment moments[] = {{0.1, false}, {1.2, false}, {1.4, true}, {2.4, true}, {2.6, false},
                              {4.9, false}, {6.2, false}, {6.4, true}, {7.6, false}};
    for (const Moment& moment : moments) {
        while (rod.engine().time().time < moment.time) rod.frames(1);
        EXPECT_EQ(rod.object("Rod/Glow").activeSelf(), moment.glowing) << "at " << moment.time;
    }
}

struct PhaseCase {
    const char* name;
    float phase;
    /// When the flash next comes on and next goes off after the load.
    double strike;
    // Smaller than strike when the load falls within a flash, which then ends before the next one
    // begins.
    double calm;
};

class LightningPhase : public testing::TestWithParam<PhaseCase> {};

// A rod whose phase is set runs the same 5 s cycle that many seconds ahead, and its warning
// glow comes on 1.2 s before its own strike, not the unshifted one.
TEST_P(LightningPhase, ShiftsTheCycleAndItsWarning) {
    const PhaseCase& c = GetParam();
    SmallWorld rod;
    rod.load(rodWithWarning(c.phase));
    struct Moment {
        double time;
        bool flashing;
        bool glowing;
    };
    // The end of the flash that begins at c.strike. When calm comes first it belongs to the flash
    // already showing at the load, so a cycle is added: phase 3.5 has calm 1.5 and strike 4, and
    // the new flash ends at 1.5 + 5 = 6.5 s.
    const double calmAgain = c.strike < c.calm ? c.calm : c.calm + 5;
    const Moment moments[] = {{0.05, c.calm < c.strike, false}, {c.strike - 1.3, false, false},
                              {c.strike - 1.1, false, true},    {c.strike - 0.1, false, true},
                              {c.strike + 0.1, true, false},    {calmAgain - 0.1, true, false},
                              {calmAgain + 0.1, false, false},  {c.strike + 3.9, false, true},
                              {c.strike + 5.1, true, false}};
    for (const Moment& moment : moments) {
        if (moment.time < 0.05) continue;  // before the load
        while (rod.engine().time().time < moment.time) rod.frames(1);
        EXPECT_EQ(rod.object("Rod/Flash").activeSelf(), moment.flashing) << "at " << moment.time;
        EXPECT_EQ(rod.object("Rod/Glow").activeSelf(), moment.glowing) << "at " << moment.time;
    }
}

// The times are those of the unshifted cycle less the phase, wrapped to 5 s: phase 1 gives 2.5 - 1
// = 1.5 and 5 - 1 = 4. Phase 11 leaves 1 after two whole cycles and so has the same times.
INSTANTIATE_TEST_SUITE_P(Phases, LightningPhase,
                         testing::Values(PhaseCase{"None", 0, 2.5, 5},
                                         PhaseCase{"IntoTheRest", 1, 1.5, 4},
                                         PhaseCase{"IntoTheStrike", 3.5, 4, 1.5},
                                         PhaseCase{"HalfACycleAsANegative", -2.5, 5, 2.5},
                                         PhaseCase{"MoreThanACycle", 11, 1.5, 4}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(LightngOffOnComfort, WithReducedFlashingTheFlashShowsSteadyAtAThirdOfItsStrength) {
    // The pass without the setting is the control, and a new world for each pass keeps the setting
    // from carrying over.
    for (const bool reduced : {false, true}) {
        SmallWorld world;
        // Set before the load, so the value is in place whenever the storm first reads it.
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
