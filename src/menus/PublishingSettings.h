#pragma once
#include <string>

namespace engine {
class Engine;
}

/// The identifiers the game is published with, kept in assets/settings/publishing.json: the
/// advert units, the leaderboard, and the addresses of the pages the settings open.
///
///     {"adverts": {"rewardedVideo": "...", "interstitial": "...", "banner": "..."},
///      "leaderboard": {"board": "..."},
///      "links": {"facebook": "...", "twitter": "...", "googlePlus": "...", "rating": "...",
///                "privacyPolicy": "..."}}
///
/// Entries the file leaves out keep the placeholders below (the links: no address).
struct PublishingSettings {
    std::string rewardedVideoAdUnit = "Your_Android_VideoAd_Id";
    /// Also the one interstitial unit of the level buttons and the scene changer.
    std::string interstitialAdUnit = "Your_Android_InterstitialAd_Id";
    std::string bannerAdUnit = "Your_Android_BannerAd_Id";
    std::string leaderboard = "YOUR_Android_LEADERBOARD_ID";
    std::string facebookURL;
    std::string twitterURL;
    std::string googlePlusURL;
    std::string ratingURL;
    std::string privacyPolicyURL;

    /// Reads the file of the engine's assets (the placeholders when there is none). Throws
    /// std::runtime_error naming the file and the entry when it is malformed.
    static PublishingSettings read(const engine::Engine& engine);
};
