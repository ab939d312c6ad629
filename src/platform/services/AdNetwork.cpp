/*
 * Looks up the installed advert service, keeps the player's choice in the stored settings and
 * spaces out interstitials.
 */
#include "platform/services/AdNetwork.h"

#include <stdexcept>

#include "platform/core/Engine.h"
#include "platform/core/StoredSettings.h"

namespace engine {

namespace {
constexpr const char* allowedKey = "AdvertsAllowed";
}

AdNetwork& AdNetwork::of(Engine& engine) {
    auto* network = engine.system<AdNetwork>();
    if (!network) throw std::logic_error("no advert service is installed");
    return *network;
}

// Only an exact "no" switches adverts off.
bool AdNetwork::advertsAllowed() const {
    return settings_.getString(allowedKey, "yes") != "no";
}

void AdNetwork::setAdvertsAllowed(bool allowed) {
    settings_.setString(allowedKey, allowed ? "yes" : "no");
    if (!allowed) closeEverything();
}

// With a spacing of 60 and a turn taken at 100, asking at 130 is refused without moving the clock,
// and 160 passes.
bool AdNetwork::takeInterstitialTurn(double now, std::optional<double> spacingSeconds) {
    if (lastInterstitial_ && (!spacingSeconds || now - *lastInterstitial_ < *spacingSeconds))
        return false;
    lastInterstitial_ = now;
    return true;
}

}  // namespace engine
