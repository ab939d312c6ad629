#include "menus/BtnCtrl.h"

#include "menus/PublishingSettings.h"
#include "platform/core/Engine.h"

void BtnCtrl::onFirstFrame() {
    const PublishingSettings settings = PublishingSettings::read(engine());
    useAdUnits(settings.interstitialAdUnit, settings.interstitialAdUnit, "");
    configureLevelButton();
}

void BtnCtrl::LoadScene() {
    startRoutine(HandleLate());
}

engine::Routine BtnCtrl::HandleLate() {
    co_await wait(1.2f);
    engine().loadScene(sceneName);
    log("Delayedshowing");
}

void BtnCtrl::LoadCurrentScene() {
    LoadScene();
    // Outside a frame the reload ends this component at once, so the log line comes first.
    log("LOadingAdsOnRefresh");
    engine().reloadScene();
}

void BtnCtrl::describe(engine::Describer<BtnCtrl>& d) {
    describeLevelButton(d);
    describeAdverts(d);
    d.operation("LoadCurrentScene", &BtnCtrl::LoadCurrentScene);
}
