#pragma once
#include <memory>
#include <optional>
#include <string>

#include "platform/core/System.h"
#include "platform/services/Signal.h"

namespace engine {

class Engine;
class StoredSettings;

/// What an advert load is asked with. The game sends no targeting and no extras, so a request
/// carries nothing; it exists so that a phone build's SDK gets one where it expects one.
struct AdRequest {
    class Builder {
      public:
        AdRequest build() const { return {}; }
    };
};

/// Why a load ended without an advert.
struct AdFailure {
    std::string message;
};

/// What watching a rewarded video to its end earned.
struct AdReward {
    std::string type;
    double amount = 0;
};

enum class AdSize { SmartBanner };
enum class AdPosition { Bottom, Top };

/// The one rewarded video of the application: every request and show goes to it. A load ends in
/// onLoaded or onFailedToLoad; a video shown and watched to its end fires onRewarded; closing it
/// fires onClosed. A loaded video stays loaded after it is shown, so it can be shown again.
class RewardedVideoAd {
  public:
    virtual ~RewardedVideoAd() = default;
    virtual void load(const AdRequest& request, const std::string& adUnitId) = 0;
    virtual bool isLoaded() const = 0;
    /// Shows the loaded video over the game; nothing when none is loaded.
    virtual void show() = 0;

    Signal<> onLoaded;
    Signal<const AdFailure&> onFailedToLoad;
    Signal<const AdReward&> onRewarded;
    Signal<> onClosed;
};

/// A full-screen advert, one object per request. Shown once: after show it is no longer loaded.
class InterstitialAd {
  public:
    virtual ~InterstitialAd() = default;
    virtual void load(const AdRequest& request) = 0;
    virtual bool isLoaded() const = 0;
    /// Shows it over whatever scene is current; nothing when it is not loaded.
    virtual void show() = 0;

    Signal<> onLoaded;
    Signal<const AdFailure&> onFailedToLoad;
    Signal<> onClosed;
};

/// A strip advert at an edge of the screen, not visible until shown. Destroying the object
/// removes the strip and releases it.
class BannerView {
  public:
    virtual ~BannerView() = default;
    virtual void load(const AdRequest& request) = 0;
    virtual void show() = 0;
    virtual void hide() = 0;

    Signal<> onLoaded;
    Signal<const AdFailure&> onFailedToLoad;
};

/// The advertising service as the game sees it: a local stand-in on the desktop
/// (LocalAdNetwork), a phone SDK behind the same calls elsewhere. Its events reach the game on
/// the main thread, between frames' steps. Installed as an engine System.
///
/// The player may switch adverts off; the choice is kept between runs in the stored setting
/// "AdvertsAllowed" ("yes" / "no", absent: yes). While they are off nothing is shown, whatever
/// is on screen closes, and every load ends in onFailedToLoad.
class AdNetwork : public System {
  public:
    explicit AdNetwork(StoredSettings& settings) : settings_(settings) {}

    /// The engine's advert service; throws std::logic_error when none is installed.
    static AdNetwork& of(Engine& engine);

    virtual RewardedVideoAd& rewardedVideo() = 0;
    /// A new interstitial for an ad unit; it lives while anyone holds it (the service holds it
    /// while it loads or shows, so one requested by a scene that has ended still shows).
    virtual std::shared_ptr<InterstitialAd> createInterstitial(const std::string& adUnitId) = 0;
    virtual std::unique_ptr<BannerView> createBanner(const std::string& adUnitId, AdSize size,
                                                     AdPosition position) = 0;

    bool advertsAllowed() const;
    void setAdvertsAllowed(bool allowed);

    /// A cap on interstitials for the whole run: the first one asked for may come, later ones
    /// only once `spacingSeconds` of real time have passed since the last that was let through
    /// (no spacing: one a run). Answers whether one asked for at `now` (real seconds) may come,
    /// and counts it when it may.
    bool takeInterstitialTurn(double now, std::optional<double> spacingSeconds);

  protected:
    /// Takes down every advert on screen (the player switched adverts off).
    virtual void closeEverything() = 0;

  private:
    StoredSettings& settings_;
    std::optional<double> lastInterstitial_;
};

}  // namespace engine
