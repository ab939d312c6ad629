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
    game.click("Advert/Backdrop/Close");  // closed early: no reward
    game.frames(1);
    EXPECT_FALSE(shown("Advert"));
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

// Failures are tried again three times, 5, 10 and 20 s of real time apart (also while game
// time stands still), with the handlers attached once; then the load is given up.
TEST_F(Adverts, AFailedLoadIsRetriedThreeTimesWithGrowingWaits) {
    network().setFailLoads(true);
    game->time().timeScale = 0;
    controls().RequestVideo();
    controls().RequestVideo();
    auto& video = network().rewardedVideo();
    EXPECT_EQ(video.onFailedToLoad.handlerCount(), 1u);
    const std::string failed =
        "Rewarded video failed to load: no advert to fill the request (the local network is set "
        "to fail); ";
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
    EXPECT_EQ(video.onFailedToLoad.handlerCount(), 1u);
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
