#pragma once
#include <memory>
#include <string>

#include "menus/AdRetry.h"
#include "platform/core/Behaviour.h"
#include "platform/core/ClassRegistry.h"
#include "platform/services/AdNetwork.h"

/// The advert operations that scene controls reach on AdmobController, BtnCtrl and
/// SceneChanger: a rewarded video (the service's one shared object), an interstitial and a
/// banner at the bottom. Nothing is preloaded: a loaded video or interstitial shows as soon as it
/// arrives, a loaded banner at once. While the player has adverts switched off nothing is
/// requested.
///
/// The handlers are attached once per component, however often it requests, answer only the
/// component's own loads, and go when it goes. A failed video or interstitial load is tried again
/// at most three times, 5, 10 and 20 s of real time later; a request from a control starts that
/// count afresh. An interstitial that loads after its scene has ended still shows.
///
/// Interstitials do not cover every scene change: one a run, or one every
/// `interstitialMinutes` minutes of real time when that is above 0 (the cap holds for the whole
/// run, across scenes and controls; a request it turns down is logged and loads nothing).
class AdvertControls : public engine::Behaviour {
  public:
    /// Minutes of real time between two interstitials; 0 or less: one a run.
    float interstitialMinutes = 0;

    /// Loads a rewarded video for VideoAdId; it shows once loaded.
    void RequestVideo();
    /// Shows the rewarded video again, when one is loaded.
    void RShow();
    /// A banner for bannerId at the bottom of the screen, shown once loaded.
    void requestBanner();
    void DestroyBanner();

    // What the service's events run.
    /// The video loaded: shows it.
    void ShowVideo();
    /// The video failed to load: tries again, within the retry limit.
    void HandleFailedToLoad(const engine::AdFailure& failure);
    /// The video this component showed was watched to its end: a reward of "coins" adds its
    /// amount to the saved coins (the HUD's counter shows them) and saves. Videos shown by
    /// other components reward through those.
    void HandleGiveReward(const engine::AdReward& reward);
    /// The interstitial loaded: shows it if it reports loaded.
    void HandleIntersAdOpened();
    /// The interstitial failed to load: tries a new one, within the retry limit.
    void HandleFailuse(const engine::AdFailure& failure);
    /// The banner loaded: shows it.
    void HandleAdOpened();

    void onDestroy() override;

  protected:
    /// Sets the three ad units.
    void useAdUnits(std::string video, std::string interstitial, std::string banner);
    /// Creates a new interstitial for InterstitialId and loads it, when the cap lets one come;
    /// starts the retry count afresh.
    void requestInterstitial();

    template <class T>
    static void describeAdverts(engine::Describer<T>& d) {
        using Op = void (T::*)();
        d.field("interstitialMinutes",
                static_cast<float T::*>(&AdvertControls::interstitialMinutes))
            .operation("RequestVideo", static_cast<Op>(&T::RequestVideo))
            .operation("RShow", static_cast<Op>(&T::RShow))
            .operation("requestBanner", static_cast<Op>(&T::requestBanner))
            .operation("DestroyBanner", static_cast<Op>(&T::DestroyBanner));
    }

  private:
    bool advertsOff() const;
    void loadVideo();
    void loadInterstitial();
    /// Runs again after the retry's wait, or logs that the load is given up.
    template <class Again>
    void retry(AdRetry& retries, const char* what, const engine::AdFailure& failure, Again again);

    engine::AdRequest newAdreq;
    engine::RewardedVideoAd* RbAd = nullptr;
    std::shared_ptr<engine::InterstitialAd> Iad;
    std::unique_ptr<engine::BannerView> Bview;
    std::string VideoAdId;
    std::string InterstitialId;
    std::string bannerId;

    bool videoAsked_ = false;  // the shared video's events answer a load of this component
    bool videoShown_ = false;  // the shared video on screen was shown by this component
    AdRetry videoRetries_;
    AdRetry interstitialRetries_;
    engine::Subscription videoLoaded_, videoFailed_, videoRewarded_;
    engine::Subscription interstitialFailed_;
    engine::Subscription bannerLoaded_, bannerFailed_;
};
