/*
 * Plays the part of an advert service on the desktop: loads end after a set time and adverts
 * appear as panels made from object templates. A load only sets a due time on the network's own
 * clock; beginFrame moves that clock on, ends the loads that are due and fires their events, pays
 * out a video watched to its end, then drops adverts it no longer needs. Showing needs a finished
 * load and adverts allowed, and the Close button leads back to close(). The network holds
 * interstitials while they load or show and shares each banner's state with the view its owner
 * holds.
 */
#include "platform/services/LocalAdNetwork.h"

#include <cmath>
#include <optional>
#include <sstream>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/services/PanelParts.h"
#include "platform/services/ServiceSettings.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace engine {

namespace {

constexpr const char* switchedOff = "adverts are switched off";
constexpr const char* noUnit = "no ad unit was given";
constexpr const char* noFill = "no advert to fill the request (the local network is set to fail)";

/// Runs an event's handlers; one that throws is logged and the frame goes on.
template <class Emit>
void emitLogged(Engine& engine, std::string_view event, Emit&& emit) {
    // Only std::exception is caught here; the event's text goes to the log so that the failing
    // handler's event can be told apart.
    try {
        emit();
    } catch (const std::exception& e) {
        engine.log().write("Error in advert event " + std::string(event) + ": " + e.what());
    }
}

}  // namespace

/// What the network keeps of one advert: its load and what it shows.
struct LocalAdNetwork::Advert {
    virtual ~Advert() = default;
    /// The load is over: failure holds why it brought nothing.
    virtual void loadEnded(const std::optional<AdFailure>& failure) = 0;

    std::string unitId;
    double loadDue = -1;  // game's real clock; < 0: no load pending
    // startLoad clears this and loadEnded sets it again, so an advert that is being reloaded
    // cannot be shown meanwhile.
    bool loaded = false;
    bool released = false;  // its owner let it go
    Ref<GameObject> panel;  // on screen while set
};

// The network owns one video for its whole life and lends it out by reference, so plain pointers
// to it stay good while the network exists.
class LocalAdNetwork::Video : public RewardedVideoAd, public Advert {
  public:
    explicit Video(LocalAdNetwork& network) : network_(network) {}

    void load(const AdRequest&, const std::string& adUnitId) override {
        unitId = adUnitId;
        network_.startLoad(*this);
    }
    bool isLoaded() const override { return loaded; }
    void show() override {
        // A second show() while the panel is up does nothing, so the countdown is not restarted.
        if (!loaded || panel || !network_.advertsAllowed()) return;
        GameObject* shown = network_.showPanel(network_.settings().videoPanel);
        // With no panel to close, the closed event is sent at once: a game that waits for the
        // video's end goes on, without a reward.
        if (!shown) return emitLogged(network_.engine(), "closed", [&] { onClosed.emit(); });
        panel = shown;
        // The end is a point on the network's clock: shown at 20.0 with videoSeconds 5, the reward
        // comes in the first frame at 25.0 or later.
        watchedUntil_ = network_.clock() + network_.settings().videoSeconds;
        rewarded_ = false;
        if (GameObject* closeButton = findPart(*shown, "Close"))
            closeButton->requireComponent<Button>().addClickListener([this] { close(); });
        showCountdown();
    }
    void loadEnded(const std::optional<AdFailure>& failure) override {
        loaded = !failure;
        emitLogged(network_.engine(), "video loaded", [&] {
            if (failure)
                onFailedToLoad.emit(*failure);
            else
                onLoaded.emit();
        });
    }
    /// Counts down while shown; the reward comes once the whole video has played.
    void advance() {
        if (!panel || rewarded_) return;
        if (network_.clock() >= watchedUntil_) {
            // Set before the event, so a handler that throws or closes the video cannot lead to a
            // second reward in a later frame.
            rewarded_ = true;
            emitLogged(network_.engine(), "rewarded", [&] {
                onRewarded.emit(
                    AdReward{network_.settings().rewardType, network_.settings().rewardAmount});
            });
        }
        // A reward handler may have closed the video by now; showCountdown copes with an empty
        // panel.
        showCountdown();
    }
    void close() {
        if (!panel) return;
        // The panel goes before the event, so a handler that calls close() again finds nothing to
        // close and the event is sent once.
        network_.removePanel(panel);
        emitLogged(network_.engine(), "closed", [&] { onClosed.emit(); });
    }

