/*
 * Opens the game's web pages from the settings buttons and shows the picture of the chosen player.
 * Addresses can be set on the component itself; at creation the empty ones are filled from the
 * publishing settings. The page buttons all go through one helper, which logs an address that
 * could not be opened.
 */
#include "menus/SettingsCtrl.h"

#include "core/StoredSettingNames.h"
#include "menus/PublishingSettings.h"
#include "platform/core/Engine.h"

namespace {

// A value already in the field wins over the configured one. When both are empty the field stays
// empty, and the button then passes an empty address on.
void fillIfEmpty(std::string& field, const std::string& configured) {
    if (field.empty()) field = configured;
}

}  // namespace

void SettingsCtrl::onCreate() {
    const PublishingSettings links = PublishingSettings::read(engine());
    fillIfEmpty(facebookURL, links.facebookURL);
    fillIfEmpty(twitterURL, links.twitterURL);
    fillIfEmpty(googlePlusURL, links.googlePlusURL);
    fillIfEmpty(ratingURL, links.ratingURL);
    fillIfEmpty(privacypolicy, links.privacyPolicyURL);
    const std::string hero = engine().settings().getString(storedSetting::selectedPlayer);
    // The stored name is compared exactly, case included. With any other value, or none, the image
    // keeps the sprite it already had, and imgSelectedPlayer is not used at all.
    if (hero == "Cat") imgSelectedPlayer->setSprite(Cat);
    if (hero == "Dog") imgSelectedPlayer->setSprite(Dog);
}

void SettingsCtrl::FacebookLike() {
    open(facebookURL);
}

void SettingsCtrl::TwitterFollow() {
    open(twitterURL);
}

void SettingsCtrl::GooglePlus() {
    open(googlePlusURL);
}

void SettingsCtrl::Rating() {
    open(ratingURL);
}

void SettingsCtrl::policy() {
    open(privacypolicy);
}

// A failure is logged and goes no further, so the button can be pressed again. The quotes in the
// message make an empty address visible.
void SettingsCtrl::open(const std::string& address) {
    if (!engine().application().openURL(address))
        log("Could not open the page '" + address + "' with the system's URL handler");
}

void SettingsCtrl::describe(engine::Describer<SettingsCtrl>& d) {
    d.field("facebookURL", &SettingsCtrl::facebookURL)
        .field("twitterURL", &SettingsCtrl::twitterURL)
        .field("googlePlusURL", &SettingsCtrl::googlePlusURL)
        .field("ratingURL", &SettingsCtrl::ratingURL)
        .field("privacypolicy", &SettingsCtrl::privacypolicy)
        .field("Cat", &SettingsCtrl::Cat)
        .field("Dog", &SettingsCtrl::Dog)
        .field("imgSelectedPlayer", &SettingsCtrl::imgSelectedPlayer)
        .operation("FacebookLike", &SettingsCtrl::FacebookLike)
        .operation("TwitterFollow", &SettingsCtrl::TwitterFollow)
        .operation("GooglePlus", &SettingsCtrl::GooglePlus)
        .operation("Rating", &SettingsCtrl::Rating)
        .operation("policy", &SettingsCtrl::policy);
}
