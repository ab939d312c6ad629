/*
 * Tests the tutorial's pointers, which wait for the hero, then animate, sound and remove
 * themselves, along with a door that stays and a marker that opens the hero-senses panel. The
 * pointer classes share one table-driven fixture: it loads a small world with a pointer and a
 * tagged visitor, moves the visitor in and out of the trigger, and measures removal from the game
 * time of the entry. The hero-senses tests use the full test level instead, since they need its
 * panel and the hero's controls.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/TestLevel.h"
#include "platform/input/Input.h"
#include "platform/physics/PhysicsBody.h"
#include "platform/render/Animator.h"
#include "player/PlayerCtrl.h"
#include "support/SmallWorld.h"

namespace {

using nlohmann::json;

/// A pointer class, its sound and how long it stays after the hero's entry.
struct PointerCase {
    const char* className;
    const char* soundField;  // the field with the sound the entry plays
    bool soundIsSource;      // an audio source of the pointer (else a clip played at the pointer)
    // In seconds of game time, counted from the first entry.
    float removedAfter;
};

/// A pointer at the origin with a trigger, a still animation and a sound named "hint", and a
/// visitor with a body waiting beside it.
class TutorialPointers : public testing::TestWithParam<PointerCase> {
  protected:
    // Loads a new world on each call, so a test can call it again for another tag and begin with a
    // waiting pointer.
    void start(const std::string& visitorTag) {
        world.addClip("hint");
        world.addClip("music8");
        const PointerCase& p = GetParam();
        json fields = {{"anim", "Pointer"}};
        // The two kinds of sound are named differently: a source by the path of the pointer's
        // child object, a clip by its own name.
        fields[p.soundField] = p.soundIsSource ? json("Pointer/Sound") : json("hint");
        if (std::string(p.className) == "UPpoint") fields["music8"] = "Music8";
        json animator = {{"class", "Animator"},
                         {"fields", {{"controller", {{"states", {{{"name", "point"}}}}}}}}};
        world.load({{{"name", "Pointer"},
                     {"components",
                      {{{"class", "BoxCollider"}, {"fields", {{"isTrigger", true}}}},
                       animator,
                       {{"class", p.className}, {"fields", fields}}}},
                     {"children", {source("Sound", "hint")}}},
                    source("Music8", "music8"),
                    SmallWorld::visitor(visitorTag)});
        // Lets the pointer's start code run, which stops the animation, before a test looks at it.
        world.frames(2);
    }
    /// Moves the visitor onto the pointer and runs until it has entered; returns the game time
    /// of the entry.
    double visitorEnters() {
        // The log keeps the lines of earlier entries, so a new entry shows as a higher count, not
        // as the mere presence of the line.
        const int before = world.engine().log().count("lets start pointing");
        world.object("Visitor").transform().setPosition({0, 0, 0});
        // Stopping at the frame of the entry keeps the returned time exact. When no new line
        // appears, as for a visitor the pointer ignores, all three frames run and the time after
        // them is returned.
        for (int i = 0; i < 3; ++i) {
            world.frames(1);
            if (world.engine().log().count("lets start pointing") > before) break;
        }
        return world.engine().time().time;
    }
    // Without leaving the trigger first, moving the visitor to the pointer again would not be a
    // new entry.
    void visitorLeaves() {
        world.object("Visitor").transform().setPosition({10, 0, 0});
        world.frames(2);
    }
    // Waits on game time, which stands still at a time scale of 0, so the paused test uses
    // world.run() instead.
    void runUntil(double time) {
        while (world.engine().time().time < time) world.frames(1);
    }
    int sounds() { return world.audio().timesPlayed("hint"); }
    // A pointer already marked for destruction counts as gone, even if the scene can still find
    // it.
    bool pointerRemains() {
        auto* pointer = world.engine().activeScene().findPath("Pointer");
        return pointer && !pointer->isDestroyPending();
    }
    bool pointing() { return world.component<engine::Animator>("Pointer").enabled(); }

    static json source(const std::string& name, const std::string& clip) {
        return {{"name", name},
                {"components", {{{"class", "AudioSource"}, {"fields", {{"clip", clip}}}}}}};
    }

    SmallWorld world;
};

// Runs one second past the removal time, so a pointer wrongly set off by another tag would be gone
// by then. The lower-case tag must not pass for the hero's.
TEST_P(TutorialPointers, OtherCollidersLeaveThePointerWaiting) {
    for (const char* tag : {"PlayerBullet", "Enemy", "player"}) {
        start(tag);
        visitorEnters();
        world.run(GetParam().removedAfter + 1);
        EXPECT_FALSE(pointing()) << tag;
        EXPECT_EQ(sounds(), 0) << tag;
        EXPECT_TRUE(pointerRemains()) << tag;
    }
}

TEST_P(TutorialPointers, TheHeroStartsItAndItRemovesItself) {
    start("Player");
    EXPECT_FALSE(pointing());
    const double entry = visitorEnters();
    EXPECT_TRUE(world.logged("lets start pointing"));
    EXPECT_TRUE(pointing());
    EXPECT_EQ(sounds(), 1);
    // Brackets the removal by 0.05 s on each side: for 1.9 s the pointer must still be there at
    // 1.85 s and be gone by 1.95 s.
    runUntil(entry + GetParam().removedAfter - 0.05);
    EXPECT_TRUE(pointerRemains());
    runUntil(entry + GetParam().removedAfter + 0.05);
    EXPECT_FALSE(pointerRemains());
}

// A second entry plays the sound again but does not put off the removal, which is still measured
// from the first.
TEST_P(TutorialPointers, AnotherEntryReplaysItButTheFirstRemovalEndsIt) {
    start("Player");
    const double first = visitorEnters();
    visitorLeaves();
    visitorEnters();
    EXPECT_EQ(sounds(), 2);
    runUntil(first + GetParam().removedAfter + 0.05);
    EXPECT_FALSE(pointerRemains());
}

// Time is stopped after the entry, when the removal is already pending; it must not come due
// however many frames pass.
TEST_P(TutorialPointers, APausedGameKeepsItOnScreen) {
    start("Player");
    visitorEnters();
    world.engine().time().timeScale = 0;
    world.run(GetParam().removedAfter + 1);
    EXPECT_TRUE(pointerRemains());
}

// The same field name can hold a source in one class and a clip in another, which is why each row
// says which it is.
INSTANTIATE_TEST_SUITE_P(Table, TutorialPointers,
                         testing::Values(PointerCase{"pointerUp", "audio", true, 1.9f},
                                         PointerCase{"pointerUp2", "audio", true, 1.9f},
                                         PointerCase{"UPpoint", "audio", false, 0.8f},
                                         PointerCase{"WaitPointer", "audio", false, 0.8f},
                                         PointerCase{"checkThis", "checkPoint", true, 0.8f}),
                         [](const auto& info) { return std::string(info.param.className); });

/// The lesson door: a pointer whose animation stands still until the hero arrives, then plays
/// with its sound; the door stays.
class LessonDoor : public TutorialPointers {};

TEST_P(LessonDoor, StandsStillUntilTheHeroArrivesThenOpensWithItsSoundAndStays) {
    start("Enemy");
    visitorEnters();
    EXPECT_FALSE(pointing()) << "stopped at its start";
    EXPECT_EQ(sounds(), 0);
    // A fresh load, so the hero's visit is judged apart from the enemy's.
    start("Player");
    EXPECT_FALSE(pointing());
    visitorEnters();
    EXPECT_TRUE(pointing());
    EXPECT_EQ(sounds(), 1);
    // Longer than the longest removal time in the pointers' table, 1.9 s.
    world.run(3);
    EXPECT_TRUE(pointerRemains());
}

// The door has no removal time, and its test runs for a fixed 3 s instead of reading the 0.
INSTANTIATE_TEST_SUITE_P(Door, LessonDoor,
                         testing::Values(PointerCase{"doorOpen", "checkPoint", true, 0}));

/// The test level with the cat chosen, and a hero-senses marker that can be placed on it.
class HeroSensesTest : public testing::Test {
  protected:
    void SetUp() override {
        // The choice has to be stored before the level loads, because cat() relies on the level
        // having brought up that hero.
        level.engine().settings().setString("SelectedPlayer", "Cat");
        level.load();
        // Only a template: each test places its own marker, where and when it needs one.
        level.test().writeAsset(
            "templates/senses.json",
            json{{"name", "Senses"},
                 {"components",
                  {{{"class", "BoxCollider"}, {"fields", {{"isTrigger", true}}}},
                   {{"class", "Animator"}},
                   {{"class", "AudioSource"}, {"fields", {{"clip", "music6"}}}},
                   {{"class", "HeroSenses"}, {"fields", {{"anim", ""}, {"checkPoint", ""}}}}}}}
                .dump());
        level.frames(2);
    }
    // Goes to the spot where two of the tests place the marker; heroLeaves() moves ten units away,
    // so the next call is a new entry.
    void heroEnters() {
        cat().transform().setPosition({2, 1, 0});
        level.frames(3);
    }
    void heroLeaves() {
        cat().transform().setPosition({12, 1, 0});
        level.frames(3);
    }
    engine::GameObject& cat() { return level.object("Cat"); }
    bool panelShown() { return level.object("Canvas/HeroSenses").activeSelf(); }
    bool controlsOn() { return cat().requireComponent<PlayerCtrl>().enabled(); }

    TestLevel level;
};

TEST_F(HeroSensesTest, ShowsThePanelOnEveryEntryUntilItIsRemoved) {
    // Moves the hero off the spot first, so that placing the marker does not count as an entry.
    heroLeaves();
    auto& senses = level.engine().instantiate(level.engine().templates().get("senses"), {2, 1, 0});
    EXPECT_TRUE(senses.requireComponent<engine::Animator>().enabled());
    heroEnters();
    EXPECT_TRUE(panelShown());
    EXPECT_FALSE(level.ctrl().timerOn);
    EXPECT_FALSE(controlsOn());
    EXPECT_TRUE(level.logged("lets start pointing"));
    EXPECT_GT(level.audio().timesPlayed("music6"), 0);

    // Closing the panel gives the controls back, which the next entry must take away again.
    level.ctrl().HideHeroSensesPanel();
    EXPECT_TRUE(controlsOn());
    heroLeaves();
    heroEnters();
    EXPECT_TRUE(panelShown());
    EXPECT_FALSE(controlsOn());
    level.ctrl().HideHeroSensesPanel();

    // Together with the frames since the first entry this passes the marker's 0.8 s, so the visit
    // below finds nothing to set off.
    level.run(0.8f);
    // Taken after the removal, so any further sound from the last visit would show as a
    // difference.
    const int sounds = level.audio().timesPlayed("music6");
    heroLeaves();
    heroEnters();
    EXPECT_FALSE(panelShown());
    EXPECT_TRUE(controlsOn());
    EXPECT_EQ(level.audio().timesPlayed("music6"), sounds);
}

TEST_F(HeroSensesTest, RemovesItself0point8SecondsAfterTheHerosEntry) {
    heroLeaves();
    // A Ref can still be tested once its object is destroyed, which the last expectation depends
    // on.
    engine::Ref<engine::GameObject> senses =
        level.engine().instantiate(level.engine().templates().get("senses"), {2, 1, 0});
    // Moved directly instead of through heroEnters(), whose three frames would blur the moment of
    // entry; the loop below stops at the first frame that shows the panel.
    cat().transform().setPosition({2, 1, 0});
    while (!panelShown()) level.frames(1);
    const double entry = level.engine().time().time;
    level.ctrl().HideHeroSensesPanel();
    while (level.engine().time().time < entry + 0.75) level.frames(1);
    EXPECT_TRUE(senses);
    while (level.engine().time().time < entry + 0.85) level.frames(1);
    EXPECT_FALSE(senses);
}

// The hero arrives running; with its controls gone it stops at the marker instead of gliding on.
TEST_F(HeroSensesTest, AHeroRunningInStopsWhileThePanelShows) {
    level.engine().instantiate(level.engine().templates().get("senses"), {4, 1, 0});
    cat().transform().setPosition({2, 1, 0});
    level.frames(2);
    auto& body = cat().requireComponent<engine::PhysicsBody>();
    // The key stays down to the end, so the hero stops because the controls are off and not
    // because the input ended.
    engine::Input::of(level.engine()).setKey(engine::Key::Right, true);
    // The limit of 60 frames turns a hero who never arrives into a failed assertion instead of an
    // endless loop.
    for (int i = 0; i < 60 && !panelShown(); ++i) level.frames(1);
    ASSERT_TRUE(panelShown());
    level.frames(10);
    EXPECT_EQ(body.velocity().x, 0.0f);
    const float stoppedAt = cat().transform().position().x;
    // A zero speed at one moment could be chance; an unchanged position after 30 more frames shows
    // that the hero stays put.
    level.frames(30);
    EXPECT_FLOAT_EQ(cat().transform().position().x, stoppedAt);
}

}  // namespace