  private:
    void showCountdown() const {
        GameObject* countdown = panel ? findPart(*panel, "Countdown") : nullptr;
        auto* text = countdown ? countdown->getComponent<Text>() : nullptr;
        if (!text) return;
        // Rounds up so that the count reaches 0 only at the end: with 4.6 seconds left it says 5.
        const double left = std::ceil(watchedUntil_ - network_.clock());
        text->setText(rewarded_ ? "Reward earned: " + rewardWords()
                                : "Reward in " + std::to_string(static_cast<int>(left)) + " s");
    }
    /// "25 coins": the amount (whole when it is) and the type.
    std::string rewardWords() const {
        const LocalAdSettings& settings = network_.settings();
        std::ostringstream words;
        // The stream's default format leaves out needless zeros, so 25.0 prints as 25 and 2.5 as
        // 2.5, where std::to_string would give 25.000000.
        words << settings.rewardAmount << ' ' << settings.rewardType;
        return words.str();
    }

    LocalAdNetwork& network_;
    double watchedUntil_ = 0;
    bool rewarded_ = false;
};

// Lives in a shared_ptr, because load() and show() hand the network a share of it. Its owner may
// therefore let go while it loads or shows, and its events still come.
class LocalAdNetwork::Interstitial : public InterstitialAd,
                                     public Advert,
                                     public std::enable_shared_from_this<Interstitial> {
  public:
    Interstitial(LocalAdNetwork& network, std::string adUnitId) : network_(network) {
        unitId = std::move(adUnitId);
    }

    void load(const AdRequest&) override {
        network_.startLoad(*this);
        network_.keep(shared_from_this());
    }
    bool isLoaded() const override { return loaded; }
    void show() override {
        if (!loaded || panel || !network_.advertsAllowed()) return;
        // One load pays for one showing: it is used up here, even if the panel then cannot be
        // made.
        loaded = false;
        GameObject* shown = network_.showPanel(network_.settings().interstitialPanel);
        if (!shown) return emitLogged(network_.engine(), "closed", [&] { onClosed.emit(); });
        panel = shown;
        // The share taken by load() is dropped once the load has ended, so showing needs a new
        // one. It also keeps the object alive for the Close listener below, which holds a bare
        // this.
        network_.keep(shared_from_this());
        if (GameObject* closeButton = findPart(*shown, "Close"))
            closeButton->requireComponent<Button>().addClickListener([this] { close(); });
    }
    void loadEnded(const std::optional<AdFailure>& failure) override {
        loaded = !failure;
        emitLogged(network_.engine(), "interstitial loaded", [&] {
            if (failure)
                onFailedToLoad.emit(*failure);
            else
                onLoaded.emit();
        });
    }
    void close() {
        if (!panel) return;
        network_.removePanel(panel);
        emitLogged(network_.engine(), "closed", [&] { onClosed.emit(); });
    }
    /// Neither loading nor shown: the network may let it go.
    bool idle() const { return loadDue < 0 && !panel; }

  private:
    LocalAdNetwork& network_;
};

/// A banner's state, shared by the network and the BannerView its owner holds.
struct BannerState : LocalAdNetwork::Advert {
    BannerView* view = nullptr;  // cleared when the owner destroys its view
    bool wanted = false;         // shown once loaded
    void loadEnded(const std::optional<AdFailure>& failure) override {
        loaded = !failure;
        // The owner may destroy the view while its load is pending; the load still ends, but there
        // is nobody to tell.
        if (!view) return;
        if (failure)
            view->onFailedToLoad.emit(*failure);
        else
            view->onLoaded.emit();
    }
};

