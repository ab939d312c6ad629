/*
 * Fills the publishing identifiers from a JSON file in two passes: the first checks the whole
 * document, the second copies the entries that are present. One table drives both, so an entry is
 * accepted exactly when there is a member to receive it. A missing file gives the defaults, while
 * a malformed one throws before anything is copied.
 */
#include "menus/PublishingSettings.h"

#include <stdexcept>

#include <nlohmann/json.hpp>

#include "platform/core/Engine.h"

namespace {

constexpr const char* fileName = "settings/publishing.json";

// Ties a section and key to the member that holds the value, through a pointer to member.
struct Entry {
    const char* section;
    const char* key;
    std::string PublishingSettings::*value;
};

constexpr Entry entries[] = {
    {"adverts", "rewardedVideo", &PublishingSettings::rewardedVideoAdUnit},
    {"adverts", "interstitial", &PublishingSettings::interstitialAdUnit},
    {"adverts", "banner", &PublishingSettings::bannerAdUnit},
    {"leaderboard", "board", &PublishingSettings::leaderboard},
    {"links", "facebook", &PublishingSettings::facebookURL},
    {"links", "twitter", &PublishingSettings::twitterURL},
    {"links", "googlePlus", &PublishingSettings::googlePlusURL},
    {"links", "rating", &PublishingSettings::ratingURL},
    {"links", "privacyPolicy", &PublishingSettings::privacyPolicyURL},
};

// Section and key must match in the same row: "links.banner" is unknown although "adverts.banner"
// exists.
bool known(const std::string& section, const std::string& key) {
    for (const Entry& e : entries)
        if (section == e.section && key == e.key) return true;
    return false;
}

}  // namespace

PublishingSettings PublishingSettings::read(const engine::Engine& engine) {
    PublishingSettings settings;
    const auto path = engine.assets().find(fileName);
    if (path.empty()) return settings;
    const nlohmann::json document = engine.assets().readJson(fileName);
    if (!document.is_object()) throw std::runtime_error(path.string() + ": expected an object");
    for (const auto& [section, values] : document.items()) {
        if (!values.is_object())
            throw std::runtime_error(path.string() + ": " + section + " should be an object");
        for (const auto& [key, value] : values.items()) {
            if (!known(section, key))
                throw std::runtime_error(path.string() + ": unknown entry " + section + "." + key);
            if (!value.is_string())
                throw std::runtime_error(path.string() + ": " + section + "." + key +
                                         " should be a string");
        }
    }
    for (const Entry& e : entries)
        if (document.contains(e.section) && document[e.section].contains(e.key))
            settings.*e.value = document[e.section][e.key].get<std::string>();
    return settings;
}
