#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/StoredSettings.h"
#include "support/ShippedGame.h"

namespace {

/// Level 8's first burrow watched while the hero waits at the start: its beetles crawl out
/// every 8 s (the first as the level begins, far out of view).
class BurrowWarningInLevelEight : public testing::TestWithParam<bool> {
  protected:
    BurrowWarningInLevelEight() {
        if (GetParam()) game->settings().setFloat("ReducedFlashing", 1);
        game->loadScene("8");
        game.run(1.0f / 60);
        burrow = game->find("Burrow27");
    }
    /// Beetles near the mouth of the burrow: one that has just crawled out.
    int beetlesAtTheMouth() {
        int near = 0;
        const engine::Vec3 mouth = burrow->transform().position();
        game->forEachObject([&](engine::GameObject& o) {
            if (o.name() == "canyon_beetle" && !o.isDestroyPending() &&
                (o.transform().position() - mouth).magnitude() < 0.5f)
                ++near;
        });
        return near;
    }
    bool dirtShows() { return burrow->transform().findPath("Dirt")->gameObject().activeSelf(); }
    float moundOffset() const { return burrow->transform().findPath("Mound")->localPosition().x; }

    ShippedGame game;
    engine::GameObject* burrow = nullptr;
};

// Before each beetle the mound shakes and throws up dirt for about a second, so a hero jumping
// over a burrow sees one coming; the dirt settles when the beetle is out. With reduced flashing
// the mound keeps still, and the dirt alone warns.
TEST_P(BurrowWarningInLevelEight, TheMoundShakesAndThrowsDirtForASecondBeforeEachBeetle) {
    const bool reduced = GetParam();
    ASSERT_NE(burrow, nullptr);
    float warnedFor = 0, lastWarning = 0, widestShake = 0;
    int framesSinceWarning = 1000;
    bool beetleWasOut = beetlesAtTheMouth() > 0;
    std::vector<float> warningsBeforeBeetles;
    for (int frame = 0; frame < 60 * 26; ++frame) {
        game.run(1.0f / 60);
        const bool beetleOut = beetlesAtTheMouth() > 0;
        if (beetleOut && !beetleWasOut) {
            warningsBeforeBeetles.push_back(lastWarning);
            EXPECT_LE(framesSinceWarning, 2) << "the beetle comes as the warning ends";
        }
        beetleWasOut = beetleOut;
        if (dirtShows()) {
            warnedFor += 1.0f / 60;
            lastWarning = warnedFor;
            framesSinceWarning = 0;
        } else {
            warnedFor = 0;
            ++framesSinceWarning;
            EXPECT_EQ(moundOffset(), 0) << "a quiet mound stands still";
        }
        widestShake = std::max(widestShake, std::abs(moundOffset()));
    }
    ASSERT_EQ(warningsBeforeBeetles.size(), 3u) << "beetles at 8, 16 and 24 s";
    for (const float seconds : warningsBeforeBeetles) EXPECT_NEAR(seconds, 1.2f, 0.05f);
    if (reduced) {
        EXPECT_EQ(widestShake, 0);
    } else {
        EXPECT_GT(widestShake, 0.04f);
    }
}

INSTANTIATE_TEST_SUITE_P(Shaking, BurrowWarningInLevelEight, testing::Bool(),
                         [](const auto& info) { return info.param ? "Reduced" : "Full"; });

}  // namespace
