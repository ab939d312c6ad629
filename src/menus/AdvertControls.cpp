/*
 * Carries the requests for three kinds of advert from a control to the advert service and answers
 * the service's events. A public request resets its retry count where it has one, then a private
 * load subscribes the handlers before starting the load, so that an event raised during the load
 * is not missed. Failures of the video and the interstitial meet in one retry helper, which calls
 * the private load again and so leaves the count running. The video object is shared with other
 * components, so two flags record whether its next event concerns this one.
 */
#include "menus/AdvertControls.h"

#include <optional>
#include <string>
#include <utility>

#include "core/DataCtrl.h"
#include "platform/core/Engine.h"
#include "platform/services/RealTimer.h"

namespace {

void showIfLoaded(engine::InterstitialAd& advert) {
    if (advert.isLoaded()) advert.show();
}

// Drops any fraction: 5.0 becomes "5 s". The retry waits are whole numbers, so nothing is lost.
std::string seconds(double value) {
    return std::to_string(static_cast<int>(value)) + " s";
}

}  // namespace

void AdvertControls::useAdUnits(std::string video, std::string interstitial, std::string banner) {
    VideoAdId = std::move(video);
    InterstitialId = std::move(interstitial);
    bannerId = std::move(banner);
}

bool AdvertControls::advertsOff() const {
    if (engine::AdNetwork::of(engine()).advertsAllowed()) return false;
    log("Adverts are switched off");
    return true;
}

void AdvertControls::RequestVideo() {
    videoRetries_.restart();
    loadVideo();
}

// Also the entry for retries, which is why the count is reset in RequestVideo and not here; a
// reset here would let failures repeat without end.
void AdvertControls::loadVideo() {
    if (advertsOff()) return;
    newAdreq = engine::AdRequest::Builder().build();
    RbAd = &engine::AdNetwork::of(engine()).rewardedVideo();
    // The subscriptions are kept across loads, so a second request does not attach a second set
    // and pay a reward twice.
    if (!videoLoaded_) {
        videoLoaded_ = RbAd->onLoaded.subscribe([this] {
            // Clearing the flag while testing it lets one load be answered once; a later event
            // caused by another component's load finds it false and is ignored.
            if (std::exchange(videoAsked_, false))
                engine().guarded(*this, "ShowVideo", [&] { ShowVideo(); });
        });
        videoFailed_ = RbAd->onFailedToLoad.subscribe([this](const engine::AdFailure& failure) {
            if (std::exchange(videoAsked_, false))
                engine().guarded(*this, "HandleFailedToLoad", [&] { HandleFailedToLoad(failure); });
        });
        videoRewarded_ = RbAd->onRewarded.subscribe([this](const engine::AdReward& reward) {
            engine().guarded(*this, "HandleGiveReward", [&] { HandleGiveReward(reward); });
        });
    }
    // Set before the load starts, because the handlers ignore events while it is false.
    videoAsked_ = true;
    RbAd->load(newAdreq, VideoAdId);
}

// The switch is tested again here, since the player may have turned adverts off while the video
// was loading.
void AdvertControls::RShow() {
    if (advertsOff()) return;
    engine::AdNetwork::of(engine()).rewardedVideo().show();
    videoShown_ = true;
}

void AdvertControls::ShowVideo() {
    RShow();
}

void AdvertControls::HandleFailedToLoad(const engine::AdFailure& failure) {
    retry(videoRetries_, "Rewarded video", failure, [this] { loadVideo(); });
}

void AdvertControls::HandleGiveReward(const engine::AdReward& reward) {
    log("Rewarded video watched to its end");
    // The exchange comes first, so the flag is used up even when the reward is of another type,
    // and one showing pays at most once.
    if (!std::exchange(videoShown_, false) || reward.type != "coins") return;
    if (!DataCtrl::instance || !DataCtrl::instance->data) return;
    GameData& progress = *DataCtrl::instance->data;
    progress.coinCount += static_cast<std::int32_t>(reward.amount);
    DataCtrl::instance->SaveData();
    log("Rewarded with " + std::to_string(static_cast<int>(reward.amount)) + " coins");
}

// The cap is asked only here. Retries go straight to loadInterstitial, so they are not turned down
// by the turn this request has just taken.
void AdvertControls::requestInterstitial() {
    interstitialRetries_.restart();
    if (advertsOff()) return;
    // Minutes become seconds: 3 gives 180.0. No value stands for one interstitial a run.
    const std::optional<double> spacing =
        interstitialMinutes > 0 ? std::optional(interstitialMinutes * 60.0) : std::nullopt;
    if (!engine::AdNetwork::of(engine()).takeInterstitialTurn(engine::RealTimer::of(engine()).now(),
                                                              spacing)) {
        log(spacing ? "Interstitial skipped: one came less than " +
                          std::to_string(static_cast<int>(interstitialMinutes)) + " min ago"
                    : std::string("Interstitial skipped: one came in this run already"));
        return;
    }
    loadInterstitial();
}

void AdvertControls::loadInterstitial() {
    if (advertsOff()) return;
    Iad = engine::AdNetwork::of(engine()).createInterstitial(InterstitialId);
    newAdreq = engine::AdRequest::Builder().build();
    // Shows the advert even when it arrives after this component's scene has ended.
    Iad->onLoaded.subscribeForever([advert = std::weak_ptr(Iad)] {
        if (auto loaded = advert.lock()) showIfLoaded(*loaded);
    });
    interstitialFailed_ = Iad->onFailedToLoad.subscribe([this](const engine::AdFailure& failure) {
        engine().guarded(*this, "HandleFailuse", [&] { HandleFailuse(failure); });
    });
    Iad->load(newAdreq);
}

void AdvertControls::HandleIntersAdOpened() {
    if (Iad) showIfLoaded(*Iad);
}

void AdvertControls::HandleFailuse(const engine::AdFailure& failure) {
    retry(interstitialRetries_, "Interstitial", failure, [this] { loadInterstitial(); });
}

template <class Again>
void AdvertControls::retry(AdRetry& retries, const char* what, const engine::AdFailure& failure,
                           Again again) {
    // Taking the wait also spends a retry: the first three failures give 5, 10 and 20, the fourth
    // gives nothing and ends the attempts.
    const auto wait = retries.next();
    if (!wait) {
        log(std::string(what) + " failed to load: " + failure.message + "; given up after " +
            std::to_string(AdRetry::maxRetries) + " retries");
        return;
    }
    log(std::string(what) + " failed to load: " + failure.message + "; trying again in " +
        seconds(*wait));
    engine::RealTimer::of(engine()).after(*this, *wait, again);
}

void AdvertControls::requestBanner() {
    if (advertsOff()) return;
    Bview = engine::AdNetwork::of(engine()).createBanner(bannerId, engine::AdSize::SmartBanner,
                                                         engine::AdPosition::Bottom);
    newAdreq = engine::AdRequest::Builder().build();
    bannerLoaded_ = Bview->onLoaded.subscribe(
        [this] { engine().guarded(*this, "HandleAdOpened", [&] { HandleAdOpened(); }); });
    // A failed banner is only logged; unlike the other two kinds it has no retry.
    bannerFailed_ = Bview->onFailedToLoad.subscribe([this](const engine::AdFailure& failure) {
        log("Banner failed to load: " + failure.message);
    });
    Bview->load(newAdreq);
}

void AdvertControls::HandleAdOpened() {
    // The banner may have been destroyed already, which leaves the pointer null.
    if (Bview) Bview->show();
}

void AdvertControls::DestroyBanner() {
    Bview.reset();
}

void AdvertControls::onDestroy() {
    DestroyBanner();
}
