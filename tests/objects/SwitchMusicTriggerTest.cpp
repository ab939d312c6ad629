/*
 * Walks a hero into a music trigger and checks the track on the music object afterwards. The
 * fixture's start plays the whole scene, from loading to entering, so the tests only read the
 * result. The trigger is loaded ahead of the manager, so it cannot count on the manager existing
 * when it is created itself.
 */
#include <gtest/gtest.h>

#include "platform/audio/AudioSource.h"
#include "support/SmallWorld.h"

namespace {

using nlohmann::json;

/// A trigger placed before the music manager it uses, and the hero walking into it.
class SwitchMusicTriggerTest : public testing::Test {
  protected:
    // The track is taken as JSON, not as a string, so that a test can also pass null.
    void start(const json& newTrack) {
        world.addClip("calm");
        world.addClip("storm");
        world.load({{{"name", "Switch"},
                     {"components",
                      {{{"class", "BoxCollider"}, {"fields", {{"isTrigger", true}}}},
                       {{"class", "SwitchMusicTrigger"}, {"fields", {{"newTrack", newTrack}}}}}}},
                    {{"name", "Music"},
                     {"components",
                      {{{"class", "AudioSource"}, {"fields", {{"clip", "calm"}, {"loop", true}}}},
                       {{"class", "AudioManager"}, {"fields", {{"BGM", "Music"}}}}}}},
                    {{"name", "Hero"},
                     {"tag", "Player"},
                     {"position", {10, 0, 0}},
                     {"components",
                      {{{"class", "PhysicsBody"}, {"fields", {{"gravityScale", 0}}}},
                       {{"class", "BoxCollider"}}}}}});
        // The hero is still 10 units away here. Sounds played during these first frames are then
        // cleared, so the record holds only what the entry causes.
        world.frames(2);
        world.audio().clearRecord();
        world.object("Hero").transform().setPosition({0, 0, 0});
        world.frames(3);
    }
    engine::AudioSource& music() { return world.component<engine::AudioSource>("Music"); }

    SmallWorld world;
};

TEST_F(SwitchMusicTriggerTest, TheHeroEnteringChangesTheMusicToTheNewTrack) {
    start("storm");
    EXPECT_EQ(music().clip().name(), "storm");
    EXPECT_TRUE(music().isPlaying());
    EXPECT_EQ(world.audio().timesPlayed("storm"), 1);
}

TEST_F(SwitchMusicTriggerTest, WithoutANewTrackTheMusicStaysAsItIs) {
    start(nullptr);
    EXPECT_EQ(music().clip().name(), "calm");
    // An empty record also rules out a restart of "calm", which the clip name alone would not
    // show.
    EXPECT_TRUE(world.audio().record().empty());
    // rfind with position 0 matches only at the start of a line, so a result of 0 means an error
    // was logged.
    for (const auto& line : world.engine().log().lines()) EXPECT_NE(line.rfind("Error in ", 0), 0u);
}

}  // namespace
