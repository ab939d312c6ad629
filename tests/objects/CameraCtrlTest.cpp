#include <gtest/gtest.h>

#include "app/GameClasses.h"
#include "objects/CameraCtrl.h"
#include "platform/core/Engine.h"
#include "platform/render/Presentation.h"
#include "support/TestEngine.h"

namespace {

using nlohmann::json;

/// A camera with its follow, and two heroes of which only the first is active.
class CameraFollow : public ::testing::Test {
  protected:
    CameraFollow() : engine_([](engine::ClassRegistry& r) { registerAllClasses(r); }) {
        engine::installPresentation(*engine_, engine::PresentationMode::Headless);
    }

    // The camera's place is a parameter because the start treats a very low camera differently.
    void load(json cameraPosition = {0, 0, -10}) {
        engine_.load({{"objects",
                       {{{"name", "Main Camera"},
                         {"tag", "MainCamera"},
                         {"position", cameraPosition},
                         {"components",
                          {{{"class", "Camera"}},
                           {{"class", "CameraCtrl"},
                            {"fields", {{"player", "Cat"}, {"xOffset", -2}, {"yOffset", 1}}}}}}},
                        {{"name", "Cat"}, {"tag", "Player"}, {"position", {3, 0, 0}}},
                        {{"name", "Dog"},
                         {"tag", "Player"},
                         {"active", false},
                         {"position", {-4, 2, 0}}}}}});
    }
    engine::GameObject& object(const std::string& name) {
        return *engine_->activeScene().findPath(name);
    }
    engine::Vec3 camera() { return object("Main Camera").transform().position(); }
    void moveCat(float x, float y) { object("Cat").transform().setPosition({x, y, 0}); }

    TestEngine engine_;
};

TEST_F(CameraFollow, FollowsTheHeroRigidlyWithItsOffsets) {
    load();
    engine_.frames(1);
    // The x offset is subtracted and the y offset added: 3 - (-2) = 5 and 0 + 1 = 1, while z keeps
    // its -10.
    EXPECT_EQ(camera(), (engine::Vec3{5, 1, -10}));
    moveCat(10, -1);
    engine_.frames(1);
    EXPECT_EQ(camera(), (engine::Vec3{12, 0, -10}));
}

// A hero without a controller counts as standing: the view climbs to higher ground at its
// catch-up speed (10 units a second), goes up at once with a hero far above its ground, and
// drops at once with a hero below it.
TEST_F(CameraFollow, ClimbsToHigherGroundAtItsSpeedAndFollowsAHeroOutsideItsBandAtOnce) {
    load();
    engine_.frames(1);
    moveCat(3, 4);
    engine_.frames(1);
    EXPECT_NEAR(camera().y, 1 + 10.0f / 60, 1e-4f) << "a sixth of a unit in a frame";
    engine_.frames(30);
    EXPECT_FLOAT_EQ(camera().y, 5) << "and no farther than the ground";
    moveCat(3, 12);
    engine_.frames(1);
    EXPECT_FLOAT_EQ(camera().y, 12 - 5 + 1) << "the hero more than 5 above its ground";
    moveCat(3, -2);
    engine_.frames(1);
    EXPECT_FLOAT_EQ(camera().y, -1);
}

TEST_F(CameraFollow, FollowsANewlyActiveHeroFromTheNextFrame) {
    load();
    engine_.frames(1);
    // The camera's player field was loaded as the cat, so the follow has to change heroes by
    // itself: -4 + 2 = -2 and 2 + 1 = 3.
    object("Cat").setActive(false);
    object("Dog").setActive(true);
    engine_.frames(1);
    EXPECT_EQ(camera(), (engine::Vec3{-2, 3, -10}));
}

TEST_F(CameraFollow, StaysWhereItIsOnceBelowThePitLine) {
    load();
    moveCat(1, -7.5f);
    engine_.frames(1);
    EXPECT_FLOAT_EQ(camera().y, -6.5f) << "still above -6.8: follows";
    // The check looks at the camera's height before the move. It stands at -6.5, so it follows
    // once more to -8 + 1 = -7 and is then held there.
    moveCat(1, -8.0f);
    engine_.frames(1);
    EXPECT_FLOAT_EQ(camera().y, -7.0f) << "followed once more, now below -6.8";
    moveCat(6, -20.0f);
    engine_.frames(3);
    // The cat is now at x 6, but the camera keeps x 3 from the last follow, 1 + 2.
    EXPECT_EQ(camera(), (engine::Vec3{3, -7, -10}));
}

TEST_F(CameraFollow, IsLinedUpWithTheHeroAtTheStartUnlessPlacedBelowTheStartLine) {
    // Both lie below the pit line, so after the start the camera no longer follows.
    load({9, -7.5f, -10});
    engine_.frames(2);
    EXPECT_EQ(camera(), (engine::Vec3{3, -7.5f, -10}));
    load({9, -8, -10});
    engine_.frames(2);
    EXPECT_EQ(camera(), (engine::Vec3{9, -8, -10}));
}

// Between the hero's removal and the restart an error line was logged every frame.
TEST_F(CameraFollow, WaitsWithoutAnErrorWhileNoHeroIsActive) {
    load();
    engine_.frames(1);
    object("Cat").setActive(false);
    engine_->log().clear();
    engine_.frames(30);
    EXPECT_EQ(camera(), (engine::Vec3{5, 1, -10})) << "where it was";
    EXPECT_EQ(engine_->log().lines(), std::vector<std::string>{});
    object("Dog").setActive(true);
    engine_.frames(1);
    EXPECT_EQ(camera(), (engine::Vec3{-2, 3, -10})) << "and follows the next hero";
}

TEST_F(CameraFollow, AFollowWithoutAHeroDoesNotMove) {
    load();
    // Cleared before the first frame, so even the lining up at the start is left out, though an
    // active hero is in the scene.
    object("Main Camera").getComponent<CameraCtrl>()->player = nullptr;
    engine_.frames(2);
    EXPECT_EQ(camera(), (engine::Vec3{0, 0, -10}));
}

}  // namespace
