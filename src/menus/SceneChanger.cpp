/*
 * Asks for an interstitial and then changes the scene after a short wait, in a routine that lets
 * frames go on meanwhile. The ad units are set at the first frame, which has to come before the
 * first press.
 */
#include "menus/SceneChanger.h"

#include "menus/PublishingSettings.h"
#include "platform/core/Engine.h"

void SceneChanger::onFirstFrame() {
    const PublishingSettings settings = PublishingSettings::read(engine());
    useAdUnits(settings.interstitialAdUnit, settings.interstitialAdUnit, "");
}

void SceneChanger::LoadScene() {
    // Asked for before the routine starts, which gives the advert the whole wait to load.
    requestInterstitial();
    startRoutine(HandleLate());
}

engine::Routine SceneChanger::HandleLate() {
    co_await wait(1.2f);
    // The name is read after the wait, so a change made to sceneName in those 1.2 s still counts.
    engine().loadScene(sceneName);
    log("Delayedshowing");
}

void SceneChanger::LoadCurrentScene() {
    LoadScene();
    // Outside a frame the reload ends this component at once, so the log line comes first.
    log("LOadingAdsOnRefresh");
    engine().reloadScene();
}

void SceneChanger::describe(engine::Describer<SceneChanger>& d) {
    describeAdverts(d);
    d.field("sceneName", &SceneChanger::sceneName)
        .operation("LoadScene", &SceneChanger::LoadScene)
        .operation("LoadCurrentScene", &SceneChanger::LoadCurrentScene);
}
