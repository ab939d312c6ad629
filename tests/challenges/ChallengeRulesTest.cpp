#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <optional>

#include "challenges/ChallengeCtrl.h"
#include "challenges/ChallengeResults.h"
#include "core/GameCtrl.h"
#include "menus/MenuGame.h"
#include "platform/services/LeaderboardService.h"
#include "player/PlayerCtrl.h"

namespace {

/// A challenge level of the shipped game, its try started from the card by Go.
class ChallengeRules : public testing::Test {
  public:
    void start(const std::string& scene) {
        game()->loadScene(scene);
        game().frames(2);
        ASSERT_TRUE(ChallengeCtrl::instance);
        ASSERT_TRUE(GameCtrl::instance->isPaused) << "held under the card";
        ASSERT_FALSE(challenge().running());
        challenge().Begin();
        ASSERT_FALSE(GameCtrl::instance->isPaused);
    }
    ChallengeCtrl& challenge() { return *ChallengeCtrl::instance; }
    engine::GameObject& hero() {
        for (const auto& h : GameCtrl::instance->players)
            if (h->activeSelf()) return *h;
        throw std::runtime_error("no hero");
    }
    /// A new game with a data folder of its own, so no try before counts.
    void fresh() { game_ = std::make_unique<MenuGame>(); }
    MenuGame& game() { return *game_; }

  private:
    std::unique_ptr<MenuGame> game_ = std::make_unique<MenuGame>();
};

// Each rule ends a try as it says, with the result it counts: the frames of game time run, the
// coins taken, or nothing for a time trial that never reached its goal.
TEST_F(ChallengeRules, EachRuleEndsTheTryWithWhatItCounts) {
    struct Case {
        const char* what;
        const char* scene;
        int framesBefore;
        std::function<void(ChallengeRules&)> act;  ///< what happens after those frames
        int framesAfter;
        std::optional<std::int64_t> result;
    };
    auto coins = [](int n) {
        return [n](ChallengeRules&) {
            for (int i = 0; i < n; ++i) GameCtrl::instance->UpdateCoinCount();
        };
    };
    auto hit = [](ChallengeRules& t) { t.hero().requireComponent<PlayerCtrl>().DealDamage(5); };
    auto fall = [](ChallengeRules& t) { GameCtrl::instance->PlayerDied(t.hero()); };
    auto goal = [](ChallengeRules& t) { t.challenge().Finish(); };
    const Case cases[] = {
        // The frame of Go still runs at the held time scale: 257 frames, 256 of them running.
        {"a time trial counts the frames to its goal", "2Game", 257, goal, 0,
         std::llround(256 * 1000.0 / 60)},
        {"a time trial whose hero falls has no time", "2Game", 100, fall, 0, std::nullopt},
        {"a coin rush ends as its minute runs out", "1Game", 0, coins(3), 3601, 3},
        {"a coin rush counts the coins of a hero that falls", "1Game", 60,
         [&](ChallengeRules& t) {
             coins(2)(t);
             fall(t);
         },
         0, 2},
        {"no hit ends at the first hit", "3Game", 30,
         [&](ChallengeRules& t) {
             coins(4)(t);
             hit(t);
         },
         0, 4},
        {"a survival counts the time until the hero goes down", "6Game", 301, fall, 0, 5000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fresh();
        start(c.scene);
        game().frames(c.framesBefore);
        ASSERT_TRUE(challenge().running());
        c.act(*this);
        game().frames(c.framesAfter + 1);
        EXPECT_TRUE(challenge().ended());
        EXPECT_EQ(challenge().result(), c.result);
        EXPECT_TRUE(GameCtrl::instance->isPaused) << "the world stands under the results";
        EXPECT_TRUE(game().object("Challenge/Results").activeSelf());
        const auto kept = ChallengeResults::load(*game()).of(c.scene);
        const auto standing =
            engine::LeaderboardService::of(*game()).standing(challenge().challenge().board(), 10);
        if (c.result) {
            ASSERT_TRUE(kept);
            EXPECT_EQ(kept->best, *c.result);
            EXPECT_EQ(standing.best, c.result);
        } else {
            EXPECT_FALSE(kept) << "no result, nothing kept";
            EXPECT_EQ(standing.place, 0) << "nor reported";
        }
    }
}

// Firing draws on the same pool as a hit, and is no hit.
TEST_F(ChallengeRules, FiringIsNoHit) {
    start("3Game");
    game().frames(10);
    hero().requireComponent<PlayerCtrl>().LooseMagick(3);
    game().frames(2);
    EXPECT_TRUE(challenge().running());
    hero().requireComponent<PlayerCtrl>().DealDamage(5);
    game().frames(1);
    EXPECT_TRUE(challenge().ended());
    EXPECT_TRUE(game().logged("Challenge hit: the try ends"));
}

// A challenge plays on a copy of the progress: its coins, its fall and its end leave the save
// as it was, and no life is counted.
TEST_F(ChallengeRules, LeavesTheSavedProgressAsItWas) {
    GameData record = MenuGame::seed();
    record.coinCount = 120;
    record.score = 900;
    game().save(record);
    start("1Game");
    for (int i = 0; i < 5; ++i) GameCtrl::instance->UpdateCoinCount();
    GameCtrl::instance->PlayerDied(hero());
    game().frames(200);
    EXPECT_EQ(challenge().result(), 5);
    EXPECT_EQ(game()->activeScene().name(), "1Game") << "no restart after the fall";
    game().click("Challenge/Results/Hall");
    game().frames(2);
    EXPECT_EQ(game()->activeScene().name(), "Challenges");
    const GameData after = SaveFile().load(game()->application().persistentDataPath() / "game.dat");
    EXPECT_EQ(after.coinCount, 120);
    EXPECT_EQ(after.score, 900);
    EXPECT_EQ(after.lives, record.lives);
}

}  // namespace
