/*
 * Plays the story dialogues on a StoryStage and checks, at chosen moments, which buttons are
 * offered, which voices have sounded, whom the speakers' animator shows and which scene follows.
 * Times passed to at() count from the start of the stage, and the clock runs forward only, so the
 * moments within a test have to rise. Most changes are checked shortly before and shortly after
 * they are due, which pins the delay without depending on the exact frame.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "story/StoryStage.h"

namespace {

using nlohmann::json;

/// What the buttons show at a moment of a dialogue's timeline.
struct Moment {
    // Seconds since the stage started, not since the previous moment.
    float time;
    bool nextOffered;
    bool next2Offered;
};

// The moments must be in ascending order: for a time already passed, at() runs no frames and the
// buttons would be read as they are now.
void expectTimeline(StoryStage& stage, const std::vector<Moment>& moments) {
    for (const Moment& m : moments) {
        stage.at(m.time);
        EXPECT_EQ(stage.offered("Next"), m.nextOffered) << "btnNext at " << m.time << " s";
        EXPECT_EQ(stage.offered("Next2"), m.next2Offered) << "btnNext2 at " << m.time << " s";
    }
}

class heroTalkTest : public testing::Test {
  protected:
    void SetUp() override {
        stage.start("heroTalk", StoryStage::parts(
                                    {"anim", "btnNext", "btnNext2", "music1", "music2", "music3"}));
    }
    StoryStage stage;
};

// btnNext appears at 10.5 s and stays. btnNext2 goes off at 12 s and then changes every 5 s: on at
// 17, off at 22, on at 27, off at 32.
TEST_F(heroTalkTest, OffersGoingOnThenBlinksTheCallForGabriel) {
    stage.at(0.1f);
    EXPECT_FALSE(stage.speakers().enabled());
    expectTimeline(stage, {{10.45f, false, true},
                           {10.55f, true, true},
                           {11.95f, true, true},
                           {12.05f, true, false},
                           {16.95f, true, false},
                           {17.05f, true, true},
                           {21.95f, true, true},
                           {22.05f, true, false},
                           {27.05f, true, true},
                           {32.05f, true, false}});
    EXPECT_EQ(stage.errors(), 0);
}

// Each press starts its own chain that switches btnNext2 off after 5 s and on again 5 s later. The
// press at 1 s gives off at 6, on at 11 and off at 16; the one at 3.5 s gives off at 8.5 and on at
// 13.5. The chains set a state and do not toggle it: at 8.5 s the button is already off, and it
// still comes on at 11 s.
TEST_F(heroTalkTest, InfoShowsGabrielAndEachPressAddsABlink) {
    stage.at(1);
    stage.press("Info");
    EXPECT_TRUE(stage.speakers().enabled());
    EXPECT_EQ(stage.speakers().currentState(), "heavenTalks");
    EXPECT_EQ(stage.played("music3"), 1);
    stage.at(3.5f);
    stage.press("Info");
    // Chains from 1 s and 3.5 s, and the scene's own from 12 s.
    expectTimeline(stage, {{5.95f, false, true},
                           {6.05f, false, false},
                           {11.05f, true, true},
                           {12.05f, true, false},
                           {13.55f, true, true},
                           {16.05f, true, false}});
}

// The scene change takes effect with the next frame, so one is run before the name is read.
TEST_F(heroTalkTest, GodsSpeakPlaysItsMusicAndLeadsToTheGods) {
    stage.at(11);
    stage.press("GodsSpeak");
    EXPECT_EQ(stage.played("music1"), 1);
    stage.world.frames(1);
    EXPECT_EQ(stage.scene(), "GodsIntro");
}

/// The two gods' dialogues with panels, told apart by their timing.
struct GodsTalkCase {
    const char* className;
    // Seconds from the start of the stage.
    float nextOfferedAfter;
    // Seconds from the press of Info until the dialogue object is removed.
    float infoRemovedAfter;
    const char* infoVoice;
    float goddessWait;
};

class GodsTalks : public testing::TestWithParam<GodsTalkCase> {
  protected:
    void SetUp() override { stage.start(GetParam().className, StoryStage::godsTalkParts()); }
    StoryStage stage;
};

// The last moment, 12 s after the offer, shows that neither button blinks here, unlike in
// heroTalk. For heavenTalks the readings fall at 7.15, 7.25 and 19.2 s.
TEST_P(GodsTalks, OfferGoingOnOnceTheGodsHaveSpokenAndKeepItOffered) {
    const float offered = GetParam().nextOfferedAfter;
    stage.at(0.1f);
    EXPECT_FALSE(stage.speakers().enabled());
    expectTimeline(stage, {{offered - 0.05f, false, true},
                           {offered + 0.05f, true, true},
                           {offered + 12, true, true}});
    EXPECT_EQ(stage.errors(), 0);
}

// Info offers btnNext at once, ahead of the schedule, and removes the dialogue moments later. For
// heavenTalks, pressed at 1 s, the object is still there at 1.06 s and gone at 1.12 s.
TEST_P(GodsTalks, InfoShowsTheHeroAnswerOnceAndEndsTheSchedule) {
    stage.at(1);
    stage.press("Info");
    EXPECT_EQ(stage.speakers().currentState(), "heroTalk2");
    EXPECT_EQ(stage.played(GetParam().infoVoice), 1);
    EXPECT_TRUE(stage.offered("Next"));
    stage.at(1 + GetParam().infoRemovedAfter - 0.02f);
    EXPECT_TRUE(stage.dialogueRemains());
    stage.at(1 + GetParam().infoRemovedAfter + 0.04f);
    EXPECT_FALSE(stage.dialogueRemains());
    // The blink Info started, and the component's own offer, were dropped with it.
    stage.world.component<engine::Button>("Canvas/Next").setInteractable(false);
    // Runs well past the time of the regular offer, to 13.7 s for heavenTalks, so anything still
    // scheduled would have switched the button back on.
    stage.at(GetParam().nextOfferedAfter + 6.5f);
    EXPECT_FALSE(stage.offered("Next"));
}

// Each operation removes the dialogue, so the stage is started anew for the second one. The sound
// count carries over between the starts, which is why the total is two.
TEST_P(GodsTalks, Info2AndInfo3ShowTheGoddess) {
    for (const char* info : {"Info2", "Info3"}) {
        stage.start(GetParam().className, StoryStage::godsTalkParts());
        stage.press(info);
        EXPECT_EQ(stage.speakers().currentState(), "GoddessAisha") << info;
        stage.world.run(0.1f);
        EXPECT_FALSE(stage.dialogueRemains()) << info;
    }
    EXPECT_EQ(stage.played("music5"), 2);
}

INSTANTIATE_TEST_SUITE_P(Table, GodsTalks,
                         testing::Values(GodsTalkCase{"heavenTalks", 7.2f, 0.08f, "music4", 2.5f},
                                         GodsTalkCase{"HeroSpecial", 20, 0.05f, "music5", 3}),
                         [](const auto& info) { return std::string(info.param.className); });

/// The gods' dialogues that lead to the hero choice, and how long their goddess waits.
struct GoddessCase {
    const char* className;
    float wait;
};

class GoddessSpeaks : public testing::TestWithParam<GoddessCase> {};

// Until the wait is over the stage's own scene, "Test", stays and music3 is silent; then the music
// and the scene change come together. For Playgodspeak the press at 1 s leads on at 6 s.
TEST_P(GoddessSpeaks, LeadsToTheHeroChoiceAfterHerWait) {
    StoryStage stage;
    // Playgodspeak has no panels or buttons to fill, so it gets just the voice this test listens
    // for.
    const bool panels = std::string(GetParam().className) != "Playgodspeak";
    stage.start(GetParam().className,
                panels ? StoryStage::godsTalkParts() : StoryStage::parts({"music3"}));
    stage.at(1);
    stage.press("GoddessSpeak");
    stage.at(1 + GetParam().wait - 0.05f);
    EXPECT_EQ(stage.scene(), "Test");
    EXPECT_EQ(stage.played("music3"), 0);
    stage.at(1 + GetParam().wait + 0.05f);
    EXPECT_EQ(stage.scene(), "SelectChar");
    EXPECT_EQ(stage.played("music3"), 1);
}

INSTANTIATE_TEST_SUITE_P(Table, GoddessSpeaks,
                         testing::Values(GoddessCase{"heavenTalks", 2.5f},
                                         GoddessCase{"HeroSpecial", 3},
                                         GoddessCase{"Playgodspeak", 5}),
                         [](const auto& info) { return std::string(info.param.className); });

// Every round has a fresh stage, so the sound counts start from zero. Both presses fall in the
// same frame, and the dialogue outlives them by more than 0.04 s but less than 0.07 s.
TEST(Playgodspeak, PlaysItsMusicAtOnceAndEachVoiceOnce) {
    for (const auto& [info, voice] : {std::pair{"Info", "music4"}, std::pair{"Info2", "music5"}}) {
        StoryStage stage;
        stage.start("Playgodspeak",
                    StoryStage::parts({"music1", "music2", "music3", "music4", "music5"}));
        stage.world.frames(1);
        EXPECT_EQ(stage.played("music1"), 1);
        stage.press(info);
        stage.press("HeroSpeak");
        EXPECT_EQ(stage.played(voice), 1) << info;
        EXPECT_EQ(stage.played("music2"), 1);
        stage.world.run(0.04f);
        EXPECT_TRUE(stage.dialogueRemains()) << info;
        stage.world.run(0.03f);
        EXPECT_FALSE(stage.dialogueRemains()) << info;
    }
}

// Here the dialogue is removed within one frame of Info, so the book cannot be opened a second
// time.
TEST(ReadBook, OffersTheBookAfterASecondAndOpensItOnce) {
    StoryStage stage;
    stage.start("ReadBook", StoryStage::parts({"anim", "btnNext", "music1", "music2", "music3"}));
    stage.at(0.95f);
    EXPECT_FALSE(stage.offered("Next"));
    EXPECT_FALSE(stage.speakers().enabled());
    stage.at(1.05f);
    EXPECT_TRUE(stage.offered("Next"));
    stage.press("Info");
    EXPECT_TRUE(stage.speakers().enabled());
    EXPECT_EQ(stage.speakers().currentState(), "heroTalk");
    EXPECT_EQ(stage.played("music2"), 1);
    stage.world.frames(1);
    EXPECT_FALSE(stage.dialogueRemains());
}

// Nothing is pressed: the component changes the scene by itself about 1.7 s after the start.
TEST(GodsIntroDelay, LeadsToTheGodsHallWithoutInput) {
    StoryStage stage;
    stage.start("GodsIntroDelay", StoryStage::parts({"music1"}));
    stage.at(1.65f);
    EXPECT_EQ(stage.scene(), "Test");
    stage.at(1.75f);
    EXPECT_EQ(stage.scene(), "storyLine2");
    EXPECT_EQ(stage.played("music1"), 1);
}

}  // namespace
