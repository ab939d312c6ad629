/*
 * Calls a component's method by name and checks that one effect copy appears at the button's
 * position and one sound plays.
 */
#include <gtest/gtest.h>

#include "core/TestLevel.h"
#include "objects/showSparkle.h"
#include "platform/ui/Button.h"

namespace {

TEST(showSparkleTest, StartByNameSparklesAndSoundsAtTheButton) {
    TestLevel level;
    level.load();
    level.frames(1);
    // Sounds from loading must not count towards the single play expected below.
    level.audio().clearRecord();
    engine::GameObject& next = level.engine().createObject("BtnNext");
    next.transform().setPosition({3, -2, 0});
    auto& sparkle = level.object("Level").addComponent<showSparkle>();
    // The button is assigned before the call, which needs its position.
    sparkle.btnNext = &next.addComponent<engine::Button>();

    sparkle.call("start");

    const auto copies = level.copies("sfx_bullet_pickup");
    ASSERT_EQ(copies.size(), 1u);
    EXPECT_EQ(copies[0]->transform().position(), (engine::Vec3{3, -2, 0}));
    EXPECT_EQ(level.audio().timesPlayed("keyFound"), 1);
}

}  // namespace
