/*
 * Loads a two-object scene, a hero and a switch whose single field names that hero, and checks
 * that one frame inverts the hero's active state. The state is read once after the load and again
 * after the frame, so a switch that acted while loading would fail the first check.
 */
#include <gtest/gtest.h>

#include <string>

#include "support/SmallWorld.h"

namespace {

using nlohmann::json;

struct HeroSwitch {
    const char* className;
    const char* field;
    bool activeAtLoad;
};

class HeroSwitchTest : public testing::TestWithParam<HeroSwitch> {};

TEST_P(HeroSwitchTest, TurnsItsObjectTheOtherWayBeforeTheFirstFrame) {
    SmallWorld world;
    world.load({{{"name", "Hero"}, {"active", GetParam().activeAtLoad}},
                {{"name", "Switch"},
                 {"components",
                  {{{"class", GetParam().className}, {"fields", {{GetParam().field, "Hero"}}}}}}}});
    EXPECT_EQ(world.object("Hero").activeSelf(), GetParam().activeAtLoad);
    world.frames(1);
    EXPECT_EQ(world.object("Hero").activeSelf(), !GetParam().activeAtLoad);
}

// Both starting states are covered: PlayersOff starts from true and must end at false.
INSTANTIATE_TEST_SUITE_P(Table, HeroSwitchTest,
                         testing::Values(HeroSwitch{"PlayersOn", "playerOn", false},
                                         HeroSwitch{"PlayerOn", "playerOn", false},
                                         HeroSwitch{"PlayersOff", "playerOff", true}),
                         [](const auto& info) { return std::string(info.param.className); });

}  // namespace
