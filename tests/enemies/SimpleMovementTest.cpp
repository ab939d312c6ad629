/*
 * Checks a walker that moves at a constant speed, faces the way it goes and turns round on bumping
 * into anything not tagged as the hero. Each case puts one tagged box in its path and compares
 * speed and sprite flip before and after the bump. A separate test covers a walker with speed 0.
 */
#include <gtest/gtest.h>

#include "enemies/EnemyLevel.h"
#include "enemies/SimpleMovement.h"
#include "platform/render/SpriteRenderer.h"

namespace {

struct Bump {
    const char* tag;
    bool turns;
};

/// A walker heading right at 3 units per second into a box tagged as the case says.
class WalkerBump : public testing::TestWithParam<Bump> {
  protected:
    WalkerBump() {
        walker = &enemies.place(
            EnemyLevel::enemy("Walker", {{"class", "SimpleMovement"}, {"fields", {{"Speedz", 3}}}}),
            {0, 10, 0});
        // The box's near side is at x 1.5; at 3 units per second the walker could cover 1.8 in the
        // 0.6 s run, so the bump falls within it.
        enemies.wall(GetParam().tag, {2, 10, 0});
    }
    EnemyLevel enemies;
    engine::GameObject* walker = nullptr;
};

TEST_P(WalkerBump, TurnsOnEveryBumpButTheHeros) {
    enemies.level.frames(1);
    EXPECT_TRUE(walker->requireComponent<engine::SpriteRenderer>().flipX()) << "faces right";
    enemies.level.run(0.6f);
    const float speed = walker->requireComponent<SimpleMovement>().Speedz;
    EXPECT_EQ(speed, GetParam().turns ? -3 : 3);
    EXPECT_EQ(walker->requireComponent<engine::SpriteRenderer>().flipX(), !GetParam().turns);
}

INSTANTIATE_TEST_SUITE_P(Tags, WalkerBump,
                         testing::Values(Bump{"Ground", true}, Bump{"Enemy", true},
                                         Bump{"Untagged", true}, Bump{"Player", false}),
                         [](const auto& info) { return std::string(info.param.tag); });

TEST(Walker, WithSpeedZeroStaysPutAndKeepsItsFacing) {
    EnemyLevel enemies;
    nlohmann::json still =
        EnemyLevel::enemy("Still", {{"class", "SimpleMovement"}, {"fields", {{"Speedz", 0}}}});
    // Component 0 is the SpriteRenderer. Starting with flipX true shows that speed 0 leaves the
    // facing alone and does not reset it to left.
    still["components"][0]["fields"] = {{"flipX", true}};
    engine::GameObject& walker = enemies.place(still, {0, 10, 0});
    enemies.level.run(0.5f);
    EXPECT_FLOAT_EQ(walker.transform().position().x, 0);
    EXPECT_TRUE(walker.requireComponent<engine::SpriteRenderer>().flipX());
}

}  // namespace
