#include <gtest/gtest.h>

#include "enemies/EnemyLevel.h"
#include "objects/FallingIcicle.h"
#include "player/PlayerCtrl.h"

namespace {

/// An icicle hanging at (6, 5) over a floor at y −1, in the test level whose weightless hero
/// floats at (2, 1).
class Icicle : public testing::Test {
  protected:
    Icicle() {
        icicle = enemies.place(
            {{"name", "Icicle"},
             {"tag", "Enemy"},
             {"components",
              {{{"class", "PhysicsBody"}, {"fields", {{"bodyType", 1}, {"fixedRotation", true}}}},
               {{"class", "BoxCollider"}, {"fields", {{"size", {0.5, 1}}, {"isTrigger", true}}}},
               {{"class", "FallingIcicle"}, {"fields", {{"senseWidth", 0.8}}}}}}},
            {6, 5, 0});
        enemies.wall("Ground", {6, -1, 0}, {20, 1});
        enemies.level.frames(1);
    }
    void heroTo(engine::Vec3 place) { enemies.hero().transform().setPosition(place); }
    float heroHealth() { return enemies.hero().requireComponent<PlayerCtrl>().CurrentHealth(); }

    EnemyLevel enemies;
    engine::Ref<engine::GameObject> icicle;
};

struct SenseCase {
    const char* name;
    engine::Vec3 hero;
    bool falls;
};

class IcicleSense : public Icicle, public testing::WithParamInterface<SenseCase> {};

TEST_P(IcicleSense, LetsGoOnlyWhenTheHeroIsBeneathIt) {
    heroTo(GetParam().hero);
    enemies.level.run(0.5f);
    ASSERT_TRUE(icicle);
    EXPECT_EQ(icicle->requireComponent<FallingIcicle>().isFalling(), GetParam().falls);
    EXPECT_EQ(icicle->transform().position().y < 4.9f, GetParam().falls);
}

INSTANTIATE_TEST_SUITE_P(Places, IcicleSense,
                         testing::Values(SenseCase{"FarAway", {2, 1, 0}, false},
                                         SenseCase{"JustBeside", {6.9f, 1, 0}, false},
                                         SenseCase{"Above", {6, 6, 0}, false},
                                         SenseCase{"BeneathToOneSide", {6.7f, 1, 0}, true},
                                         SenseCase{"FarBeneath", {5.5f, -8, 0}, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// A hero who runs on is not hit: the icicle shatters on the floor, with a puff of snow.
TEST_F(Icicle, ShattersOnTheGroundBehindAHeroWhoRunsOn) {
    heroTo({6, 1, 0});
    enemies.level.frames(2);
    heroTo({12, 1, 0});
    const float health = heroHealth();
    enemies.secondsUntil([&] { return !icicle; }, 3);
    EXPECT_FALSE(icicle) << "gone on the floor";
    EXPECT_FALSE(enemies.level.copies("sfx_playerLands").empty());
    EXPECT_EQ(heroHealth(), health);
}

// A hero who stays beneath is hurt as by an enemy, and the icicle is gone.
TEST_F(Icicle, HurtsAHeroWhoStaysBeneath) {
    heroTo({6, 1, 0});
    const float health = heroHealth();
    enemies.secondsUntil([&] { return !icicle; }, 3);
    EXPECT_FALSE(icicle);
    EXPECT_LT(heroHealth(), health);
}

}  // namespace
