/*
 * Loads a small scene with one drifting element and runs it frame by frame to check where the
 * element wraps around the sea. Each test calls load first, because the helpers look the element
 * up by name in the loaded scene. Passing a limit puts the element halfway between the origin and
 * the opposite limit, at x −10 or 10, and its velocity carries it on from there.
 */
#include <gtest/gtest.h>

#include "platform/physics/PhysicsBody.h"
#include "support/ShippedGame.h"

namespace {

using engine::Vec3;

/// A 40-unit-wide sea centred on the origin, its "Start" at its left edge (x −20, so the right
/// limit is x 20), with one drifting element at a given place.
class BackgroundSky : public ::testing::Test {
  protected:
    void load(float x, int direction, float speed = 3) {
        const nlohmann::json element = {
            {"name", "Element"},
            {"position", {x, 2, 1}},
            {"components",
             {{{"class", "PhysicsBody"}, {"fields", {{"bodyType", 1}}}},
              {{"class", "LS_BackgroundSky"},
               {"fields", {{"Speed", speed}, {"vDirection", direction}}}}}}};
        const nlohmann::json sea = {
            {"name", "Sea"},
            {"components",
             {{{"class", "SpriteRenderer"},
               {"fields",
                {{"sprite", "worldmap:sea"}, {"drawMode", "tiled"}, {"size", {40, 20}}}}}}},
            {"children", {{{"name", "Start"}, {"position", {-20, 0, 0}}}, element}}};
        game->loadSceneData({{"objects", {sea}}}, "SkyTest");
    }
    Vec3 at() { return game->find("Element")->transform().position(); }
    engine::Vec2 velocity() {
        return game->find("Element")->requireComponent<engine::PhysicsBody>().velocity();
    }
    /// Runs frames until the element's x falls (or rises) by more than half the sky at once.
    int framesUntilItWraps(int most) {
        for (int frame = 1; frame <= most; ++frame) {
            const float before = at().x;
            game->runFrame(1.0f / 60);
            // A wrap jumps from about 20 to −10, which is 30 units, while a frame at speed 3 moves
            // 0.05, so drifting is never taken for a wrap.
            if (std::abs(at().x - before) > 20) return frame;
        }
        return -1;
    }

    ShippedGame game;
};

TEST_F(BackgroundSky, AnElementDriftingEastPastTheRightEdgeComesBackNearTheStartAndDriftsOn) {
    load(19, 0);
    // From 19 at 3 units a second the edge is a third of a second away, about 20 frames of the 60
    // allowed.
    ASSERT_GT(framesUntilItWraps(60), 0);
    EXPECT_EQ(at(), (Vec3{-10, 2, 1}));
    EXPECT_FLOAT_EQ(velocity().x, 3) << "the velocity of the wrap frame stays";
    game.run(1);
    EXPECT_NEAR(at().x, -7, 0.1);
}

TEST_F(BackgroundSky, AnElementDriftingWestPastTheStartComesBackNearTheRightEdge) {
    load(-19, 1);
    ASSERT_GT(framesUntilItWraps(60), 0);
    EXPECT_EQ(at(), (Vec3{10, 2, 1}));
    game.run(1);
    EXPECT_NEAR(at().x, 7, 0.1);
    EXPECT_FLOAT_EQ(velocity().x, -3);
}

TEST_F(BackgroundSky, AnElementExactlyOnALimitIsInsideAndDrifts) {
    for (float limit : {-20.0f, 20.0f}) {
        load(limit, limit < 0 ? 0 : 1, 1);
        game->runFrame(1.0f / 60);
        // A limit counts as passed only beyond it. Half a second at speed 1 then moves the element
        // 0.5 inward, to −19.5 or 19.5.
        EXPECT_EQ(at().x, limit) << "not moved back";
        game.run(0.5f);
        EXPECT_NEAR(at().x, limit < 0 ? -19.5f : 19.5f, 0.05) << limit;
    }
}

}  // namespace
