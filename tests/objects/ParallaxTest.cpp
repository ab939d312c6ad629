/*
 * Measures how far the background's texture offset moves in ten frames under various inputs and
 * states of the hero. The keyboard is held through the level, while the touch buttons are flags
 * set straight on the hero, so the two sources can be combined. The remaining tests take the hero
 * out of play in several ways and expect the offset to stand still without an error being logged.
 */
#include <gtest/gtest.h>

#include "objects/Parallax.h"
#include "platform/render/SpriteRenderer.h"
#include "player/HeroLevel.h"

namespace {

using engine::Key;

/// The level's background layer scrolls 0.01 texture widths per frame and unit of input.
class Scenery : public HeroLevel {
  protected:
    // Read from the material anew at each call, so a difference of two calls is the scroll between
    // them.
    float offset() {
        return level.object("Far hills")
            .requireComponent<engine::SpriteRenderer>()
            .material()
            .textureOffset.x;
    }
    /// The offset gained over ten frames.
    float scrollOverTenFrames() {
        const float before = offset();
        level.frames(10);
        return offset() - before;
    }
};

struct ScrollCase {
    const char* name;
    Key keyboard;  // Key::Count: none
    bool touchLeft, touchRight;
    float scroll;
};

class SceneryScrolls : public Scenery, public testing::WithParamInterface<ScrollCase> {};

TEST_P(SceneryScrolls, WithTheInputNotTheHero) {
    const ScrollCase& c = GetParam();
    if (c.keyboard != Key::Count) hold(c.keyboard);
    hero().leftPressed = c.touchLeft;
    hero().rightPressed = c.touchRight;
    EXPECT_NEAR(scrollOverTenFrames(), c.scroll, 1e-5);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SceneryScrolls,
    testing::Values(ScrollCase{"Still", Key::Count, false, false, 0},
                    ScrollCase{"KeyRight", Key::Right, false, false, 0.1f},
                    ScrollCase{"TouchLeft", Key::Count, true, false, -0.1f},
                    ScrollCase{"KeyAndTouchRightTwiceAsFast", Key::Right, false, true, 0.2f},
                    ScrollCase{"KeyLeftAgainstTouchRight", Key::Left, false, true, 0},
                    ScrollCase{"BothTouchButtonsGoLeft", Key::Count, true, true, -0.1f}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Scenery, StandsStillWhileTheHeroIsHeld) {
    hold(Key::Right);
    hero().isStuck = true;
    // Compared exactly, not within a tolerance: a held hero must leave the offset untouched.
    EXPECT_EQ(scrollOverTenFrames(), 0);
    hero().isStuck = false;
    EXPECT_GT(scrollOverTenFrames(), 0);
}

TEST_F(Scenery, StandsStillOnceTheHeroIsGone) {
    hold(Key::Right);
    cat().setActive(false);
    EXPECT_EQ(scrollOverTenFrames(), 0);
    // Switching the hero back on shows that the scenery resumes, before the hero is destroyed for
    // good and the scenery must cope with having none.
    cat().setActive(true);
    EXPECT_GT(scrollOverTenFrames(), 0);
    level.engine().destroy(cat());
    EXPECT_EQ(scrollOverTenFrames(), 0);
    EXPECT_EQ(level.errors(), 0);
}

TEST_F(Scenery, StandsStillInALevelWithoutAHero) {
    // Without a selected player the restarted level has no hero from its first frame, unlike one
    // that loses its hero later.
    level.engine().settings().deleteKey("SelectedPlayer");
    start();
    hold(Key::Right);
    EXPECT_EQ(scrollOverTenFrames(), 0);
    EXPECT_EQ(level.errors(), 0);
}

}  // namespace
