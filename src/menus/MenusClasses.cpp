/*
 * Ties the menu component classes to the text names the class registry knows them by. Single
 * components are named one by one, while the timed and the challenge loaders are added as type
 * lists whose names come from the classes themselves. The function only fills the registry it is
 * given and keeps no state of its own.
 */
#include "menus/MenusClasses.h"

#include "menus/AdmobController.h"
#include "menus/AdvertsSwitch.h"
#include "menus/AppClose.h"
#include "menus/BtnCtrl.h"
#include "menus/BtnCtrlVesk.h"
#include "menus/ChallengeLoader.h"
#include "menus/LeaderBoard.h"
#include "menus/LevelPlaceholder.h"
#include "menus/LevelSelection.h"
#include "menus/LoadingCtrl.h"
#include "menus/MusiOns.h"
#include "menus/OptionsPanel.h"
#include "menus/PlayerName.h"
#include "menus/RebindButton.h"
#include "menus/Router.h"
#include "menus/SceneChanger.h"
#include "menus/SettingsCtrl.h"
#include "menus/SettingsToggle.h"
#include "menus/SkipToScene.h"
#include "menus/Test.h"
#include "menus/TimedLoaders.h"
#include "menus/scrollScript.h"
#include "platform/core/ClassRegistry.h"

#include <string>

namespace {

// The fold over the comma operator adds the loaders in list order. The name is taken from each
// class's static classTiming, so a type in the list must have one, and its className is the only
// place where its registered name is written.
template <class... Loaders>
void addTimedLoaders(engine::ClassRegistry& registry) {
    (registry.add<Loaders>(std::string(Loaders::classTiming.className)), ...);
}

// The name is put together from the class's static number: a loader whose number is 3 becomes
// "ChallengeLoader3". Two loaders with the same number would therefore ask for the same name.
template <class... Loaders>
void addChallengeLoaders(engine::ClassRegistry& registry) {
    (registry.add<Loaders>("ChallengeLoader" + std::to_string(Loaders::number)), ...);
}

}  // namespace

// The names are plain text, separate from the C++ types: renaming a class does not change the name
// it is registered under.
void registerMenusClasses(engine::ClassRegistry& registry) {
    registry.add<BtnCtrl>("BtnCtrl");
    registry.add<BtnCtrlVesk>("BtnCtrlVesk");
    registry.add<LevelSelection>("LevelSelection");
    registry.add<SceneChanger>("SceneChanger");
    registry.add<LoadingCtrl>("LoadingCtrl");
    registry.add<AdmobController>("AdmobController");
    registry.add<LeaderBoard>("LeaderBoard");
    registry.add<SettingsCtrl>("SettingsCtrl");
    registry.add<SettingsToggle>("SettingsToggle");
    registry.add<Router>("Router");
    registry.add<MusiOns>("MusiOns");
    registry.add<PlayerName>("PlayerName");
    registry.add<AppClose>("AppClose");
    registry.add<scrollScript>("scrollScript");
    registry.add<Test>("Test");
    registry.add<AdvertsSwitch>("AdvertsSwitch");
    registry.add<OptionsPanel>("OptionsPanel");
    registry.add<RebindButton>("RebindButton");
    // A further timed loader needs only its type here, with its header included; no name is
    // repeated.
    addTimedLoaders<logo, logos, LogoLoader, MenuLoader, IntroLoader, introLoader2, IntroLoader3,
                    IntroLoader4, IntroLoader5, IntroLoader6, IntroLoader7, IntroLoaderLesson,
                    lessonLoader, introLoaderVesk1, introLoaderVesk2, introLoaderVesk3,
                    introLoaderVesk4, introLoaderVesk5, introLoaderVesk6, introLoaderVesk7>(
        registry);
    addChallengeLoaders<ChallengeLoader1, ChallengeLoader2, ChallengeLoader3, ChallengeLoader4,
                        ChallengeLoader5, ChallengeLoader6, ChallengeLoader7>(registry);
    registry.add<LevelPlaceholder>("LevelPlaceholder");
    registry.add<SkipToScene>("SkipToScene");
}
