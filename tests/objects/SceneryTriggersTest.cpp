/*
 * Loads a small world where three trigger boxes share one spot and checks, by the tag of the
 * visitor, which of them react. A test calls start first, because it creates the objects the other
 * helpers look up, then moves the visitor with visitorTo. The effects are read back as a play
 * count for the candle and as the active flags of the two falls.
 */
#include <gtest/gtest.h>

#include <string>

#include "support/SmallWorld.h"

namespace {

using nlohmann::json;

// No position is set, so all triggers built here lie in the same place and one visit enters them
// together.
json trigger(const std::string& name, json component) {
    json box = {{"class", "BoxCollider"}, {"fields", {{"isTrigger", true}}}};
    return {{"name", name}, {"components", {box, std::move(component)}}};
}

/// A candle, a trigger that starts a waterfall and one that stops another, all in one place,
/// and a visitor waiting beside them.
class SceneryTriggersTest : public testing::Test {
  protected:
    // FallA begins hidden and FallB shown, so a reaction flips each flag and cannot be mistaken
    // for the starting state.
    void start(const std::string& visitorTag) {
        world.addClip("crackle");
        json candle =
            trigger("Candle", {{"class", "CandleBurns"}, {"fields", {{"burnSound", "Candle"}}}});
        candle["components"].push_back(
            {{"class", "AudioSource"}, {"fields", {{"clip", "crackle"}}}});
        world.load({candle,
                    trigger("StartFall",
                            {{"class", "PlayWaterFall"}, {"fields", {{"waterfallOn", "FallA"}}}}),
                    trigger("StopFall",
                            {{"class", "OffwaterFall"}, {"fields", {{"waterfallOff", "FallB"}}}}),
                    {{"name", "FallA"}, {"active", false}},
                    {{"name", "FallB"}},
                    SmallWorld::visitor(visitorTag)});
        world.frames(3);
    }
    void visitorTo(float x) {
        world.object("Visitor").transform().setPosition({x, 0, 0});
        world.frames(3);
    }
    int crackles() { return world.audio().timesPlayed("crackle"); }
    bool flowing(const std::string& fall) { return world.object(fall).activeSelf(); }

    SmallWorld world;
};

struct Visitor {
    const char* tag;
    bool lightsTheCandle;
    bool switchesWaterfalls;
};

class SceneryTriggersByTag : public SceneryTriggersTest,
                             public testing::WithParamInterface<Visitor> {};

// For "Dragons" the count stays 0 while FallA turns active and FallB inactive; for "Enemy" nothing
// changes.
TEST_P(SceneryTriggersByTag, ReactOnlyToTheirVisitors) {
    start(GetParam().tag);
    visitorTo(0);
    EXPECT_EQ(crackles(), GetParam().lightsTheCandle ? 1 : 0);
    EXPECT_EQ(flowing("FallA"), GetParam().switchesWaterfalls);
    EXPECT_EQ(flowing("FallB"), !GetParam().switchesWaterfalls);
}

// The tag becomes the test's name, so tags must be unique and hold only characters GoogleTest
// accepts there. "player" beside "Player" shows that case matters.
INSTANTIATE_TEST_SUITE_P(Table, SceneryTriggersByTag,
                         testing::Values(Visitor{"Player", true, true},
                                         Visitor{"Dragons", false, true},
                                         Visitor{"player", false, false},
                                         Visitor{"Enemy", false, false}),
                         [](const auto& info) { return std::string(info.param.tag); });

TEST_F(SceneryTriggersTest, EveryEntryRepeatsTheEffect) {
    start("Player");
    visitorTo(0);
    // Moving away ends the overlap, so the next visit counts as a new entry.
    visitorTo(10);
    // Both falls are put back by hand; otherwise the second entry would leave no visible change in
    // their flags.
    world.object("FallA").setActive(false);
    world.object("FallB").setActive(true);
    visitorTo(0);
    EXPECT_EQ(crackles(), 2);
    EXPECT_TRUE(flowing("FallA"));
    EXPECT_FALSE(flowing("FallB"));
}

}  // namespace
