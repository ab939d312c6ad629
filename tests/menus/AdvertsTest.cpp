#include <gtest/gtest.h>

#include "core/DataCtrl.h"
#include "core/SaveFile.h"
#include "menus/AdmobController.h"
#include "menus/MenuGame.h"
#include "menus/SceneChanger.h"
#include "platform/services/LocalAdNetwork.h"
#include "platform/services/RealTimer.h"

namespace {

/// The menu's advert controls over the shipped local network, whose loads take 1.5 s.
class Adverts : public testing::Test {
  protected:
    Adverts() {
        game->loadScene("Menu");
        game.frames(2);
    }
    AdmobController& controls() {
        return game.object("Adverts").requireComponent<AdmobController>();
    }
    engine::LocalAdNetwork& network() {
        return static_cast<engine::LocalAdNetwork&>(engine::AdNetwork::of(*game));
    }
    bool shown(const char* panel) { return game->find(panel) != nullptr; }

    MenuGame game;
};

// A video watched to its end earns the shipped reward, 25 coins: the panel says so, and the
// coins are added to the progress and saved.
TEST_F(Adverts, ARequestedVideoShowsOnceLoadedAndRewardsOnlyWhenWatchedToTheEnd) {
    const int coins = DataCtrl::instance->data->coinCount;
    controls().RequestVideo();
    game.run(1.4f);
    EXPECT_FALSE(shown("Advert"));
    game.run(0.2f);
    ASSERT_TRUE(shown("Advert")) << "shown without a further call";
    game.run(3);
    game.click("Advert/Backdrop/Close");  // closed early: no reward, now or when its time is up
    game.frames(1);
    EXPECT_FALSE(shown("Advert"));
    game.run(3);
    EXPECT_FALSE(game.logged("Rewarded video watched to its end"));
    EXPECT_EQ(DataCtrl::instance->data->coinCount, coins);

    controls().RShow();  // shown again on demand, and watched whole this time
    game.frames(1);
    ASSERT_TRUE(shown("Advert"));
    game.run(5.1f);
    EXPECT_TRUE(game.logged("Rewarded video watched to its end"));
    EXPECT_EQ(game.object("Advert/Backdrop/Countdown").requireComponent<engine::Text>().text(),
              "Reward earned: 25 coins");
    EXPECT_EQ(DataCtrl::instance->data->coinCount, coins + 25);
    EXPECT_EQ(SaveFile().load(game->application().persistentDataPath() / "game.dat").coinCount,
              coins + 25);
    game.run(1);
    EXPECT_EQ(DataCtrl::instance->data->coinCount, coins + 25) << "rewarded once";
}

/// A kind of advert the controls retry: its request and the start of its failure lines.
struct RetryCase {
    const char* name;
    void (*request)(AdmobController&);
    const char* failed;
};

class AdvertRetries : public Adverts, public testing::WithParamInterface<RetryCase> {
  protected:
    int logCount(const std::string& line) { return game->log().count(line); }
};

// Failures are tried again three times, 5, 10 and 20 s of real time apart (also while game
// time stands still), with the handlers attached once; then the load is given up, and a new
// request starts the count again.
TEST_P(AdvertRetries, AFailedLoadIsRetriedThreeTimesWithGrowingWaitsUntilANewRequest) {
    network().setFailLoads(true);
    game->time().timeScale = 0;
    GetParam().request(controls());
    auto& video = network().rewardedVideo();
    const std::string failed = std::string(GetParam().failed) +
                               " failed to load: no advert to fill the request (the local "
                               "network is set to fail); ";
    game.run(1.6f);  // fails 1.5 s after the request, retried 5 s later
    EXPECT_TRUE(game.logged(failed + "trying again in 5 s"));
    EXPECT_FALSE(game.logged(failed + "trying again in 10 s"));
    game.run(6.5f);  // t = 8.1: the second failure
    EXPECT_TRUE(game.logged(failed + "trying again in 10 s"));
    EXPECT_FALSE(game.logged(failed + "trying again in 20 s"));
    game.run(11.5f);  // t = 19.6
    EXPECT_TRUE(game.logged(failed + "trying again in 20 s"));
    EXPECT_FALSE(game.logged(failed + "given up after 3 retries"));
    game.run(21.5f);  // t = 41.1
    EXPECT_TRUE(game.logged(failed + "given up after 3 retries"));
    EXPECT_EQ(engine::RealTimer::of(*game).pending(), 0u);
    EXPECT_LE(video.onFailedToLoad.handlerCount(), 1u);

    GetParam().request(controls());
    game.run(1.6f);
    EXPECT_EQ(logCount(failed + "trying again in 5 s"), 2) << "the count starts again";
    EXPECT_EQ(logCount(failed + "given up after 3 retries"), 1);
}

INSTANTIATE_TEST_SUITE_P(Kinds, AdvertRetries,
                         testing::Values(RetryCase{"Video",
                                                   [](AdmobController& c) { c.RequestVideo(); },
                                                   "Rewarded video"},
                                         RetryCase{"Interstitial",
                                                   [](AdmobController& c) {
                                                       c.interstitialMinutes =
                                                           0.01f;  // a request every 0.6 s
                                                       c.ReqInstertitial();
                                                   },
                                                   "Interstitial"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Adverts, AVideoRequestedTwiceAttachesItsHandlersOnce) {
    network().setFailLoads(true);
    controls().RequestVideo();
    controls().RequestVideo();
    EXPECT_EQ(network().rewardedVideo().onFailedToLoad.handlerCount(), 1u);
}

// Interstitials come once a run, or once every interstitialMinutes of real time.
TEST_F(Adverts, AnInterstitialComesOnceARunOrOnceEverySoManyMinutes) {
    controls().ReqInstertitial();
    game.run(1.6f);
    ASSERT_TRUE(shown("Advert"));
    game.click("Advert/Backdrop/Close");
    game.frames(1);
    controls().ReqInstertitial();
    game.run(1.6f);
    EXPECT_FALSE(shown("Advert"));
    EXPECT_TRUE(game.logged("Interstitial skipped: one came in this run already"));

    controls().interstitialMinutes = 1;
    controls().ReqInstertitial();
    game.run(1.6f);
    EXPECT_FALSE(shown("Advert")) << "not a minute since the first";
    EXPECT_TRUE(game.logged("Interstitial skipped: one came less than 1 min ago"));
    game.run(60);
    controls().ReqInstertitial();
    game.run(1.6f);
    EXPECT_TRUE(shown("Advert"));
}

TEST_F(Adverts, ARetryThatSucceedsShowsTheAdvert) {
    network().setFailLoads(true);
    controls().ReqInstertitial();
    game.run(1.6f);
    network().setFailLoads(false);
    game.run(5 + 1.6f);
    EXPECT_TRUE(shown("Advert"));
}

TEST_F(Adverts, SwitchedOffNothingIsRequestedOrShownAndWhatIsShownCloses) {
    controls().requestBanner();
    game.run(1.6f);
    ASSERT_TRUE(shown("Banner"));
    game.click("Canvas/SettingsButton");
    game.frames(1);
    game.click("Canvas/Settings/AdvertsSwitch");
    game.frames(1);
    EXPECT_FALSE(shown("Banner"));
    EXPECT_EQ(
        game.object("Canvas/Settings/AdvertsSwitch/Label").requireComponent<engine::Text>().text(),
        "Adverts: off");
    controls().RequestVideo();
    controls().ReqInstertitial();
    game.run(2);
    EXPECT_EQ(network().panelsShown(), 0);
    EXPECT_TRUE(game.logged("Adverts are switched off"));

    EXPECT_EQ(game->settings().getString("AdvertsAllowed"), "no") << "kept for the next run";
}

// The scene changer does not wait for its advert, which then shows over the next scene.
TEST_F(Adverts, TheSceneChangerChangesSceneAndItsInterstitialShowsOverTheNextOne) {
    auto& changer = game.object("Menu").requireComponent<SceneChanger>();
    changer.sceneName = "Sandbox";
    game.click("Canvas/WorldMap");
    game.run(1.25f);
    EXPECT_EQ(game->activeScene().name(), "Sandbox");
    EXPECT_FALSE(shown("Advert"));
    game.run(0.4f);
    EXPECT_TRUE(shown("Advert"));
    game.click("Advert/Backdrop/Close");
    game.frames(1);
    EXPECT_FALSE(shown("Advert"));
}

}  // namespace
