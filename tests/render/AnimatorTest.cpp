/*
 * Steps animators and particle systems through small scenes built from JSON and checks the state,
 * sprite, position or child visibility they end up with. The AnimatorTest tests share one hero,
 * which SetUp loads afresh; they set a parameter or trigger, or call play(), then run frames of
 * 0.02 s. A parameter or trigger is acted on in the next frame, which leaves the new state at time
 * 0, while play() switches at once. The expected sprites follow from counting frames after that:
 * five of them make 0.1 s, one picture at 10 frames per second.
 */
#include <gtest/gtest.h>

#include "PresentationFixture.h"
#include "platform/render/Animator.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SpriteRenderer.h"

namespace {

using nlohmann::json;

/// A hero-like animator: "State" 0 idle, 1 run; a "hurt" trigger plays a once state that
/// returns to idle; "shake" moves the object by keyframed offsets.
json heroController() {
    // No rule leads to "shake", so only play() reaches it, and the rule to "hurt" names no "from"
    // state. Keep the order of the rules: RuleNamingAnUndeclaredParameterIsRefused edits the one
    // at index 2, idle to run.
    return {
        {"parameters", {{"State", 0}, {"isIdle", false}, {"hurt", "trigger"}}},
        {"states",
         {{{"name", "idle"}, {"frames", {"Tiles:white"}}},
          {{"name", "run"}, {"animation", "Tiles:cycle"}},
          {{"name", "hurt"},
           {"frames", {"Tiles:framed", "Tiles:quad"}},
           {"fps", 10},
           {"loop", false}},
          {{"name", "shake"},
           {"offsets", {{0, 0, 0}, {0.1, 1, 0.5}, {0.2, 0, 0}}},
           {"loop", false}}}},
        {"rules",
         {{{"to", "hurt"}, {"when", {{{"trigger", "hurt"}}}}},
          {{"from", "hurt"}, {"to", "idle"}, {"afterEnd", true}},
          {{"from", "idle"}, {"to", "run"}, {"when", {{{"parameter", "State"}, {"equals", 1}}}}},
          {{"from", "run"}, {"to", "idle"}, {"when", {{{"parameter", "State"}, {"equals", 0}}}}}}}};
}

class AnimatorTest : public PresentationTest {
  protected:
    void SetUp() override { load({hero()}); }
    // Its place away from the origin shows that offsets are added to the position: (3, 4) plus the
    // peak (1, 0.5) is (4, 4.5).
    static json hero() {
        return {{"name", "Hero"},
                {"position", {3, 4, 0}},
                {"components",
                 {{{"class", "SpriteRenderer"}},
                  {{"class", "Animator"}, {"fields", {{"controller", heroController()}}}}}}};
    }
    // Looks the hero up on each call, so it also serves after a test loads another scene; that
    // scene must hold an object named "Hero".
    engine::Animator& animator() {
        return engine().find("Hero")->requireComponent<engine::Animator>();
    }
    std::string shownFrame() {
        return engine().find("Hero")->requireComponent<engine::SpriteRenderer>().sprite().name();
    }
    void frames(int count) {
        for (int i = 0; i < count; ++i) engine().runFrame(0.02f);
    }
};

TEST_F(AnimatorTest, StartsInTheFirstStateShowingItsFrame) {
    EXPECT_EQ(animator().currentState(), "idle");
    EXPECT_EQ(shownFrame(), "Tiles:white");
}

TEST_F(AnimatorTest, IntegerParameterPicksTheStateAndSheetAnimationRunsAtItsRate) {
    animator().setInteger("State", 1);
    frames(1);
    EXPECT_EQ(animator().currentState(), "run");
    EXPECT_EQ(shownFrame(), "Tiles:quad");
    frames(5);  // 0.1 s at 10 frames per second: the second frame of the cycle
    EXPECT_EQ(shownFrame(), "Tiles:white");
    animator().setInteger("State", 0);
    frames(1);
    EXPECT_EQ(animator().currentState(), "idle");
}

TEST_F(AnimatorTest, TriggerPlaysOnceThenTheEndRuleReturnsAndTheTriggerIsUsedUp) {
    animator().setTrigger("hurt");
    frames(1);
    EXPECT_EQ(animator().currentState(), "hurt");
    // A trigger reads as a boolean; false here means the rule has consumed it, so "hurt" does not
    // start again after its end.
    EXPECT_FALSE(animator().boolean("hurt"));
    frames(5);
    EXPECT_EQ(shownFrame(), "Tiles:quad");
    frames(6);  // past 0.2 s: the once state has ended
    EXPECT_EQ(animator().currentState(), "idle");
}

TEST_F(AnimatorTest, PlayByNameMovesByOffsetsAndGivesThePositionBack) {
    animator().play("shake");
    frames(5);  // 0.1 s: at the peak offset
    const engine::Vec3 peak = engine().find("Hero")->transform().position();
    EXPECT_NEAR(peak.x, 4, 1e-4);
    EXPECT_NEAR(peak.y, 4.5, 1e-4);
    // 0.3 s in all, past the last key at 0.2 s, whose zero offset puts the hero back on its own
    // place.
    frames(10);
    const engine::Vec3 rest = engine().find("Hero")->transform().position();
    EXPECT_NEAR(rest.x, 3, 1e-4);
    EXPECT_NEAR(rest.y, 4, 1e-4);
}

TEST_F(AnimatorTest, FarOutOfViewItKeepsItsTimeAndShowsTheRightFrameOnceNear) {
    load({camera(500, 0), hero()});  // the view is 80 units wide: the hero is far outside it
    animator().setInteger("State", 1);
    frames(1);  // into "run", showing its first frame
    frames(10);
    EXPECT_EQ(shownFrame(), "Tiles:quad");  // its frames wait...
    EXPECT_NEAR(animator().stateTime(), 0.2f, 1e-4f);
    // Over the hero again: the view spanned x 460 to 540 before, and the hero stands at 3.
    engine().find("Camera")->transform().setPosition({3, 4, -10});
    frames(1);
    EXPECT_EQ(shownFrame(), "Tiles:framed");  // ...but its time went on: 0.22 s, the third frame
}

TEST_F(AnimatorTest, DisabledAnimatorHoldsItsFrame) {
    animator().setInteger("State", 1);
    frames(1);
    animator().setEnabled(false);
    // 0.4 s, enough for four pictures if the animator were still running.
    frames(20);
    EXPECT_EQ(shownFrame(), "Tiles:quad");
}

TEST_F(AnimatorTest, UnknownParameterOrStateIsLoggedAndChangesNothing) {
    animator().setInteger("Speed", 3);
    animator().play("fly");
    EXPECT_TRUE(engine().log().contains("Animator on 'Hero': no parameter 'Speed'"));
    EXPECT_TRUE(engine().log().contains("Animator on 'Hero': no state 'fly'"));
    EXPECT_EQ(animator().currentState(), "idle");
}

TEST_F(AnimatorTest, RuleNamingAnUndeclaredParameterIsRefused) {
    json controller = heroController();
    controller["rules"][2]["when"][0]["parameter"] = "Mood";
    EXPECT_THROW(load({{{"name", "Broken"},
                        {"components",
                         {{{"class", "Animator"}, {"fields", {{"controller", controller}}}}}}}}),
                 engine::SceneError);
}

using ParticleSystemLife = PresentationTest;

TEST_F(ParticleSystemLife, BurstIsAliveUntilItsLastParticleDies) {
    load({{{"name", "Sparkle"},
           {"components",
            {{{"class", "ParticleSystem"},
              {"fields", {{"count", 12}, {"duration", 0.1}, {"lifetime", 0.3}}}}}}}});
    auto& sparkle = engine().find("Sparkle")->requireComponent<engine::ParticleSystem>();
    EXPECT_EQ(sparkle.particleCount(), 12);
    // 0.2 s: emission stopped at 0.1 s, but particles born at the start live until 0.3 s.
    for (int i = 0; i < 10; ++i) engine().runFrame(0.02f);
    EXPECT_FALSE(sparkle.isEmitting());
    EXPECT_TRUE(sparkle.isAlive());
    for (int i = 0; i < 10; ++i) engine().runFrame(0.02f);
    EXPECT_FALSE(sparkle.isAlive());
}

// The children a controller governs are those named in any state's "show" list. "quiet" names
// nobody, so as the first state it hides Gabriel and Goddess, while Frame, named nowhere, keeps
// its own active flag throughout. No frame is run between play() and the checks, so the change has
// to be immediate.
TEST_F(PresentationTest, AStateShowsTheChildrenItNamesAndHidesTheOthersNamed) {
    json states = {{{"name", "quiet"}},
                   {{"name", "gabriel"}, {"show", {"Gabriel"}}},
                   {{"name", "both"}, {"show", {"Gabriel", "Goddess"}}}};
    load({{{"name", "Speakers"},
           {"components",
            {{{"class", "Animator"}, {"fields", {{"controller", {{"states", states}}}}}}}},
           {"children", {{{"name", "Gabriel"}}, {{"name", "Goddess"}}, {{"name", "Frame"}}}}}});
    auto& scene = engine().activeScene();
    auto& speakers = scene.findPath("Speakers")->requireComponent<engine::Animator>();
    auto shown = [&](const char* child) {
        return scene.findPath(std::string("Speakers/") + child)->activeSelf();
    };
    EXPECT_FALSE(shown("Gabriel"));
    EXPECT_FALSE(shown("Goddess"));
    EXPECT_TRUE(shown("Frame"));
    speakers.play("both");
    EXPECT_TRUE(shown("Gabriel"));
    EXPECT_TRUE(shown("Goddess"));
    speakers.play("gabriel");
    EXPECT_TRUE(shown("Gabriel"));
    EXPECT_FALSE(shown("Goddess"));
    EXPECT_TRUE(shown("Frame"));
}

}  // namespace
