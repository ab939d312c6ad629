#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/services/AdNetwork.h"

namespace engine {

class Engine;
class GameObject;

/// How the desktop's local advert network behaves (assets/settings/services.json, "adverts").
struct LocalAdSettings {
    /// Real seconds from a load to its loaded or failed event.
    float loadSeconds = 1.5f;
    /// Every load fails, so that the game's failure paths can be tried.
    bool failLoads = false;
    /// Real seconds a rewarded video must be watched to earn its reward.
    float videoSeconds = 5;
    /// What a watched video earns (the reward an ad unit is set up with); the panel says it:
    /// "Reward earned: 25 coins".
    std::string rewardType = "coins";
    double rewardAmount = 1;
    /// Object templates of what is shown: the full-screen panels and the banner strip. Each
    /// holds a Canvas and a child "Close" with a Button; the video's may hold a Text
    /// "Countdown".
    std::string interstitialPanel = "advert_interstitial";
    std::string videoPanel = "advert_video";
    std::string bannerPanel = "advert_banner";
};

/// The advert service of the desktop: no network, but everything a player would see. A load
/// ends after `loadSeconds` of real time (so a paused game still gets it), in failure when the
/// settings say so, when no ad unit was given or while the player has adverts off. Interstitials
/// and rewarded videos show as full-screen panels made from object templates, kept across scene
/// loads, that the player closes; a video closed before `videoSeconds` earns nothing. A banner
/// shows as a strip at the bottom of the screen until it is hidden or destroyed.
///
/// Events are emitted from beginFrame, so handlers run inside a frame on the main thread.
class LocalAdNetwork : public AdNetwork {
  public:
    LocalAdNetwork(Engine& engine, LocalAdSettings settings);
    ~LocalAdNetwork() override;

    RewardedVideoAd& rewardedVideo() override;
    std::shared_ptr<InterstitialAd> createInterstitial(const std::string& adUnitId) override;
    std::unique_ptr<BannerView> createBanner(const std::string& adUnitId, AdSize size,
                                             AdPosition position) override;

    const LocalAdSettings& settings() const { return settings_; }
    /// Makes every later load fail, or succeed again (trying the game's failure paths).
    void setFailLoads(bool fail) { settings_.failLoads = fail; }
    /// Full-screen adverts and banner strips on screen now.
    int panelsShown() const;

    void beginFrame() override;

    // For the local adverts (LocalAdNetwork.cpp).
    struct Advert;
    class Interstitial;
    /// Starts a load that ends loadSeconds from now.
    void startLoad(Advert& advert);
    /// Puts a copy of the template on screen, kept across scene loads; nullptr (logged) when the
    /// template cannot be made.
    GameObject* showPanel(const std::string& panelTemplate);
    void removePanel(Ref<GameObject>& panel);
    /// Holds an interstitial while it loads or shows.
    void keep(std::shared_ptr<Interstitial> interstitial);
    double clock() const { return clock_; }
    Engine& engine() const { return engine_; }

  protected:
    void closeEverything() override;

  private:
    class Video;
    class Banner;

    void finishLoads();
    void advanceVideo();
    void dropFinished();

    Engine& engine_;
    LocalAdSettings settings_;
    double clock_ = 0;  // real seconds since the network started
    std::unique_ptr<Video> video_;
    std::vector<std::shared_ptr<Interstitial>> interstitials_;  // loading or shown
    std::vector<std::shared_ptr<Advert>> banners_;              // shared with their BannerView
};

/// Reads the "adverts" part of assets/settings/services.json (defaults without the file) and
/// installs a LocalAdNetwork. Throws std::runtime_error naming the file and the entry that is
/// wrong.
LocalAdNetwork& installLocalAdNetwork(Engine& engine);

}  // namespace engine
