/*
 * Passes the configured ad unit ids to AdvertControls in the first frame, which must come before a
 * request that uses them, and offers the inherited interstitial request as a named operation.
 */
#include "menus/AdmobController.h"

#include "menus/PublishingSettings.h"

void AdmobController::onFirstFrame() {
    const PublishingSettings settings = PublishingSettings::read(engine());
    useAdUnits(settings.rewardedVideoAdUnit, settings.interstitialAdUnit, settings.bannerAdUnit);
}

void AdmobController::ReqInstertitial() {
    requestInterstitial();
}

void AdmobController::describe(engine::Describer<AdmobController>& d) {
    describeAdverts(d);
    d.operation("ReqInstertitial", &AdmobController::ReqInstertitial);
}
