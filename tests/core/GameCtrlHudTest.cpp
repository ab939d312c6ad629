/*
 * Checks how the game controller shows and changes the level's record: counts, time, keys, hearts
 * and stars. Two records matter here, the controller's own, which it has while the level loads,
 * and the data controller's, which it shares from the first frame on. That is why many tests load
 * the level and run one frame before they act. Results are then read from the texts and pictures
 * on the canvas, the record in memory, the save file and the log, since these are not always
 * updated together.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

#include "core/TestLevel.h"
#include "enemies/BossOneAI.h"
#include "platform/core/FileAccess.h"
#include "platform/ui/Notices.h"

namespace {

using Item = GameCtrl::Item;

// Leaves the level unloaded, because tests write a save, choose a hero or change fields first, and
// the load must see that.
class GameCtrlHud : public testing::Test {
  protected:
    TestLevel level;
};

// One operation and the two texts expected after it. A text the operation does not write is
// expected to keep the value the test gave it beforehand.
struct HudCase {
    const char* name;
    std::function<void(GameCtrl&)> operation;
    const char* coins;
    const char* score;
};

class GameCtrlHudTexts : public GameCtrlHud, public testing::WithParamInterface<HudCase> {};

// The file and the live record hold 5 coins and a score of 120.
TEST_P(GameCtrlHudTexts, ShowTheCountsInTheFormOfEachOperation) {
    level.writeSave(TestLevel::placedRecord());
    level.load();
    level.frames(1);
    // Overwrites what loading has shown, so that the checks see the work of the operation alone.
    level.object("Canvas/Coins").requireComponent<engine::Text>().setText("");
    level.object("Canvas/Score").requireComponent<engine::Text>().setText("");
    GetParam().operation(level.ctrl());
    EXPECT_EQ(level.text("Canvas/Coins"), GetParam().coins);
    EXPECT_EQ(level.text("Canvas/Score"), GetParam().score);
}

// The forms differ in their spaces and labels on purpose of the check: " x 5" comes from RefreshUI
// and "x5" from LoadData. Kind 7 adds no points but still writes the score, and UpdateCoinCount
// first raises 5 to 6.
INSTANTIATE_TEST_SUITE_P(
    Operations, GameCtrlHudTexts,
    testing::Values(HudCase{"RefreshUI", [](GameCtrl& c) { c.RefreshUI(); }, " x 5", "Score: 120"},
                    HudCase{"LoadData", [](GameCtrl& c) { c.LoadData(); }, "x5", "Score:120"},
                    HudCase{"UpdateScoreOfAnUnknownKind",
                            [](GameCtrl& c) { c.UpdateScore(Item{7}); }, "", " 120"},
                    HudCase{"UpdateCoinCount", [](GameCtrl& c) { c.UpdateCoinCount(); }, " x 6",
                            ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(GameCtrlHud, LoadDataShowsTheCountsOfTheDataControllerNotOfTheFile) {
    level.writeSave(TestLevel::placedRecord());  // 5 coins, 120 points
    level.load();
    level.frames(1);
    // Changes the shared record after the save was written, so memory (42 and 7) and file (5 and
    // 120) can be told apart.
    DataCtrl::instance->data->coinCount = 42;
    DataCtrl::instance->data->score = 7;
    // Gives the controller a record read from the file, yet fills the texts from the data
    // controller's record.
    level.ctrl().LoadData();
    EXPECT_EQ(level.ctrl().data->coinCount, 5) << "the level's record is read from the file";
    EXPECT_EQ(level.text("Canvas/Coins"), "x42");
    EXPECT_EQ(level.text("Canvas/Score"), "Score:7");
}

TEST_F(GameCtrlHud, WithoutAFileTheEnableStepShowsTheLevelsOwnRecord) {
    GameData own = TestLevel::placedRecord();
    // 9 and 90 differ from the 5 and 120 of the data controller's record, so the texts show which
    // of the two was used.
    own.coinCount = 9;
    own.score = 90;
    // No save is written before this load. The second argument replaces fields of the controller,
    // here its own record.
    level.load(TestLevel::placedRecord(), {{"data", GameDataJson::toJson(own)}});
    EXPECT_EQ(level.text("Canvas/Coins"), " x 9");
    EXPECT_EQ(level.text("Canvas/Score"), "Score: 90");
}

TEST_F(GameCtrlHud, TheEnableStepShowsTheLevelsOwnRecordThenTheFile) {
    level.writeSave(TestLevel::placedRecord());
    level.load();
    // The form without spaces is LoadData's, so the file's values were written last, over the
    // spaced form of the level's own record.
    EXPECT_EQ(level.text("Canvas/Coins"), "x5");
    EXPECT_EQ(level.text("Canvas/Score"), "Score:120");
    EXPECT_TRUE(level.logged("Data Loaded"));
}

// A kind of item and the points it must add to the 120 already there.
struct ScoreCase {
    Item item;
    int added;
};

class GameCtrlScoring : public GameCtrlHud, public testing::WithParamInterface<ScoreCase> {};

// A coin makes 120 + 10 = 130, and the text becomes " 130", with a leading space and no label.
TEST_P(GameCtrlScoring, AddsTheValueOfTheKindToTheSharedRecord) {
    level.load();
    level.frames(1);
    level.ctrl().UpdateScore(GetParam().item);
    EXPECT_EQ(level.progress().score, 120 + GetParam().added);
    EXPECT_EQ(level.ctrl().GetScore(), 120 + GetParam().added);
    EXPECT_EQ(level.text("Canvas/Score"), " " + std::to_string(120 + GetParam().added));
}

// The values 3 and -1 match no kind that scores, so they must leave the 120 unchanged.
INSTANTIATE_TEST_SUITE_P(Kinds, GameCtrlScoring,
                         testing::Values(ScoreCase{Item::Coin, 10}, ScoreCase{Item::BigCoin, 50},
                                         ScoreCase{Item::Enemy, 25}, ScoreCase{Item{3}, 0},
                                         ScoreCase{Item{-1}, 0}));

// Between the load and the first frame the two records are separate, so a change made through the
// controller in that time would not reach the shared one.
TEST_F(GameCtrlHud, FromTheFirstFrameTheControllerHoldsTheDataControllersRecord) {
    level.load();
    EXPECT_NE(level.ctrl().data, DataCtrl::instance->data);
    level.frames(1);
    EXPECT_EQ(level.ctrl().data, DataCtrl::instance->data);
    // Counted through the controller and read from the data controller: 5 becomes 6 because both
    // now hold the same record.
    level.ctrl().UpdateCoinCount();
    EXPECT_EQ(DataCtrl::instance->data->coinCount, 6);
}

TEST_F(GameCtrlHud, TheTimerShowsWholeSecondsTruncated) {
    level.load();
    level.frames(1);
    // The level allows 60 s; one frame of 1/60 s leaves about 59.98, which is cut to 59 and not
    // rounded to 60.
    EXPECT_EQ(level.text("Canvas/Timer"), "Timer: 59");
    // The frame below takes off the added 1/60 s and leaves 10.9, so rounding would show 11 where
    // cutting shows 10.
    level.ctrl().timeLeft = 10.9f + 1.0f / 60.0f;
    level.frames(1);
    EXPECT_EQ(level.text("Canvas/Timer"), "Timer: 10");
}

TEST_F(GameCtrlHud, RunningOutOfTimeKillsTheHeroOnceAndFreezesTheText) {
    level.engine().settings().setString("SelectedPlayer", "Cat");
    // The long restart delay keeps the scene from loading again during the 2 s below, which would
    // start the timer and its text afresh.
    level.load(TestLevel::placedRecord(), {{"maxTime", 0.5}, {"restartDelay", 10}});
    level.run(0.5f);
    EXPECT_EQ(level.text("Canvas/Timer"), "Timer: 0");
    EXPECT_FALSE(level.object("Cat").activeSelf());
    EXPECT_EQ(level.progress().lives, 2);
    // A text the timer would never write: if it were still running, the next frame would replace
    // it.
    level.object("Canvas/Timer").requireComponent<engine::Text>().setText("frozen");
    level.run(2);
    EXPECT_EQ(level.text("Canvas/Timer"), "frozen");
    EXPECT_EQ(level.readSave().lives, 2);
    // One save means one death, though time has been over for 2 s.
    EXPECT_EQ(level.times("Data Saved"), 1);
}

// No hero was selected, so both are switched off and there is nobody to die: the lives stay at 3
// and one error is logged.
TEST_F(GameCtrlHud, TimeRunningOutWithoutAHeroCountsNoLife) {
    level.load(TestLevel::placedRecord(), {{"maxTime", 0.1}});
    level.run(0.2f);
    EXPECT_EQ(level.progress().lives, 3);
    EXPECT_EQ(level.errors(), 1);
}

// Keys held before the level and keys found in it, with the outcome. The carried list needs three
// flags, since the test reads the indexes 0 to 2.
struct KeyCase {
    const char* name;
    std::vector<bool> carried;  // flags left by an earlier level
    // Handed to the controller in this order, so {1, 0} checks that key 1 may come first.
    std::vector<int> found;
    bool platformShown;
};

class GameCtrlKeys : public GameCtrlHud, public testing::WithParamInterface<KeyCase> {};

// The platform needs the keys 0 and 1 together. Whether a key was found now or carried over makes
// no difference to it, and key 2 does not count.
TEST_P(GameCtrlKeys, KeysZeroAndOneShowTheSignPlatform) {
    GameData record = TestLevel::placedRecord();
    record.keyFound = GetParam().carried;
    level.load(record);
    level.frames(1);
    for (int key : GetParam().found) level.ctrl().UpdateKeyCount(key);
    for (int key = 0; key < 3; ++key) {
        const bool found = std::count(GetParam().found.begin(), GetParam().found.end(), key) > 0;
        // The flag is set for a key from either source, while the message below is logged only for
        // a key found in this level.
        EXPECT_EQ(level.progress().key(key), found || GetParam().carried[key]) << key;
        EXPECT_EQ(level.logged("key" + std::to_string(key) + " found"), found) << key;
        // A key carried over shows lit from the level's start; a key found now lights its slot
        // only when its picture lands there (KeyFlight).
        EXPECT_EQ(level.picture("Canvas/Key" + std::to_string(key)) == level.keysFull[key],
                  GetParam().carried[key])
            << key;
    }
    EXPECT_EQ(level.object("SignPlatform").activeSelf(), GetParam().platformShown);
    EXPECT_FALSE(level.object("Canvas/BossHealth").activeSelf()) << "the level has no boss";
    // Showing the platform also stops the timer, so the two are expected to be opposite.
    EXPECT_EQ(level.ctrl().timerOn, !GetParam().platformShown);
    EXPECT_EQ(level.logged("True True"), GetParam().platformShown);
}

// The last case starts with key 0 carried over, so finding key 1 alone completes the pair.
INSTANTIATE_TEST_SUITE_P(
    Sequences, GameCtrlKeys,
    testing::Values(KeyCase{"OneThenZero", {false, false, false}, {1, 0}, true},
                    KeyCase{"ZeroAlone", {false, false, false}, {0}, false},
                    KeyCase{"TwoAlone", {false, false, false}, {2}, false},
                    KeyCase{"OneWithZeroCarriedOver", {true, false, false}, {1}, true}),
    [](const auto& info) { return std::string(info.param.name); });

// The pair is tested at every find, not once: the first key logs nothing, the second logs "True
// True", and finding key 0 again logs it a second time and brings the hidden platform back.
TEST_F(GameCtrlHud, FindingAKeyAgainShowsThePlatformAgain) {
    level.load();
    level.frames(1);
    level.ctrl().UpdateKeyCount(0);
    level.ctrl().UpdateKeyCount(1);
    level.object("SignPlatform").setActive(false);
    level.ctrl().UpdateKeyCount(0);
    EXPECT_TRUE(level.object("SignPlatform").activeSelf());
    EXPECT_EQ(level.times("True True"), 2);
}

// There are three key flags, 0 to 2, so 3 is the first index past the end. Comparing the whole
// record shows that neither call changed a part of it before throwing.
TEST_F(GameCtrlHud, AKeyOutsideTheFlagsEndsTheStepAndChangesNothing) {
    level.load();
    level.frames(1);
    EXPECT_THROW(level.ctrl().UpdateKeyCount(3), engine::IndexOutOfRange);
    EXPECT_THROW(level.ctrl().SetStarsAwarded(3, 2), engine::IndexOutOfRange);
    EXPECT_EQ(level.progress(), TestLevel::placedRecord());
}

// The lives at the start and the hearts they empty. When fill is set, the two empty flags are not
// looked at.
struct HeartCase {
    int lives;
    bool heart1Empty, heart2Empty;
    bool fill;  // every heart full
};

class GameCtrlHearts : public GameCtrlHud, public testing::WithParamInterface<HeartCase> {};

TEST_P(GameCtrlHearts, ShowTheLivesAtLevelStart) {
    GameData record = TestLevel::placedRecord();
    record.lives = GetParam().lives;
    level.load(record);
    level.frames(1);
    // Picks the expected picture: full when every heart is filled, else empty for an emptied
    // heart, else the picture placed in the scene, meaning the controller did not touch it.
    const auto& shown = [&](bool empty) {
        return GetParam().fill ? level.fullHeart : empty ? level.emptyHeart : level.placedPicture;
    };
    EXPECT_EQ(level.picture("Canvas/Heart1"), shown(GetParam().heart1Empty));
    EXPECT_EQ(level.picture("Canvas/Heart2"), shown(GetParam().heart2Empty));
    // The third heart is never emptied in these cases: it is full at 3 lives and keeps its placed
    // picture otherwise.
    EXPECT_EQ(level.picture("Canvas/Heart3"), shown(false));
}

// Hearts empty from the first one on: 2 lives empty Heart1, 1 life empties Heart1 and Heart2. With
// 0 lives the pictures stay as placed.
INSTANTIATE_TEST_SUITE_P(Lives, GameCtrlHearts,
                         testing::Values(HeartCase{3, false, false, true},
                                         HeartCase{2, true, false, false},
                                         HeartCase{1, true, true, false},
                                         HeartCase{0, false, false, false}));

// An unreadable save must not stop the start: the level runs on the placed record, and the old
// bytes are kept unchanged in a file with ".bad" added to its name.
TEST_F(GameCtrlHud, ABrokenSaveIsKeptAsideAndTheLevelStartsWhole) {
    const engine::FileAccess::Bytes broken{'n', 'o', 't', ' ', 'a', ' ', 's', 'a', 'v', 'e'};
    engine::FileAccess::writeAllBytes(level.savePath(), broken);
    level.load();
    level.frames(1);
    EXPECT_TRUE(level.ctrl().timerOn);
    // One frame has already gone from the 60 s, a sign that the timer really runs.
    EXPECT_NEAR(level.ctrl().timeLeft, 60 - 1.0f / 60, 1e-4);
    EXPECT_EQ(level.picture("Canvas/Heart1"), level.fullHeart);
    EXPECT_EQ(level.picture("Canvas/Heart3"), level.fullHeart);
    EXPECT_EQ(level.progress(), TestLevel::placedRecord());
    // The broken file is reported to the player by a notice and does not count as an error in the
    // log.
    EXPECT_EQ(level.errors(), 0);
    EXPECT_EQ(engine::FileAccess::readAllBytes(level.savePath().string() + ".bad"), broken);
    EXPECT_EQ(level.engine().system<engine::Notices>()->showing(),
              std::vector<std::string>{"Your save file could not be read and was kept aside"});
}

TEST_F(GameCtrlHud, OnlyTheSelectedHeroStaysActive) {
    // Without a selection neither hero matches, so both are switched off.
    level.load();
    EXPECT_FALSE(level.object("Cat").activeSelf());
    EXPECT_FALSE(level.object("Dog").activeSelf());

    level.engine().settings().setString("SelectedPlayer", "Dog");
    // The choice is read while loading, so a new value needs a new load to take effect.
    level.load();
    EXPECT_FALSE(level.object("Cat").activeSelf());
    EXPECT_TRUE(level.object("Dog").activeSelf());
}

// The texts are written while the level loads and the counters are cleared after that, so the
// screen still shows 5 coins while the record already holds 0.
TEST_F(GameCtrlHud, FirstBootClearsTheCountersButNotTheTextsNorTheFile) {
    GameData record = TestLevel::placedRecord();
    record.isFirstBoot = true;
    // One life and three found keys differ from the cleared state, so each reset can be seen.
    record.lives = 1;
    record.keyFound = GameData::KeyFlags{true, true, true};
    level.writeSave(record);
    level.load(record);
    level.frames(1);
    // Starts from a copy of the whole record, so any field not named below must come through
    // unchanged.
    GameData expected = record;
    expected.lives = 3, expected.coinCount = 0, expected.score = 0, expected.isFirstBoot = false;
    expected.keyFound = GameData::KeyFlags{false, false, false};
    EXPECT_EQ(level.progress(), expected);
    // Unlike the texts, the hearts are drawn from the cleared record: 3 lives and not 1.
    EXPECT_EQ(level.picture("Canvas/Heart1"), level.fullHeart);
    EXPECT_EQ(level.text("Canvas/Coins"), "x5");
    // The clearing is not saved, so the file still has the first boot flag set.
    EXPECT_TRUE(level.readSave().isFirstBoot);
}

// The sign platform brings the boss bar only into a level with a boss, who waits switched off.
TEST_F(GameCtrlHud, TheSignPlatformShowsTheBossBarOnlyWhenTheLevelHasABoss) {
    // Loads anew in each round, so a bar shown in one round cannot carry over into the next.
    for (const bool boss : {false, true}) {
        level.load();
        if (boss) {
            engine::GameObject& toad = level.engine().createObject("Boss");
            toad.addComponent<BossOneAI>();
            toad.setActive(false);
        }
        level.frames(1);
        level.ctrl().ShowSignPlatform();
        EXPECT_EQ(level.object("Canvas/BossHealth").activeSelf(), boss);
    }
}

TEST_F(GameCtrlHud, TheStartHidesGameOverAndTheBossBar) {
    level.load();
    level.frames(1);
    EXPECT_FALSE(level.object("Canvas/GameOver").activeSelf());
    EXPECT_FALSE(level.object("Canvas/BossHealth").activeSelf());
    EXPECT_TRUE(level.ctrl().timerOn);
    EXPECT_FALSE(level.ctrl().isPaused);
}

// UnlockLevel writes the file before it sets the new flag. The stars given earlier are therefore
// in the file, while the unlock itself is in memory until a later save.
TEST_F(GameCtrlHud, StarsAreRecordedAndAnUnlockSavesFirst) {
    level.load();
    level.frames(1);
    level.ctrl().SetStarsAwarded(1, 2);
    EXPECT_TRUE(level.logged("Number of Stars Awarded = 2"));
    level.ctrl().UnlockLevel(2);
    EXPECT_TRUE(level.progress().level(2).isUnlocked);
    EXPECT_FALSE(level.readSave().level(2).isUnlocked);
    EXPECT_EQ(level.readSave().level(1).starsAwarded, 2);
}

TEST_F(GameCtrlHud, TheEndOfTheLevelSceneSavesTheRecord) {
    level.load();
    level.frames(1);
    level.ctrl().UpdateCoinCount();
    // Loading another scene takes the level down, and that is what saves here: nothing else in the
    // test writes the file. The coin counted above makes 5 + 1 = 6.
    level.engine().loadSceneData({{"objects", nlohmann::json::array()}}, "Next");
    EXPECT_TRUE(level.logged("OnDisable called"));
    EXPECT_EQ(level.readSave().coinCount, 6);
}

TEST_F(GameCtrlHud, TheSpawnerPlaceholdersOnlyLog) {
    level.load();
    level.ctrl().ActivateEnemySpawner();
    level.ctrl().DeactivateEnemySpawner();
    // The two messages differ only in the capital letter of "Boss", so each check looks for its
    // own one.
    EXPECT_TRUE(level.logged("imaginary Boss enemy"));
    EXPECT_TRUE(level.logged("imaginary boss enemy"));
}

}  // namespace