// The owner's handle on a banner. What must outlast it, such as the panel on screen, is in the
// shared state, which the network clears up after the handle is gone.
class LocalAdNetwork::Banner : public BannerView {
  public:
    Banner(LocalAdNetwork& network, std::shared_ptr<BannerState> state)
        : network_(network), state_(std::move(state)) {
        state_->view = this;
    }
    // Only marks the state: the strip goes at the network's next beginFrame, never from inside a
    // scene that is being torn down.
    ~Banner() override {
        state_->view = nullptr;
        state_->released = true;
    }

    void load(const AdRequest&) override { network_.startLoad(*state_); }
    void show() override {
        // Loaded stays true after showing, so a hidden banner can be shown again without a new
        // load.
        if (!state_->loaded || state_->panel || !network_.advertsAllowed()) return;
        if (GameObject* shown = network_.showPanel(network_.settings().bannerPanel))
            state_->panel = shown;
    }
    void hide() override { network_.removePanel(state_->panel); }

  private:
    LocalAdNetwork& network_;
    std::shared_ptr<BannerState> state_;
};

LocalAdNetwork::LocalAdNetwork(Engine& engine, LocalAdSettings settings)
    : AdNetwork(engine.settings()),
      engine_(engine),
      settings_(std::move(settings)),
      video_(std::make_unique<Video>(*this)) {}

// Defined here because destroying the unique_ptr to Video needs the whole class, which the header
// only declares.
LocalAdNetwork::~LocalAdNetwork() = default;

RewardedVideoAd& LocalAdNetwork::rewardedVideo() {
    return *video_;
}

// Must be made as a shared_ptr: shared_from_this in load() and show() throws without one. The
// network takes no share until then.
std::shared_ptr<InterstitialAd> LocalAdNetwork::createInterstitial(const std::string& adUnitId) {
    return std::make_shared<Interstitial>(*this, adUnitId);
}

// Size and position are not used; the banner looks as its template makes it.
std::unique_ptr<BannerView> LocalAdNetwork::createBanner(const std::string& adUnitId, AdSize,
                                                         AdPosition) {
    auto state = std::make_shared<BannerState>();
    state->unitId = adUnitId;
    banners_.push_back(state);
    return std::make_unique<Banner>(*this, std::move(state));
}

// An interstitial shown from its own loaded handler is still on the list from load(), so it is
// looked for first and held once.
void LocalAdNetwork::keep(std::shared_ptr<Interstitial> interstitial) {
    for (const auto& kept : interstitials_)
        if (kept == interstitial) return;
    interstitials_.push_back(std::move(interstitial));
}

int LocalAdNetwork::panelsShown() const {
    int shown = video_->panel ? 1 : 0;
    for (const auto& interstitial : interstitials_) shown += interstitial->panel ? 1 : 0;
    for (const auto& banner : banners_) shown += banner->panel ? 1 : 0;
    return shown;
}

void LocalAdNetwork::startLoad(Advert& advert) {
    advert.loaded = false;
    // At clock 10.0 with loadSeconds 1.5 the load is due at 11.5. While adverts are off it is due
    // at once, and the next beginFrame ends it as a failure.
    advert.loadDue = clock_ + (advertsAllowed() ? settings_.loadSeconds : 0);
}

GameObject* LocalAdNetwork::showPanel(const std::string& panelTemplate) {
    try {
        GameObject& panel = engine_.instantiate(engine_.templates().get(panelTemplate), {});
        engine_.keepAcrossLoads(panel);
        return &panel;
    } catch (const std::exception& e) {
        engine_.log().write("Error showing an advert: " + std::string(e.what()));
        return nullptr;
    }
}

// Takes the caller's own reference and empties it, since an empty panel is what marks an advert as
// not shown.
void LocalAdNetwork::removePanel(Ref<GameObject>& panel) {
    if (panel) engine_.destroy(*panel);
    panel = nullptr;
}

