/*
 * Tests what the end of a level does: how many stars a score earns, when the next level opens,
 * what is recorded and reported, and how the lever and the exit bring the end about. A shared
 * fixture builds a results panel from bare objects, adds a score to the running total, starts the
 * completion and runs game time until the stars have played out. The tests then read sprites,
 * sounds, settings and saved progress. The panel has to be in place before the completion starts,
 * and the timing tests stop just before and just after the moment they check.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/DataCtrl.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CircleCollider.h"
#include "platform/physics/PhysicsBody.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/services/LeaderboardService.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiElement.h"
#include "player/HeroLevel.h"
#include "results/Complete.h"
#include "results/LevelCompleteCtrl.h"
#include "results/LeverCtrl.h"
#include "results/next.h"

namespace {

constexpr float startDelay = 0.5f, starDelay = 0.4f;

/// The test level with a results panel of kind T on its level-complete panel: stars at 300, 200
/// and up to 199, the next level at 200; the panel unlocks level 2.
class Results : public HeroLevel {
  protected:
    // Fits both next and LevelCompleteCtrl because it relies on field names the two share. Call it
    // once per loaded level and before finishWith(), since the parts are found by path and a
    // second call would add the same names again.
    template <class T>
    T& panel(int scoreForOneStar = 199) {
        engine::GameObject& menu = level.object("Canvas/LevelComplete");
        for (const char* name : {"Star1", "Star2", "Star3", "Score", "Next"}) {
            engine::GameObject& part = level.engine().createObject(name);
            // Parenting has to happen here: part() looks the pieces up by their path under
            // Canvas/LevelComplete, and the lines after this loop already use it.
            part.transform().setParent(&menu.transform());
            part.addComponent<engine::UiElement>().setSize({72, 72});
        }
        for (const char* star : {"Star1", "Star2", "Star3"})
            part(star).addComponent<engine::Image>();
        part("Score").addComponent<engine::Text>();
        part("Next").addComponent<engine::Image>();
        part("Next").addComponent<engine::Button>();
        T& panel = menu.addComponent<T>();
        panel.btnNext = part("Next").getComponent<engine::Button>();
        // goldenStars() compares against this same sprite, so the two must change together.
        panel.goldenStar = level.keyFull;
        panel.Star1 = part("Star1").getComponent<engine::Image>();
        panel.Star2 = part("Star2").getComponent<engine::Image>();
        panel.Star3 = part("Star3").getComponent<engine::Image>();
        panel.txtScore = part("Score").getComponent<engine::Text>();
        // Names the level to unlock, not the one being played: the tests expect the stars on the
        // record of level 1 and the unlock on level 2.
        panel.levelNumber = 2;
        panel.ScoreForThreeStars = 300;
        panel.ScoreForTwoStars = 200;
        // An upper limit, unlike the two thresholds above. With 199 a score of 150 earns one star;
        // with 100 the same 150 lies between 100 and 200 and earns none.
        panel.ScoreForOneStar = scoreForOneStar;
        panel.ScoreForNextLevel = 200;
        panel.animStartDelay = startDelay;
        panel.animDelay = starDelay;
        return panel;
    }
    engine::GameObject& part(const std::string& name) {
        return level.object("Canvas/LevelComplete/" + name);
    }
    /// Shows the panel once the level has scored `score` on top of the running total, as the
    /// level's end does, and lets the stars play out.
    void finishWith(int score) {
        level.progress().score += score;
        level.ctrl().delayLevelcomplete();
        // Comes to 0.5 + 1.2 + 1.3 = 3.0 s. With three stars the next-level check follows the
        // first star by 2.4 s, about 2.9 s in, so a shorter run could end before the unlock.
        level.run(startDelay + 3 * starDelay + 1.3f);
    }
    int goldenStars() {
        int n = 0;
        for (const char* star : {"Star1", "Star2", "Star3"})
            n += part(star).requireComponent<engine::Image>().sprite() == level.keyFull;
        return n;
    }
    bool buttonEnabled() { return part("Next").requireComponent<engine::Button>().interactable(); }
    bool unlocked() { return level.progress().level(2).isUnlocked; }
};

// One row of the star table: the score and one-star limit go in, the remaining fields are what the
// panel must show for them.
struct StarCase {
    const char* name;
    int score;
    int scoreForOneStar;
    int stars;
    bool opensNext;  // the button enabled and level 2 unlocked
    bool checked;    // the next-level check ran at all
};

class StarRules : public Results, public testing::WithParamInterface<StarCase> {};

// Plays one row through the next panel and checks every outcome of it: text, stars, unlock,
// button, record and sounds.
TEST_P(StarRules, ShowTheStarsOfTheScoreAndOpenTheNextLevelFromItsThreshold) {
    const StarCase& c = GetParam();
    next& results = panel<next>(c.scoreForOneStar);
    // Starting enabled makes the check's effect visible: a score of 150 must switch the button
    // off, while a score of 0 never reaches the check and leaves it on.
    part("Next").requireComponent<engine::Button>().setInteractable(true);  // as placed
    finishWith(c.score);
    EXPECT_EQ(part("Score").requireComponent<engine::Text>().text(), std::to_string(c.score));
    EXPECT_EQ(goldenStars(), c.stars);
    EXPECT_EQ(results.score, c.score);
    EXPECT_EQ(unlocked(), c.opensNext);
    // For 150 this is false || false, so disabled; for 0 it is false || true, so still enabled.
    EXPECT_EQ(buttonEnabled(), c.opensNext || !c.checked);
    EXPECT_EQ(level.progress().level(1).starsAwarded, c.stars) << "recorded for the level played";
    EXPECT_EQ(level.progress().level(2).starsAwarded, 0);
    // One cue per golden star and one more for the unlock: 350 gives 3 + 1 = 4, 150 gives 1, and 0
    // gives none.
    EXPECT_EQ(level.audio().timesPlayed("keyFound"), c.stars + (c.opensNext ? 1 : 0));
}

// The rows sit on the edges: 300 is enough for three stars, 200 for two stars and the next level,
// and 199 falls one short of both and gets one star. The row's name becomes part of the test name,
// so it must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Scores, StarRules,
    testing::Values(StarCase{"ThreeStars", 350, 199, 3, true, true},
                    StarCase{"ExactlyTheThreeStarScore", 300, 199, 3, true, true},
                    StarCase{"TwoStars", 250, 199, 2, true, true},
                    StarCase{"OneStarTooLowForTheNextLevel", 150, 199, 1, false, true},
                    StarCase{"NothingForZero", 0, 199, 0, false, false},
                    StarCase{"AGapBetweenOneAndTwoStarsShowsNothing", 150, 100, 0, false, false},
                    StarCase{"ExactlyTheNextLevelsScore", 200, 199, 2, true, true},
                    StarCase{"OneBelowTheNextLevelsScore", 199, 199, 1, false, true}),
    [](const auto& info) { return std::string(info.param.name); });

// The save's score is the running total across levels; a level's stars and its next level are
// judged on what was scored in it since it was entered. A restart after a death keeps that
// entry; a lower total (a game over's reset) or the level loaded anew (left and started again)
// starts a new one.
TEST_F(Results, TheStarsJudgeWhatTheLevelScoredNotTheRunningTotal) {
    // What happens between the first 100 points and the last 150. The total at entry is subtracted
    // from the final one: 690 + 100 + 150 = 940, less 690, shows 250. Entering again at 790 shows
    // 940 - 790 = 150.
    enum class Then { Finish, DieAndRestart, LoseAllAndRestart, LeaveAndStartAgain };
    struct Case {
        const char* name;
        int totalAtEntry;
        Then then;
        std::string shown;  // after 100 before and 150 after what happens
        int stars;
    };
    for (const Case& c : {Case{"AfterALevelOf690", 690, Then::Finish, "250", 2},
                          Case{"ARestartKeepsWhatTheLevelScored", 0, Then::DieAndRestart, "250", 2},
                          Case{"AResetTotalStartsAnew", 690, Then::LoseAllAndRestart, "150", 1},
                          Case{"ALeftLevelStartsAnew", 690, Then::LeaveAndStartAgain, "150", 1}}) {
        SCOPED_TRACE(c.name);
        // The DataCtrl instance carries over from one case to the next, so an entry left by the
        // previous case would otherwise count for this one.
        DataCtrl::instance->levelEntry = {};  // as after another scene
        level.progress().score = c.totalAtEntry;
        level.progress().level(2).isUnlocked = false;  // the record outlives each start
        start();
        level.progress().score += 100;
        // The total has to drop before the restart below, because a total lower than the one at
        // entry is what marks a new start.
        if (c.then == Then::LoseAllAndRestart) level.progress().score = 0;
        if (c.then == Then::LeaveAndStartAgain) start();
        if (c.then == Then::DieAndRestart || c.then == Then::LoseAllAndRestart) {
            level.ctrl().RestartLevel();
            // Gives the restart a frame to take effect before panel() adds its parts to the level.
            level.frames(1);
        }
        next& results = panel<next>();
        finishWith(150);
        EXPECT_EQ(results.score, std::stoi(c.shown));
        EXPECT_EQ(part("Score").requireComponent<engine::Text>().text(), c.shown);
        EXPECT_EQ(goldenStars(), c.stars);
        // Two stars and the next level share the threshold of 200, so the star count also tells
        // whether level 2 opens.
        EXPECT_EQ(unlocked(), c.stars >= 2);
    }
}

/// A leaderboard service that keeps what is reported.
class ReportedScores : public engine::LeaderboardService {
  public:
    bool isAuthenticated() const override { return signedIn; }
    // Signs in and answers at once, within the call, so a caller's callback runs before
    // authenticate() returns.
    void authenticate(Done done) override { done(signedIn = true); }
    void reportScore(std::int64_t score, const std::string& board, Done done) override {
        // A score reported before signing in is kept as -1, so the comparison in the test fails
        // unless the panel authenticates first.
        reports.emplace_back(board, signedIn ? score : -1);
        done(signedIn);
    }
    void showLeaderboardUI() override {}
    bool signedIn = false;
    std::vector<std::pair<std::string, std::int64_t>> reports;
};

// The level's own score goes to the board of the level (a numbered scene "N" to "Level N").
TEST_F(Results, TheLevelsScoreGoesToItsBoardOfTheLeaderboard) {
    // The engine owns the service; the reference is kept to read the reports after the level has
    // ended.
    auto& boards = level.engine().addSystem(std::make_unique<ReportedScores>());
    panel<next>();
    finishWith(250);
    const std::string& scene = level.engine().activeScene().name();
    const bool numbered = scene.find_first_not_of("0123456789") == std::string::npos;
    // Comparing the whole list also proves that there was exactly one report.
    EXPECT_EQ(boards.reports, (std::vector<std::pair<std::string, std::int64_t>>{
                                  {numbered ? "Level " + scene : scene, 250}}));
}

// Steps through the animation by hand, because finishWith() would run past all of it. Counted from
// the first star, the others follow at 0.4 s and 0.8 s.
TEST_F(Results, TheStarsComeOneAfterAnotherPopInLargeAndShrinkInHalfASecond) {
    panel<LevelCompleteCtrl>();
    level.progress().score += 350;
    level.ctrl().delayLevelcomplete();
    while (goldenStars() == 0) level.frames(1);
    const auto starSize = [&](const char* star) {
        return part(star).requireComponent<engine::UiElement>().size();
    };
    // The tolerance leaves room for shrinking that has already begun in the frame where the star
    // is noticed.
    EXPECT_NEAR(starSize("Star1").x, 150, 5) << "popped in at 150";
    EXPECT_EQ(level.copies("sfx_bullet_pickup").size(), 1u);
    level.run(0.25f);
    EXPECT_GT(starSize("Star1").x, 101) << "still shrinking a quarter second on";
    EXPECT_LT(starSize("Star1").x, 149);
    // Now 0.25 + 0.27 = 0.52 s after the first star: past its half second and the second star's
    // 0.4 s, but short of the third's 0.8 s.
    level.run(0.27f);
    EXPECT_EQ(starSize("Star1"), (engine::Vec2{100, 100})) << "shrunk back in half a second";
    EXPECT_EQ(goldenStars(), 2);
    level.run(0.3f);
    EXPECT_EQ(goldenStars(), 3);
    // The next-level check comes 1.2 s after the last star's own delay (2.4 s after the first).
    level.run(1.48f);
    EXPECT_FALSE(unlocked());
    // The steps so far add up to 2.30 s, and this one makes 2.45 s, so the check at 2.4 s falls
    // between the two expectations.
    level.run(0.15f);
    EXPECT_TRUE(unlocked());
}

// The cue must take x and y from the button but use -17 for z, whatever the button's own depth.
// Moving the button away from the origin keeps a fixed position from passing.
TEST_F(Results, TheNextLevelCueSoundsInFrontOfThePanelAtTheButton) {
    panel<LevelCompleteCtrl>();
    part("Next").transform().setPosition({3, 4, 0});
    finishWith(250);
    ASSERT_TRUE(unlocked());
    const engine::Vec3 button = part("Next").transform().position();
    int inFront = 0;
    for (const engine::PlayedSound& sound : level.audio().record())
        inFront +=
            sound.clip == "keyFound" && sound.position == engine::Vec3{button.x, button.y, -17};
    EXPECT_EQ(inFront, 1);
}

TEST_F(Results, ThePanelWithoutRecordingUnlocksWithBothSoundsAndForgetsTheCheckpoint) {
    panel<LevelCompleteCtrl>();
    // Stored beforehand so that their removal can be seen once the level is complete.
    level.engine().settings().setFloat("CPX", 4);
    level.engine().settings().setFloat("CPY", 1);
    finishWith(250);
    EXPECT_TRUE(unlocked());
    EXPECT_EQ(level.progress().level(1).starsAwarded, 0) << "nothing recorded";
    EXPECT_EQ(level.audio().timesPlayed("music11"), 1) << "the second key-found cue";
    EXPECT_FALSE(level.engine().settings().hasKey("CPX"));
    EXPECT_TRUE(level.logged("Data Saved")) << "the unlock saves first";
}

// A score of 350 would earn three stars and the unlock. With the second image gone, the first star
// still shows, an error is logged, and neither the third star nor the next-level check follows.
TEST_F(Results, AMissingStarEndsTheChainThere) {
    panel<next>().Star2 = nullptr;
    finishWith(350);
    EXPECT_EQ(goldenStars(), 1);
    EXPECT_FALSE(unlocked());
    EXPECT_GE(level.errors(), 1);
}

/// The test level's lever (inactive at (30, 2)) made a real one: it frees a captive standing on
/// two stairs when the hero touches it.
class Lever : public Results {
  protected:
    Lever() {
        // Keeps the hero from entering the lever's trigger with this collider too; the tests count
        // pushes by the captive's speed, and an extra entry could add one.
        cat().requireComponent<engine::CircleCollider>().setEnabled(false);
        engine::GameObject& captive = level.engine().createObject("Captive");
        captive.transform().setPosition({40, 0, 0});
        // Without gravity the captive's vertical speed comes from the pushes alone.
        captive.addComponent<engine::PhysicsBody>().setGravityScale(0);
        for (const char* name : {"Stair1", "Stair2"})
            level.engine().createObject(name).addComponent<engine::BoxCollider>();
        engine::GameObject& lever = level.object("Lever");
        lever.addComponent<engine::SpriteRenderer>();
        auto& box = lever.addComponent<engine::BoxCollider>();
        box.setTrigger(true);
        LeverCtrl& ctrl = lever.addComponent<LeverCtrl>();
        ctrl.dog = captive;
        ctrl.jumpSpeed = {0, 100};
        ctrl.stairs = {level.object("Stair1"), level.object("Stair2")};
        ctrl.leverPulled = level.keyFull;
        panel<LevelCompleteCtrl>();
        // The lever is fully wired while still inactive, and is shown after that.
        level.ctrl().ShowLever();
        level.frames(1);
    }
    // Moves the hero onto the lever and away again. Leaving matters: a second pull counts only as
    // a new entry into the trigger. The six frames take about 0.1 s.
    void pull() {
        cat().transform().setPosition({30, 2, 0});
        level.frames(3);
        cat().transform().setPosition({20, 2, 0});
        level.frames(3);
    }
    float captiveSpeed() {
        return level.object("Captive").requireComponent<engine::PhysicsBody>().velocity().y;
    }
};

TEST_F(Lever, APullFreesTheCaptiveAndCompletesTheLevelThreeSecondsLater) {
    EXPECT_EQ(level.audio().timesPlayed("enemyExplosion"), 1) << "the lever appears";
    pull();
    // One push of 100 acting for a physics step of 0.02 s gives a speed of 2.
    EXPECT_NEAR(captiveSpeed(), 100 * 0.02f, 1e-3);
    EXPECT_FALSE(level.object("Stair1").requireComponent<engine::BoxCollider>().enabled());
    EXPECT_FALSE(level.object("Stair2").requireComponent<engine::BoxCollider>().enabled());
    EXPECT_EQ(level.object("Lever").requireComponent<engine::SpriteRenderer>().sprite(),
              level.keyFull);
    // The hero entered about 0.06 s before pull() returned, so this reaches about 2.86 s and the
    // next run 3.06 s, on either side of the three seconds.
    level.run(2.8f);
    EXPECT_TRUE(level.ctrl().timerOn);
    level.run(0.2f);
    EXPECT_FALSE(level.ctrl().timerOn);
    EXPECT_FALSE(level.object("Canvas/MobileUI").activeSelf());
    EXPECT_FALSE(level.object("Canvas/LevelComplete").activeSelf());
    level.run(2.5f);
    EXPECT_TRUE(level.object("Canvas/LevelComplete").activeSelf()) << "5.5 s after the pull";
}

TEST_F(Lever, PulledTwiceItPushesTwiceAndShowsThePanelAfterEachPull) {
    engine::GameObject& complete = level.object("Canvas/LevelComplete");
    pull();  // the hero enters in the first frames of the pull, about 0.04 s in
    level.run(1);
    pull();  // about 1.14 s in
    EXPECT_NEAR(captiveSpeed(), 2 * 100 * 0.02f, 1e-3);
    // Both pulls and the second between them took about 1.2 s. This reaches 5.45 s and the next
    // step 5.60 s, around the first showing at about 5.54 s.
    level.run(4.25f);
    EXPECT_FALSE(complete.activeSelf());
    level.run(0.15f);
    EXPECT_TRUE(complete.activeSelf()) << "5.5 s after the first pull";
    // Hidden by hand so that the second showing, due at about 6.64 s, can be told from the first.
    // The steps below stop at about 6.55 s and 6.70 s.
    complete.setActive(false);
    level.run(0.95f);
    EXPECT_FALSE(complete.activeSelf());
    level.run(0.15f);
    EXPECT_TRUE(complete.activeSelf()) << "5.5 s after the second pull";
    EXPECT_EQ(level.errors(), 0);
    EXPECT_FALSE(level.ctrl().isInvoking("delayLevelcomplete"));
}

struct ExitCase {
    const char* tag;
    bool shown;
};

class ExitFor : public Results, public testing::WithParamInterface<ExitCase> {};

// Places a tagged body right on the exit's trigger and looks whether the end object, hidden at
// first, has been shown.
TEST_P(ExitFor, TheHeroOrTheRiddenDragon) {
    engine::GameObject& end = level.engine().createObject("End");
    end.setActive(false);
    engine::GameObject& exit = level.engine().createObject("Exit");
    exit.transform().setPosition({50, 0, 0});
    exit.addComponent<engine::BoxCollider>().setTrigger(true);
    exit.addComponent<Complete>().levelcomplete = end;
    engine::GameObject& rider = level.engine().createObject("Rider");
    rider.setTag(GetParam().tag);
    rider.transform().setPosition({50, 0, 0});
    // Keeps the rider from falling out of the trigger while the frames run.
    rider.addComponent<engine::PhysicsBody>().setGravityScale(0);
    rider.addComponent<engine::BoxCollider>();
    level.frames(3);
    EXPECT_EQ(end.activeSelf(), GetParam().shown);
    EXPECT_TRUE(level.engine().find("Rider")) << "nothing is removed at the exit";
}

// The lower-case row shows that tags are matched with regard to case.
INSTANTIATE_TEST_SUITE_P(Tags, ExitFor,
                         testing::Values(ExitCase{"Player", true}, ExitCase{"Dragons", true},
                                         ExitCase{"Enemy", false}, ExitCase{"player", false}),
                         [](const auto& info) { return std::string(info.param.tag) + "Tag"; });

}  // namespace