void LocalAdNetwork::beginFrame() {
    // Unscaled time keeps loads and videos running while the game is paused.
    clock_ += engine_.time().unscaledDeltaTime;
    finishLoads();
    advanceVideo();
    // Comes last, so an interstitial that a loaded handler has just shown has its panel and is
    // kept.
    dropFinished();
}

// Loads that come due now end in this order: the video, then interstitials, then banners. A
// handler may start new loads; those end in a later frame at the earliest.
void LocalAdNetwork::finishLoads() {
    std::vector<std::shared_ptr<Advert>> due;  // kept alive while their handlers run
    auto isDue = [this](const Advert& advert) {
        // The small margin keeps rounding in the summed frame times from putting a load off by a
        // frame.
        return advert.loadDue >= 0 && advert.loadDue <= clock_ + 1e-9;
    };
    // Everything due is gathered before any handler runs, because handlers may add interstitials
    // or banners and so change the lists walked here.
    std::vector<Advert*> ending;
    if (isDue(*video_)) ending.push_back(video_.get());
    for (const auto& interstitial : interstitials_)
        if (isDue(*interstitial)) due.push_back(interstitial), ending.push_back(interstitial.get());
    for (const auto& banner : banners_)
        if (isDue(*banner)) due.push_back(banner), ending.push_back(banner.get());
    for (Advert* advert : ending) {
        // Cleared before the handlers run; clearing it afterwards would cancel a load that a
        // handler has just started again.
        advert->loadDue = -1;
        std::optional<AdFailure> failure;
        if (!advertsAllowed())
            failure = AdFailure{switchedOff};
        else if (advert->unitId.empty())
            failure = AdFailure{noUnit};
        else if (settings_.failLoads)
            failure = AdFailure{noFill};
        advert->loadEnded(failure);
    }
}

void LocalAdNetwork::advanceVideo() {
    video_->advance();
}

void LocalAdNetwork::dropFinished() {
    // The panel must go before the state is erased, as the state holds the reference to it.
    for (const auto& banner : banners_)
        if (banner->released) removePanel(banner->panel);
    std::erase_if(banners_, [](const auto& banner) { return banner->released; });
    std::erase_if(interstitials_, [](const auto& interstitial) { return interstitial->idle(); });
}

void LocalAdNetwork::closeEverything() {
    video_->close();
    // Walks a copy, because a closed handler may load or show an interstitial and so add to the
    // list.
    for (const auto& interstitial : std::vector(interstitials_)) interstitial->close();
    for (const auto& banner : banners_) removePanel(banner->panel);
}

LocalAdNetwork& installLocalAdNetwork(Engine& engine) {
    const ServiceSettings file(engine);
    file.checkKnown("adverts", {"loadSeconds", "failLoads", "videoSeconds", "rewardType",
                                "rewardAmount", "interstitialPanel", "videoPanel", "bannerPanel"});
    LocalAdSettings settings;
    file.read("adverts", "loadSeconds", settings.loadSeconds);
    file.read("adverts", "failLoads", settings.failLoads);
    file.read("adverts", "videoSeconds", settings.videoSeconds);
    file.read("adverts", "rewardType", settings.rewardType);
    file.read("adverts", "rewardAmount", settings.rewardAmount);
    file.read("adverts", "interstitialPanel", settings.interstitialPanel);
    file.read("adverts", "videoPanel", settings.videoPanel);
    file.read("adverts", "bannerPanel", settings.bannerPanel);
    // A negative load time could give a due time below 0, which means no load pending: -2 at clock
    // 1 gives -1, and that load would not end. Zero is allowed.
    if (settings.loadSeconds < 0 || settings.videoSeconds < 0)
        throw std::runtime_error(file.file() + ": adverts: times must not be negative");
    return engine.addSystem(std::make_unique<LocalAdNetwork>(engine, std::move(settings)));
}

}  // namespace engine
